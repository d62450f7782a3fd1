/*
 * Completes a confirmed sync-bonus purchase. Checks come first, then SOULFRAGMENT is reduced, the
 * factory makes the reward for the character, and its key is stored in GETSYNCBONUSs before the
 * view reopens its list. Both exits go through one closing step, which resets the canvas order and
 * hides the dialog.
 */
#include "dialogs/ConfirmSyncBonusAnswer.h"

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/SyncBounus.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/SoulFragmentManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

namespace {
using T = ITEM::EITEMTYPE;
using ABI = ITEM::ESOULABITYPE;

// Returns the first entry matching both item and character, or null. The pointer leads into
// itemDatas, so it must not be kept past a change to that list.
const ITEM::ItemData* LearnedBy(const SoulData& record, int itemid, int charaID) {
    for (const ITEM::ItemData& d : record.itemDatas)
        if (d.ITEMID == itemid && d.LEARNINGID == charaID) return &d;
    return nullptr;
}
}  // namespace

ConfirmOutcome OkSyncBonus(ConfirmManager& d) {
    d.GameManager->OK_SE();
    SoulData* record = d.Record();
    Ref<ItemManager> factory = LongLived::Factory(d.ItemManager);
    auto close = [&d] {
        if (d.SFManager)
            if (Ref<Canvas> canvas = d.SFManager->GetComponent<Canvas>()) canvas->sortingOrder = 0;
        d.gameObject()->SetActive(false);
        return ConfirmOutcome::Closed;
    };
    // Runs before the price is taken, so a failed check costs no fragments and grants nothing.
    if (!record || !factory || !d.C || !d.SyncBonus || !d.Item) {
        Debug::LogError("ConfirmManager.PushOK(SYNCBONUS): the purchase lacks its record, character, reward or driver");
        return close();
    }
    // 1. The price.
    record->SOULFRAGMENT -= d.SF;
    if (Ref<SoulFragmentManager> counter = ComponentOf<SoulFragmentManager>(d.SFManager)) counter->UpdateCounter();
    // 2. The reward, by its kind.
    const ITEM::Item& reward = d.SyncBonus->item;
    CData& c = *d.C;
    // Optional: without a card the reward is still granted and only the balloon is skipped.
    Ref<McUiManager> card = ComponentOf<McUiManager>(d.Mcui);
    MakeItemArgs args;
    args.learningid = c.ID;
    if (reward.TYPE == T::USE) {
        args.USE_STATUSUP = true;
        args.C = &c;
        factory->MakeItem(reward, args);
        if (card) card->UseStatusUp(d.GameManager->ConvT_WORD("ステータスUP!"));
    } else {
        args.EQUIPABI = true;
        factory->MakeItem(reward, args);
        // The lookup has to follow MakeItem, since the card is handed the entry held in the record
        // rather than the reward definition.
        const ITEM::ItemData* owned = LearnedBy(*record, reward.ITEMID, c.ID);
        const std::string got = d.GameManager->ConvT_WORD("しゅうとく！");
        if (card && owned) {
            if (reward.TYPE == T::SOULFUL)
                card->UseAbilityBonus(*owned, got);
            else
                card->UseSkillBook(*owned, got);
        }
    }
    // 3. The key of the taken bonus.
    c.GETSYNCBONUSs.push_back(ITEM::SyncBonusKey(d.Item->ITEMID, d.SyncRate, reward.ITEMID));
    // 4. A reward that changes the stats recomputes them.
    const ABI kind = reward.SOULABILITY.ESOULABITYPE;
    // Applies to a USE reward or to one of three passive kinds; other rewards skip it. It follows
    // MakeItem so that the reward is already granted.
    if (d.MainManager && (reward.TYPE == T::USE || kind == ABI::PASSIVE || kind == ABI::PASSIVE_AWAKE ||
                          kind == ABI::PASSIVE_AWAKE_STATUS))
        d.MainManager->UpdateStatusProcedure(d.C);
    // 5. The list again, with the bonus taken.
    if (d.MainManager)
        if (Ref<StatusWideViewManager> view = ComponentOf<StatusWideViewManager>(d.MainManager->StatusWideView);
            view && view->SELECTITEM)
            view->OpenSyncBonus(*view->SELECTITEM);
    return close();
}
