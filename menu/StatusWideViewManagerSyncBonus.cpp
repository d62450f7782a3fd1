// The soul-driver slot's bonus area: the shown character's rate with the driver as a bar and a number, and one
// row per bonus of the driver, worked out afresh on every opening from the inventory and the character's keys.
#include <algorithm>
#include <string>

#include "battle/Status.h"
#include "engine/core/Debug.h"
#include "engine/core/NumberFormat.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemObjects.h"
#include "menu/MainManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/SyncBonusManager.h"
#include "menu/rules/SyncBonusList.h"
#include "shell/SoulData.h"

namespace {

void MenuInteractable(::MainManager* mm, bool on) {
    if (!mm) return;
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(mm->SceneCanvas)) group->interactable = on;
}

// A reward counts as learned only if one inventory item has both its ITEMID and this charaID as
// LEARNINGID; the same item learned by another character does not count.
bool Learned(const SoulData& record, int rewardITEMID, int charaID) {
    return std::ranges::any_of(
        record.itemDatas, [&](const ITEM::ItemData& d) { return d.ITEMID == rewardITEMID && d.LEARNINGID == charaID; });
}

}  // namespace

void StatusWideViewManager::OpenSyncBonus(const ITEM::ItemData& driver) { StartCoroutine(CoOpenSyncBonus(driver)); }

// driver is a copy, so the routine does not lean on the caller's reference. The order matters: old
// rows go first, then the data is checked, and only then is the menu blocked, so the early return
// leaves it usable.
Routine StatusWideViewManager::CoOpenSyncBonus(ITEM::ItemData driver) {
    // Held across the frame's wait to tell afterwards whether the view still exists.
    Ref<StatusWideViewManager> self = GetComponent<StatusWideViewManager>();
    if (UiSOULDRIVER) UiSOULDRIVER->SetActive(true);
    if (UiSyncRateBonusContent) {
        Transform* content = UiSyncRateBonusContent->transform();
        // Runs from the last child down, so the indices still to come stay valid even if a child
        // leaves at once.
        for (int i = content->childCount() - 1; i >= 0; --i)
            Destroy(Ref<GameObject>(content->GetChild(i)->gameObject()));
    }
    const ITEM::Item* entry = IOBJ ? IOBJ->FindItem(driver.ITEMID) : nullptr;
    ::MainManager* mm = Menu();
    ::SoulData* record = Record();
    if (!entry || !mm || !record) {
        Debug::Log("StatusWideViewManager.OpenSyncBonus: no catalogue entry, menu or record for driver " +
                   std::to_string(driver.ITEMID));
        co_return;
    }
    // The rate is in percent while the bar runs from 0 to 1: 62.5 sets the bar to 0.625 and the
    // text to 62.50%.
    const float r = mm->GetSyncRate(driver.UID, ID);
    if (SSRSlider) {
        SSRSlider->SetMaxValue(1);
        SSRSlider->SetValue(r / 100);
    }
    if (UiSSRData) UiSSRData->text = NumberFormat::Custom(r, "##0.00") + "%";
    MenuInteractable(mm, false);

    const std::shared_ptr<CData> chara = MemberAtSeq();
    const Ref<GameObject> card =
        SEQ >= 0 && static_cast<size_t>(SEQ) < mm->McUiPrefabs.size() ? mm->McUiPrefabs[SEQ] : Ref<GameObject>{};
    const std::vector<ITEM::SyncBounus>& bonuses = entry->SOULDRIVER.SYNCBONUSs;
    int reached = 0, overs = 0;
    for (const ITEM::SyncBounus& bonus : bonuses) {
        const float now = mm->GetSyncRate(driver.UID, ID);
        const int reward = ITEM::ItemMonoRefId(bonus.ABILITY);
        const BonusState s = SyncBonusState(bonus, now, record->SOULFRAGMENT, Learned(*record, reward, ID),
                                            chara ? chara->GETSYNCBONUSs : std::vector<std::string>{}, driver.ITEMID);
        // Counted before the ABILITY test, so a bonus that gets no row still weighs in the log and
        // in the scroll position, whose total is also the whole list.
        if (s.reached) ++reached;
        if (s.over) ++overs;
        if (!bonus.ABILITY) continue;
        Ref<GameObject> row =
            Instantiate(UiSyncRateBonusPrefab, UiSyncRateBonusContent ? UiSyncRateBonusContent->transform() : nullptr);
        Ref<SyncBonusManager> m = ComponentOf<SyncBonusManager>(row);
        if (!m) continue;
        m->C = chara;
        m->MCUI = card;
        // The last argument tells SetBonus whether the rate itself has reached 100, which lights
        // the rows whose condition lies above 100.
        m->SetBonus(bonus, s.reached, s.affordable, s.taken, Ref<GameObject>(gameObject()), now >= 100);
    }
    Debug::Log(std::to_string(reached) + "/" + std::to_string(bonuses.size()));
    // The new rows get a frame to enter the layout before the scroll position is set, since that
    // position is relative to the content's height.
    co_await NextFrame();
    if (!self) co_return;
    MenuInteractable(mm, true);
    if (Ref<ScrollRect> scroll = ComponentOf<ScrollRect>(UiSyncRateScroll))
        scroll->SetVerticalNormalizedPosition(SyncBonusScroll(reached, static_cast<int>(bonuses.size()), overs));
}
