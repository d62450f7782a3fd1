// The cut-scene interpreter of the director: the entry, the step loop, the first run, skipping, the waits,
// the tap lock and the end of a cut. What one step does is the step table's (CutStepTable.h).
#include <algorithm>
#include <initializer_list>
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cutscenes/CutInfoManager.h"
#include "cutscenes/CutSceneStage.h"
#include "cutscenes/FukidashiManager.h"
#include "cutscenes/records/CutSceneObject.h"
#include "cutscenes/rules/EndingCut.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"
#include "world/EventManager.h"

using CUT::EBHAVIORTYPE;
using K = CUT::EBHAVIORTYPE;

namespace {

bool IsOneOf(EBHAVIORTYPE t, std::initializer_list<EBHAVIORTYPE> kinds) {
    return std::ranges::find(kinds, t) != kinds.end();
}

// Kinds that end a run of the step loop.
bool IsLoopStop(EBHAVIORTYPE t) {
    // RunSteps halts in front of such a step, plays it, and leaves what follows to a later call.
    // Kinds not listed here run straight on within one call.
    return IsOneOf(t, {K::TALK, K::WAIT, K::BATTLE, K::GACHA, K::DUNGEON, K::TAPWAIT, K::MOBILESHOOTING});
}

void Show(const Ref<GameObject>& obj, bool on) {
    // Many stage objects are optional, so a null one is passed over and callers need no test of
    // their own.
    if (obj) obj->SetActive(on);
}

void PlayParticles(const Ref<GameObject>& obj) {
    if (!obj) return;
    if (auto ps = obj->GetComponent<ParticleSystem>()) ps->Play();
}

}  // namespace

// Puts the stage into cut mode in a fixed order: menu and panels, then the lookup that fills
// CUTDATA, then the clearing of what a battle left, and last the branch that starts the steps. It
// serves both a fresh cut and the return from a battle or chase inside one, so it must cope with
// leftovers of either.
void BattleManager::AwakeCutScene() {
    Debug::Log("Awakeカットシーン開始");
    transform()->localScale = {1, 1, 1};
    LocKButton(false);
    if (Ref<::MainManager> mm = LongLived::Menu()) {
        mm->STATE = MENU::ESTATE::CUT;
        for (const auto& button : {mm->BOPTION, mm->BEQUIPMENTSTORY, mm->BACTION, mm->BSTORAGE})
            if (auto b = ComponentOf<Button>(button)) b->interactable = false;
        Show(mm->UiMISSION_BUTTON, false);
        // A battle inside the cut lent the bar its target and action labels: the town's come back.
        Ref<::GameManager> gm = LongLived::Shell();
        auto word = [&gm](const char* w) { return LongLived::Word(gm, w); };
        if (mm->BEQUIPMENTSTORYtext) mm->BEQUIPMENTSTORYtext->text = word("EQUIP");
        if (mm->BACTIONtext) mm->BACTIONtext->text = word("SAVE");
        if (mm->BSTORAGEtext) mm->BSTORAGEtext->text = word("ITEM");
    }

    if (MainTitle)
        if (auto label = MainTitle->GetComponentInChildren<Text>()) label->text = DUNGEONFLG ? "" : "EVENT";
    // The battle's panels give way to the cut.
    for (const auto& panel : {Encounter, Info, WaveInfo})
        if (auto g = ComponentOf<CanvasGroup>(panel)) g->alpha = 0;
    for (const auto& panel :
         {BCUI_BACK_A, BCUI_BACK_B, UiSLCOUNTDOWNBASE, UiSLCOUNTDOWN, CanvasUtsuwa, UiSOULABI_BUTTON})
        Show(panel, false);
    // The battle's own buttons wait for the battle's stage.
    Show(UiESCAPE, false);
    if (UiINFO) Show(Ref<GameObject>(UiINFO->gameObject()), false);
    // The message window takes the cut's look.
    if (Ref<Image> window = ComponentOf<Image>(Window)) {
        window->sprite = MessageWindowSprite("CutWindow");
        window->color = Color(0.094f, 0.072f, 0, 1);
    }
    if (auto g = ComponentOf<CanvasGroup>(Cuttext)) g->alpha = 1;
    if (Ref<Image> base = ComponentOf<Image>(WindowBase)) base->color = Color(1, 1, 1, 0);

    // The saved index is where the cut goes on; the last branch of this method tells a resumed cut
    // from a new one by whether it is 0.
    BehaviorIndex = BehaviorIndexBK;
    Show(UiNEXTCUT, true);

    // An empty scene is set first, so the reads of NAME, PLACE and MINIMALFLG below have an object
    // even when no scene is found.
    CUTDATA = std::make_shared<CUT::CutScene>();
    if (!CUTOBJ) CUTOBJ = Resources::Load<CutSceneObject>(kCutSceneObjectResource);
    Ref<SoulData> record = LongLived::Record();
    // EndingCut may answer with another id, so it runs before the lookup, and its result is
    // written back to the record that the lookup reads.
    if (record) record->eCUTID = EndingCut(record->eCUTID, record->CDats, record->GAMEMODE, LongLived::IsCleared);
    const CUT::CutScene* found = (CUTOBJ && record) ? CUTOBJ->Find(record->eCUTID) : nullptr;
    if (found) {
        // The steps run on a copy from PlayingCopy, not on the entry held by the loaded table.
        CUTDATA = std::make_shared<CUT::CutScene>(CUT::CutScene::PlayingCopy(*found));
    } else {
        // A cut id without a cut scene plays nothing and ends at once, rather than leave the player waiting.
        Debug::LogError("カットシーンがありません: " +
                        std::string(record ? EnumName(record->eCUTID) : std::string_view("(no save record)")));
        CUTDATA->CID = record ? record->eCUTID : CUT::ECUTID::NONE;
    }

    // The town's event panel names the event; a cut no town event started (the opening) shows its own title.
    // Both and the place are area words, shown in the player's language.
    Ref<CutInfoManager> info = ComponentOf<CutInfoManager>(CUTINFO);
    if (info && info->gameObject()->activeInHierarchy()) {
        std::string name = CUTDATA->NAME, place = CUTDATA->PLACE;
        if (Ref<::CityManager> town = LongLived::Town())
            if (Ref<EventManager> panel = ComponentOf<EventManager>(town->EventData);
                panel && panel->EVdata && !panel->EVdata->NAME.empty())
                name = panel->EVdata->NAME;
        if (Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager)) {
            name = gm->ConvT_EVENT(name);
            place = gm->ConvT_EVENT(place);
        }
        info->StartCoroutine(info->Play(name, 0, place));
    }

    // Cleared before a branch below starts any steps, because NextBehavior and NextBehaviorSub
    // play nothing while it is set.
    BehaviorWait = false;
    MINIMALFLG = CUTDATA->MINIMALFLG;

    // Must come before MobileShootingFLG is cleared further down: it reads that flag to recognise
    // a return from the chase.
    ShowCutObjectsAgain();
    for (auto& sh : C_SHADOWs) Show(sh, true);
    // What a battle inside the cut left behind goes (the main character's actor stays after the chase).
    Destroy(BATTLEUTSUWA);
    for (auto& sh : B_SHADOWs) Destroy(sh);
    B_SHADOWs.clear();
    for (auto& card : BcUiEnmeyPrefabs) Destroy(card);
    BcUiEnmeyPrefabs.clear();
    for (auto& card : BcUiPrefabs) Show(card, false);
    BcUiPrefabs.clear();
    for (auto& actor : BCHARs) {
        auto st = ComponentOf<Status>(actor);
        // After the chase the actor with ID 8 is not destroyed, but the clear below still drops it
        // from BCHARs with the others.
        if (MobileShootingFLG && st && st->charaData && st->charaData->ID == 8) continue;
        Destroy(actor);
    }
    BCHARs.clear();
    for (auto& actor : BCHARENEMYs) Destroy(actor);
    BCHARENEMYs.clear();
    MobileShootingFLG = false;

    // A sub cut goes on with its own steps and takes precedence. Otherwise a missing scene ends
    // the cut, a found one resumes or begins, and in a dungeon nothing is started here.
    if (CUTSUB_FLG) {
        if (CUTDATASUB && CUTDATASUB->CID == CUT::ECUTID::C_LASTBATTLE) {
            // The first return with this sub cut only sets the flag; a later one finds it set,
            // raises ENDINGFLG and hides the three background objects.
            if (!soulcageobjdeleteflg) {
                soulcageobjdeleteflg = true;
            } else {
                if (Ref<::GameManager> gm = LongLived::Shell()) gm->ENDINGFLG = true;
                for (const char* name : {"bgb_city_noname", "obj_chain", "obj_chain2"})
                    Show(GameObject::Find(name), false);
            }
        }
        NextBehaviorSub();
    } else if (!found && !DUNGEONFLG) {
        StartCoroutine(CoCutTerminate(1.0f, 0.5f));
    } else if (!DUNGEONFLG) {
        // Above 0 the cut is being re-entered midway, so it continues up to the next stopping
        // step; at 0 it opens with the first run, which has its own list of stopping kinds.
        if (BehaviorIndex != 0) {
            NextBehavior();
        } else {
            PlayFirstRun();
            Ref<::MainManager> mm = LongLived::Menu();
            // The state is asked again because a step of the first run may already have taken the
            // menu out of CUT.
            if (DTORI_SH && (!mm || mm->STATE == MENU::ESTATE::CUT)) DTORI_SH->SetActive(true);
        }
    }
}

namespace {
// The party member in party position 0: the one shown on the stage after exploration or the chase.
bool IsPartyLead(int charaId) {
    Ref<SoulData> record = LongLived::Record();
    if (!record) return false;
    // Empty entries are passed over, and a member with PARTYSEQ 0 counts only while PARTYinFLG is
    // set.
    return std::ranges::any_of(
        record->CDats, [charaId](const auto& c) { return c && c->ID == charaId && c->PARTYinFLG && c->PARTYSEQ == 0; });
}
}  // namespace

// In a town cut the stage objects all come back. After exploration or the chase only the party
// lead does, unless a sub cut is running, which shows the other objects and their shadows too.
// Particle objects are replayed in either case.
void BattleManager::ShowCutObjectsAgain() {
    bool afterChase = MobileShootingFLG;
    for (auto& e : OBJLISTs) {
        if (!e.OBJ) continue;
        if (!DUNGEONFLG && !afterChase) {
            e.OBJ->SetActive(true);
            if (OpeningFLG_8 && e.OBJID == 8) {
                SetAnimation(e.OBJ, false, false, "", false);
                // The opening battle moved the lead: it stands where it is, idle, with its shadow set again.
                if (Ref<ActionManager> runner = e.OBJ->GetComponent<ActionManager>()) {
                    runner->ActionFlg = false;
                    runner->cY = e.OBJ->transform()->localPosition.y;
                }
                if (Ref<ShadowManager> shadow = ComponentOf<ShadowManager>(e.SHADOW))
                    shadow->Init(false, false, 100, 25);
                if (Ref<BcManager> bc = GetComponentInParent<BcManager>(true)) bc->ChangeMaterial(true);
            }
            if (e.OBJTYPE == CUT::EOBJTYPE::PARTICLE) PlayParticles(e.OBJ);
            continue;
        }
        if (e.OBJTYPE == CUT::EOBJTYPE::PARTICLE) {
            PlayParticles(e.OBJ);
            continue;
        }
        if (IsPartyLead(e.OBJID)) e.OBJ->SetActive(true);
        if (CUTSUB_FLG) {
            e.OBJ->SetActive(true);
            Show(e.SHADOW, true);
            if (auto anim = e.OBJ->GetComponent<Animator>()) anim->SetTrigger(e.OBJID == 0 ? "FLYING" : ReadyMotion);
        }
    }
}

void BattleManager::PlayFirstRun() {
    if (CUTDATA) FirstRun(*CUTDATA, BehaviorIndex);
}

// Plays steps until one of the stopping kinds has been played, and returns true then; false means
// the steps ran out first. The kind is tested after playing, so the stopping step is included:
// from index 0, AUDIO, FADEIN, TALK plays two steps and leaves the index at 2.
bool BattleManager::FirstRun(CUT::CutScene& cut, int& index) {
    const int n = static_cast<int>(cut.BEHAVIORs.size());
    for (int p = 0; p < n; ++p) {
        // Checked on each pass because a step can move the index itself, as a battle step does.
        if (index >= static_cast<int>(cut.BEHAVIORs.size())) break;
        PlayCut(cut.BEHAVIORs[index]);
        index += 1;
        if (p >= static_cast<int>(cut.BEHAVIORs.size())) break;
        if (IsOneOf(cut.BEHAVIORs[p].TYPE, {K::FADEIN, K::TALK, K::ANIMATE, K::GACHA, K::GACHA_OPEN, K::DUNGEON,
                                            K::TAPWAIT, K::MOBILESHOOTING}))
            return true;
    }
    return false;
}

// The step is taken by value, so it stays valid even if its handler replaces the scene or changes
// its list of steps.
void BattleManager::PlayCut(CUT::Behavior b) {
    CUTNOW = true;
    if (!b.IsSkipped(LongLived::IsCleared)) {
        if (const CutStepHandler* handler = CutSteps.Find(b.TYPE))
            (*handler)(*this, b);
        else
            Debug::LogError("カットのステップを再生できません: " + std::to_string(static_cast<int>(b.TYPE)));
    }
    // This stands outside the skip test, so a skipped step with a lock time still locks the tap.
    if (b.WAITBUTTONDURATION != 0) StartCoroutine(WaitNextButtonLock(b.WAITBUTTONDURATION));
}

// Plays up to and including the next stopping step. The index moves on only after PlayCut returns,
// so during a handler it still points at that handler's own step. With FADEIN, ANIMATE, TALK,
// AUDIO one call plays three steps and leaves AUDIO for the next.
void BattleManager::RunSteps(CUT::CutScene& cut, int& index) {
    auto count = [&cut] { return static_cast<int>(cut.BEHAVIORs.size()); };
    while (index < count()) {
        if (IsLoopStop(cut.BEHAVIORs[index].TYPE)) break;
        PlayCut(cut.BEHAVIORs[index]);
        index += 1;
    }
    // The steps ran out without a stop. The index stays at the count, which the next call of
    // NextBehavior recognises as the end of the cut.
    if (index >= count()) return;
    EBHAVIORTYPE t = cut.BEHAVIORs[index].TYPE;
    if (IsOneOf(t, {K::TALK, K::WAIT, K::GACHA, K::GACHA_OPEN, K::DUNGEON, K::TAPWAIT, K::MOBILESHOOTING})) {
        PlayCut(cut.BEHAVIORs[index]);
        index += 1;
    } else if (t == K::BATTLE) {
        PlayCut(cut.BEHAVIORs[index]);  // the step moves the index itself
    }
}

void BattleManager::NextBehavior() {
    // A dungeon talk takes the whole call: it moves TALKINDEX on and leaves the cut's own steps
    // and index untouched.
    if (DUNGEONTALK) {
        if (Ref<::GameManager> gm = LongLived::Shell()) gm->VibeSelect();
        TALKINDEX += 1;
        Show(EventButton, true);
        StartCoroutine(StartTalk());
        return;
    }
    if (ActiveFukidashi) {
        auto balloon = ActiveFukidashi->GetComponent<FukidashiManager>();
        // A balloon with StayFLG survives the advance; one without its manager component cannot
        // ask to stay and goes.
        if (!balloon || !balloon->StayFLG) Destroy(ActiveFukidashi);
    }
    // Tested after the balloon is handled, so a tap during a wait can still close the balloon but
    // plays no step.
    if (BehaviorWait) return;
    Show(EventButton, false);
    Show(SkipButton, false);
    if (!CUTDATA || BehaviorIndex >= static_cast<int>(CUTDATA->BEHAVIORs.size())) {
        // A cut that runs out of steps without an end step ends as if it had one.
        if (!cutEnding_ && !DUNGEONFLG) StartCoroutine(CoCutTerminate(1.0f, 0.5f));
        return;
    }
    RunSteps(*CUTDATA, BehaviorIndex);
}

// The counterpart of NextBehavior for the sub cut, with an index of its own. Running out of steps
// plays nothing and does not end the cut from here.
void BattleManager::NextBehaviorSub() {
    if (ActiveFukidashi) {
        auto balloon = ActiveFukidashi->GetComponent<FukidashiManager>();
        if (!balloon || !balloon->StayFLG) Destroy(ActiveFukidashi);
    }
    if (BehaviorWait) return;
    Show(EventButton, false);
    Show(SkipButton, false);
    if (CUTDATASUB) RunSteps(*CUTDATASUB, SubBehaviorIndex);
}

// Skips forward to the next BATTLE or MOBILESHOOTING step and plays it. Steps on the way are still
// played, so their changes to the stage are kept; only sounds, talks, taps and waits are passed
// over. FADEIN, TALK, ANIMATE, BATTLE thus plays everything but the TALK.
void BattleManager::ForceSteps(CUT::CutScene& cut, int& index) {
    // Unlike a normal advance, a skip removes the balloon whatever its StayFLG says.
    Destroy(ActiveFukidashi);
    if (BehaviorWait) return;
    Show(EventButton, false);
    Show(SkipButton, false);
    auto count = [&cut] { return static_cast<int>(cut.BEHAVIORs.size()); };
    while (index < count()) {
        EBHAVIORTYPE t = cut.BEHAVIORs[index].TYPE;
        if (t == K::BATTLE || t == K::MOBILESHOOTING) break;
        if (!IsOneOf(t, {K::AUDIO, K::TALK, K::TAPWAIT, K::WAIT})) PlayCut(cut.BEHAVIORs[index]);
        index += 1;
    }
    if (index >= count()) return;
    // Hidden once more because the steps played in the loop may have shown the buttons again.
    Show(EventButton, false);
    Show(SkipButton, false);
    // Only the chase step is counted here; a battle step moves the index itself, and counting it
    // again would pass over the step after it.
    if (cut.BEHAVIORs[index].TYPE == K::MOBILESHOOTING) {
        PlayCut(cut.BEHAVIORs[index]);
        index += 1;
    } else {
        PlayCut(cut.BEHAVIORs[index]);
    }
}

void BattleManager::NextBehavior_Force() {
    if (!CUTDATA) return;
    ForceSteps(*CUTDATA, BehaviorIndex);
    // BehaviorWait is asked again because a step played during the skip may have begun a wait.
    // When that wait ends, WaitBehavior advances the cut, and the end is reached from there.
    if (BehaviorIndex >= static_cast<int>(CUTDATA->BEHAVIORs.size()) && !cutEnding_ && !BehaviorWait && !DUNGEONFLG)
        StartCoroutine(CoCutTerminate(1.0f, 0.5f));
}

void BattleManager::NextBehaviorSub_Force() {
    if (CUTDATASUB) ForceSteps(*CUTDATASUB, SubBehaviorIndex);
}

void BattleManager::TouchNextBehavior() {
    if (Ref<::GameManager> gm = LongLived::Shell()) gm->VibeSelect();
    // CUTSUB_FLG decides which of the two scenes a tap advances, since each keeps its own index.
    if (CUTSUB_FLG)
        NextBehaviorSub();
    else
        NextBehavior();
}

void BattleManager::TouchSkip() {
    if (Ref<::GameManager> gm = LongLived::Shell()) {
        gm->VibeSelect();
        gm->PlaySE(ESE::OK, 1, true);
    }
    Show(SkipButton, false);
    if (CUTSUB_FLG)
        NextBehaviorSub_Force();
    else
        NextBehavior_Force();
}

Routine BattleManager::WaitBehavior(float wait) {
    BehaviorWait = true;
    co_await Wait(wait);
    // The flag must drop before the call below, or the advance would return at once and the cut
    // would stand still.
    BehaviorWait = false;
    if (CUTSUB_FLG)
        NextBehaviorSub();
    else
        NextBehavior();
}

Routine BattleManager::WaitEventButton(bool flg) {
    co_await Wait(0.3f);
    // With flg false only the tap button is hidden; the skip button keeps its state.
    Show(EventButton, flg);
    Ref<::GameManager> gm = LongLived::Shell();
    if (flg && gm && gm->NO_ENCOUNT_DEBUG_MODE) Show(SkipButton, true);
}

Routine BattleManager::WaitNextButtonLock(float wait) {
    Ref<Button> tap = ComponentOf<Button>(UiNEXTCUT);
    if (tap) tap->interactable = false;
    co_await Wait(wait);
    // The button is tested again because it may have gone during the wait.
    if (tap) tap->interactable = true;
}

Routine BattleManager::CoCutTerminate(float wait, float waitsub) {
    // Several paths can find the steps used up and start this routine; only the first gets
    // through, so the fade and Terminate are not started twice.
    if (cutEnding_) co_return;
    cutEnding_ = true;
    if (Ref<CanvasGroup> cover = LongLived::GroupOf(CUTFADE)) {
        CUTFADE->SetActive(true);
        cover->alpha = 0;
        // The fade takes half the wait: with wait 1 the cover is full after 0.5 s and holds for
        // another 0.5 s before Terminate starts.
        LongLived::FadeGroup(cover, 1, wait * 0.5f);
    }
    co_await Wait(wait);
    StartCoroutine(Terminate(waitsub, false));
}
