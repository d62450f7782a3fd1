// The win: the party's poses, the rewards paid into the save record and the result panel.
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "battle/BattleEndCleanup.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/EncounterManager.h"
#include "battle/Status.h"
#include "battle/rules/VictoryRewards.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {
template <class T>
Ref<T> Part(const Ref<GameObject>& holder) {
    return ComponentOf<T>(holder);
}

// Tolerates a missing object or one without a particle system, so Win can stop the effects without
// knowing which of them this battle has.
void StopFx(const Ref<GameObject>& fx) {
    if (Ref<ParticleSystem> ps = Part<ParticleSystem>(fx)) ps->Stop();
}

}  // namespace

// Plays a win in three stages: the battle is closed and enemy records removed, the party is posed
// and the rewards are paid, then the result panel opens. The payment comes before the panel
// because the panel shows the adjusted totals and the drop indices it yields.
Routine BattleManager::Win() {
    // ---- step 1
    if (UiINFO) UiINFO->raycastTarget = false;
    StopFx(GATE_ENV_FX);
    StopFx(BOSS_ENV_FX);
    if (UiLOGWINDOW) UiLOGWINDOW->SetActive(false);
    // From here on Escape refuses, because it tests WINFLG.
    WINFLG = true;
    if (SOULDRIVEflg) {
        Ref<Status> driver = Part<Status>(SDC);
        SDFade(false, driver && driver->charaData ? driver->charaData->PARTYSEQ : 0, 1, 0, false);
    }
    if (auto chara = Part<::CharaManager>(CharaManager)) RemoveEnemyRecords(chara->charaDatas);
    LocKButton(false);
    co_await Wait(0.4f);

    // ---- step 2
    Ref<::CharaManager> chara = Part<::CharaManager>(CharaManager);
    Ref<SoulData> record = Part<SoulData>(ItemManager);
    Ref<::GameManager> gm = Part<::GameManager>(GameManager);
    int counted = 0;
    for (const Ref<GameObject>& actor : BCHARs) {
        Ref<Status> s = Part<Status>(actor);
        if (!s || !s->charaData) continue;
        if (Ref<BcUiManager> card = Part<BcUiManager>(s->BCUI)) {
            card->StopSADDfx();
            card->StopTOUCHRELOAD();
        }
        s->RECIVEHANDADD = 0;
        ClearHandAfterBattle(actor, *s);
        CData& c = *s->charaData;
        // A member counts as fallen by the DEATH flag or by HP of 0 or less, and gets no pose;
        // only the damage flag is lowered. The deck and the equipment status are rebuilt for the
        // fallen as well.
        if (c.DEATH || c.HP <= 0) {
            if (auto am = actor->GetComponent<ActionManager>()) am->on_damage = false;
        } else {
            StartCoroutine(WinPose(actor, 0));
        }
        if (chara) {
            chara->OpenEquipToStatus(c);
            chara->MakeDeck(c, false);
        }
        // The field is a running sum within this loop. After the loop it is replaced by the mean
        // gain, so code that reads it must know on which side of that step it stands.
        TotalTmpSyncRate += s->TmpSyncRate;
        if (c.PARTYinFLG) ++counted;
    }
    TotalTmpSyncRate = VictoryRewards::MeanSyncGain(TotalTmpSyncRate, counted);

    // Creates the dropped items and keeps the indices that PayDrops returns, which ShowResult
    // needs further down.
    std::vector<int> overindex = MakeDrops(true);

    const bool dropMax = gm && gm->DEBUG_DROPMAX;
    // The adjusted amount overwrites the raw total, so the save record and the result panel work
    // from the same figure.
    DROP_YEN_TOTAL = VictoryRewards::Money(DROP_YEN_TOTAL, GATEBATTLE_FLG, CUTSUB_FLG, dropMax);
    DROP_SF_TOTAL =
        VictoryRewards::SoulFragments(DROP_SF_TOTAL, static_cast<int>(LivePartySEQs.size()), SGATE_FLG, dropMax);
    if (record) {
        // The cap applies to the purse and not to the reward: close to kMaxYen the panel still
        // receives the full DROP_YEN_TOTAL.
        record->YEN = VictoryRewards::AddCapped(record->YEN, DROP_YEN_TOTAL, VictoryRewards::kMaxYen);
        record->SOULFRAGMENT =
            VictoryRewards::AddCapped(record->SOULFRAGMENT, DROP_SF_TOTAL, VictoryRewards::kMaxSoulFragment);
    }
    if (auto b = Part<Button>(UiSOULABI_BUTTON)) b->interactable = false;
    co_await Wait(0.8f);

    // ---- step 3
    StartCoroutine(SceneWaitOpen(0.8f, false, 9));
    Ref<EncounterManager> encounter = Part<EncounterManager>(Encounter);
    if (encounter) {
        encounter->ShowResult(DROP_YEN_TOTAL, DROP_EXP_TOTAL, DROP_SF_TOTAL, DROP_ITEMs_TOTAL, overindex);
        if (auto canvas = Part<Canvas>(Encounter)) canvas->overrideSorting = true;
    } else {
        Debug::LogError("BattleManager.Win: the event has no result panel");
    }
    if (SGATE_FLG) {
        if (UiSCORE) UiSCORE->SetActive(true);
        if (UiSCOREDATA) {
            UiSCOREDATA->SetActive(true);
            // The text object is captured by the callback, which tests it at each step because the
            // count runs for two seconds and the panel may close earlier.
            if (Ref<Text> score = Part<Text>(UiSCOREDATA))
                Tween::Counter(score, 0, SCORE, 2.0f, true, [score](const std::string& t) {
                    if (score) score->text = t;
                });
        }
        record = Part<SoulData>(ItemManager);
        // In this mode NEXTEXP holds the highest score. A stored 500 stays after a score of 300
        // and becomes 800 after a score of 800.
        if (record && record->NEXTEXP < SCORE) record->NEXTEXP = SCORE;
    }
    if (encounter) StartCoroutine(encounter->WaitInteractable(0.5f));
    for (const Ref<GameObject>& actor : BCHARs)
        if (Ref<Status> s = Part<Status>(actor)) {
            s->SELECTADD = 0;
            s->SELECTED = 0;
        }
}

// Connects the payout rules to the item manager: PayDrops decides what happens to each drop, asks
// through the first callback whether an item is at its limit, and creates items through the
// second. Without an item manager nothing is paid and the list is empty.
std::vector<int> BattleManager::MakeDrops(bool markRandom) {
    Ref<::ItemManager> factory = Part<::ItemManager>(ItemManager);
    if (!factory) return {};
    return VictoryRewards::PayDrops(
        DROP_ITEMs_TOTAL, markRandom, Random::Source(), [&](const ITEM::Item& item) { return factory->IsMAX(item); },
        [&](const ITEM::Item& item, VictoryRewards::DropMake how) {
            MakeItemArgs args;
            args.enhance = how.enhance;
            args.dropflg = how.dropflg;
            factory->MakeItem(item, args);
        });
}

Routine BattleManager::WinPose(Ref<GameObject> obj, float wait) {
    Ref<Status> s = Part<Status>(obj);
    int seq = s && s->charaData ? s->charaData->PARTYSEQ : 0;
    // Staggers the poses by party position: with no extra wait, PARTYSEQ 0 starts after 0.1
    // seconds and PARTYSEQ 2 after 0.3. An actor without a record is timed as position 0.
    co_await Wait(wait + static_cast<float>(seq + 1) / 10.0f);
    // The actor may have been destroyed during the wait, so it is tested before use, and again
    // after the second wait.
    if (!obj) co_return;
    if (auto am = obj->GetComponent<ActionManager>()) {
        am->ActionFlg = true;
        am->cY = obj->transform()->localPosition.y;
    }
    Ref<::MainManager> menu = Part<::MainManager>(MainManager);
    bool bridge = DUNGEONDATA && DUNGEONDATA->DUNGEONID == DUN::EDUNGEONID::D5_5_BRIDGE && menu &&
                  !menu->IsCLEARCUT(CUT::ECUTID::C_BRIDGE_01);
    // A number is drawn only on the bridge before its cut is cleared. Elsewhere r is 0 and the
    // routine ends after the normal pose; on the bridge a 6 or more adds the second pose 0.6
    // seconds later.
    int r = bridge ? Random::Range(0, 10) : 0;
    if (auto anim = obj->GetComponent<Animator>()) anim->SetTrigger("WIN");
    if (!bridge || r <= 5) co_return;
    co_await Wait(0.6f);
    if (!obj) co_return;
    if (auto anim = obj->GetComponent<Animator>()) anim->SetTrigger("DOWN_WIN");
}
