// Flow steps: the scene opening, timed and tap waits, talk lines, credits, the title and caption switches,
// and the kinds that only take the common frame of a step.
#include "battle/BattleManager.h"
#include "cutscenes/CutInfoManager.h"
#include "cutscenes/CutSceneHubs.h"
#include "cutscenes/CutStepTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"

using CUT::Behavior;
using CUT::EBHAVIORTYPE;

namespace {

void FADEIN(BattleManager& bm, Behavior& b) {
    Ref<GameManager> gm = CutHubs::Shell();
    if (gm && gm->ENDINGFLG) gm->PlayEnding();
    if (Ref<MainManager> mm = CutHubs::Menu(); mm && mm->CanvasButton) mm->CanvasButton->gameObject()->SetActive(false);
    // A DURATION of exactly 0 makes the step wait for a tap; any other value makes it a timed
    // wait.
    if (b.DURATION == 0)
        bm.StartCoroutine(bm.WaitEventButton(true));
    else
        bm.StartCoroutine(bm.WaitBehavior(b.DURATION));
    // Runs as soon as the wait has been started, not when it ends.
    bm.AddTutorial(b.FADEIN_ADD_TutorialID);
}

void WAIT(BattleManager& bm, Behavior& b) { bm.StartCoroutine(bm.WaitBehavior(b.DURATION)); }

// Copies the step into a CutTalk and hands it to the director. The script goes through the shell's
// conversion first; with no shell the raw script is used.
void TALK(BattleManager& bm, Behavior& b) {
    Ref<GameManager> gm = CutHubs::Shell();
    CutTalk t;
    t.TARKNAME = b.TARKNAME;
    t.SCRIPT = gm ? gm->ConvT_CUTTALK(b.TALKSCRIPT) : b.TALKSCRIPT;
    t.CHARAFLG = b.CHARAFLG;
    t.CHARAID = b.CHARAID;
    t.FUKIDASHITYPE = b.FUKIDASHITYPE;
    t.MainCharaFLG = b.MainCharaFLG;
    t.ENEMYID = b.ENEMYID;
    t.DURATION = b.DURATION;
    t.FUKIDASHIADDJUST_X = b.FUKIDASHIADDJUST_X;
    t.FUKIDASHIADDJUST_Y = b.FUKIDASHIADDJUST_Y;
    t.DURATION_SUB = b.DURATION_SUB;
    t.WAITANDAUTONEXTDURATION = b.WAITANDAUTONEXTDURATION;
    t.FLIP = b.FLIP;
    t.STAYFLG = b.STAYFLG;
    t.trigger = b.TRIGGER;
    bm.SetTalk(t);
    // A talk step turns the skip button on only in this debug mode; otherwise the button is left
    // as it is.
    if (gm && gm->NO_ENCOUNT_DEBUG_MODE && bm.SkipButton) bm.SkipButton->SetActive(true);
}

void TAPWAIT(BattleManager& bm, Behavior&) { bm.StartCoroutine(bm.WaitEventButton(true)); }

// The flag goes up before either coroutine starts, so both find it set from their first line.
void OPENING_8(BattleManager& bm, Behavior& b) {
    bm.OpeningFLG_8 = true;
    bm.StartCoroutine(bm.WaitNextButtonLock(3));
    bm.StartCoroutine(bm.ShowCredit(b));
}

// Only the alpha changes: the title object stays active, and raising the alpha is enough to show
// it again.
void TITLESWITCH(BattleManager& bm, Behavior&) {
    if (Ref<CanvasGroup> g = CutHubs::GroupOf(bm.MainTitle)) g->alpha = 0;
}

// CutInfoManager::Play reads OFF after its delay, so a switch in the first second of a cut still
// holds the caption back. A caption already on screen is not hidden by this.
void CUTINFOSWITCH(BattleManager& bm, Behavior&) {
    if (auto info = ComponentOf<CutInfoManager>(bm.CUTINFO)) info->OFF = true;
}

void ENDIING_8(BattleManager& bm, Behavior& b) { bm.StartCoroutine(bm.ShowEndCredit(b)); }

// These kinds have no effect of their own: only the common conditions and the tap lock apply.
void NoEffect(BattleManager&, Behavior&) {}

}  // namespace

// Enters the steps above in the table under their kinds. The kinds without an effect get an entry
// too, so a lookup finds a function for them as well.
void AddFlowSteps(CutStepTable& table) {
    using K = EBHAVIORTYPE;
    table.Set(K::FADEIN, FADEIN);
    table.Set(K::WAIT, WAIT);
    table.Set(K::TALK, TALK);
    table.Set(K::TAPWAIT, TAPWAIT);
    table.Set(K::OPENING_8, OPENING_8);
    table.Set(K::TITLESWITCH, TITLESWITCH);
    table.Set(K::CUTINFOSWITCH, CUTINFOSWITCH);
    table.Set(K::ENDIING_8, ENDIING_8);
    for (K k : {K::BACKSCROLL, K::PLAY, K::ROTATEL, K::GATE, K::FADEOUT, K::GACHA, K::GACHA_OPEN, K::ENDING,
                K::TALKSCRIPTS, K::RESUME_ENDING, K::BACKTITLE})
        table.Set(k, NoEffect);
}
