// The hidden debug panel and the dungeon mode label.
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/rules/DebugLabels.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "world/records/Dungeon.h"

namespace {

// The battle tutorial pages the panel unlocks, in order.
constexpr ECONFIRM kPages[] = {
    ECONFIRM::TR_SB_1,         ECONFIRM::TR_SB_2,         ECONFIRM::TR_SB_2_1,  ECONFIRM::TR_SB_3,
    ECONFIRM::TR_SB_4,         ECONFIRM::TR_SB_5,         ECONFIRM::TR_SB_6,    ECONFIRM::TR_SB_7,
    ECONFIRM::TR_SB_10,        ECONFIRM::TR_SB_8,         ECONFIRM::TR_SB_9,    ECONFIRM::TR_ARTS_1,
    ECONFIRM::TR_ARTS_2,       ECONFIRM::TR_ARTS_3,       ECONFIRM::TR_ARTS_4,  ECONFIRM::TR_ARTS_5,
    ECONFIRM::TR_ARTS_6,       ECONFIRM::TR_ABI,          ECONFIRM::TR_ABI_8,   ECONFIRM::TR_BATTLEITEM_1,
    ECONFIRM::TR_SOULDRIVER,   ECONFIRM::TR_SOULDRIVER_1, ECONFIRM::TR_GEAR,    ECONFIRM::TR_ENHANCE,
    ECONFIRM::TR_SOULDRIVER_3, ECONFIRM::TR_SF,           ECONFIRM::TR_DUNGEON, ECONFIRM::TR_MAIN,
    ECONFIRM::TR_MAIN_1,       ECONFIRM::TR_MAIN_2,       ECONFIRM::TR_BOSS,    ECONFIRM::TR_OPTION,
};

// A label that is unset or carries no Text is passed over, so callers needn't check first.
void Write(const Ref<GameObject>& label, const std::string& text) {
    if (!label) return;
    if (auto t = label->GetComponentInChildren<Text>(true)) t->text = text;
}

}  // namespace

// Inside the class, GameManager names the member that holds the shell object, so the type needs
// its leading colons. The result can be empty, and each caller tests it.
Ref<GameManager> BattleManager::DebugShell() const { return ComponentOf<::GameManager>(GameManager); }

void BattleManager::ShowDebugLabels(bool on) {
    for (const auto& label : {SuperDrop, NoEncountMode, MutekiMode, AllBattleMode, NowEncount})
        if (label) label->SetActive(on);
}

// One touch handler both opens and closes the panel, with DMODE_FLG telling which. Closed, a touch
// adds 2, so the second reaches 4; open, a touch adds 1, so it takes four. Without PRESSMODE the
// count still grows but nothing switches, and the first touch made with it on then acts at once.
void BattleManager::TouchOPSeven() {
    Ref<::GameManager> gm = DebugShell();
    // True only when gm is set, which is why the branches that need press use gm without testing
    // it again.
    const bool press = gm && gm->PRESSMODE;
    if (DMODE_FLG) {
        TouchCount += 1;
        if (TouchCount >= 4 && press) {
            TouchCount = 0;
            DMODE_FLG = false;
            ShowDebugLabels(false);
            if (gm->CANVAS_LOG) gm->CANVAS_LOG->SetActive(false);
        }
        return;
    }
    TouchCount += 2;
    if (TouchCount < 4 || !press) return;
    // Runs at each opening, so AddTutorial is handed the same pages again every time.
    for (ECONFIRM page : kPages) AddTutorial(page);
    if (gm->CANVAS_LOG) gm->CANVAS_LOG->SetActive(true);
    TouchCount = 0;
    DMODE_FLG = true;
    ShowDebugLabels(true);
    // The flags live in the GameManager and not in the panel, so the labels are rewritten from
    // them at each opening.
    Write(SuperDrop, SuperDropLabel(gm->DEBUG_DROPMAX));
    Write(NoEncountMode, EncountLabel(gm->NO_ENCOUNT_DEBUG_MODE));
    Write(MutekiMode, MutekiLabel(gm->MUTEKI_DEBUG_MODE));
}

// The flag is flipped first and the label is then written from the stored value, so the two agree.
// The next two handlers keep the same order.
void BattleManager::TouchSuperDrop() {
    if (Ref<::GameManager> gm = DebugShell()) {
        gm->DEBUG_DROPMAX = !gm->DEBUG_DROPMAX;
        Write(SuperDrop, SuperDropLabel(gm->DEBUG_DROPMAX));
    }
}

void BattleManager::TouchDebugMode() {
    if (Ref<::GameManager> gm = DebugShell()) {
        gm->NO_ENCOUNT_DEBUG_MODE = !gm->NO_ENCOUNT_DEBUG_MODE;
        Write(NoEncountMode, EncountLabel(gm->NO_ENCOUNT_DEBUG_MODE));
    }
}

void BattleManager::TouchMutekiMode() {
    if (Ref<::GameManager> gm = DebugShell()) {
        gm->MUTEKI_DEBUG_MODE = !gm->MUTEKI_DEBUG_MODE;
        Write(MutekiMode, MutekiLabel(gm->MUTEKI_DEBUG_MODE));
    }
}

// Hides the labels but leaves DMODE_FLG set, so TouchOPSeven still takes the panel as open.
// Without dungeon data or enemy groups no battle starts.
void BattleManager::TouchNowEncount() {
    ShowDebugLabels(false);
    if (!DUNGEONDATA || DUNGEONDATA->BASEENEMYGROUPs.empty()) return;
    StartCoroutine(BattleDungeon(1.2f, DUNGEONDATA->BASEENEMYGROUPs, {}));
}

void BattleManager::TouchALLEncount() {
    ShowDebugLabels(false);
    if (!DUNGEONDATA || DUNGEONDATA->BASEENEMYGROUPs.empty()) return;
    // Set before the battle is confirmed, because CharaInitEnemy reads it while building the wave
    // and then gives each enemy a RECIVEHAND of 5.
    ALLBATTLEFLG = true;
    if (auto chara = ComponentOf<::CharaManager>(CharaManager)) chara->SetEnemyGroup(DUNGEONDATA->BASEENEMYGROUPs);
    ConfirmBattle(0.2f, false, true);
}

// With the shell's DEBUG_MODE on, each call flips DEBUGMODE and shows the mode just entered: if it
// was on, the text becomes EXPLORE MODE. Otherwise DEBUGMODE is left alone and the text is EXPLORE
// MODE.
void BattleManager::SetDEBUG() {
    Ref<::GameManager> gm = DebugShell();
    auto word = [&gm](const char* w) { return LongLived::Word(gm, w); };
    if (gm && gm->DEBUG_MODE) {
        const bool was = DEBUGMODE;
        DEBUGMODE = !DEBUGMODE;
        if (DEBUGTEXT) {
            DEBUGTEXT->text = word(was ? "EXPLORE MODE" : "DEV MODE");
            DEBUGTEXT->color = gm->COLROR_DB;
        }
        return;
    }
    if (DEBUGTEXT) DEBUGTEXT->text = word("EXPLORE MODE");
}
