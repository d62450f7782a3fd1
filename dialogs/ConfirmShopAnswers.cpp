/*
 * Carries out confirmed shop and discard actions on the player's record, then reports Closed. Each
 * handler first checks that what it needs is present and otherwise just hides the dialog, leaving
 * the record untouched. After that it plays a sound, changes the items and, except when
 * discarding, YEN, shows a banner on the storage screen and hides the dialog. The sale and discard
 * handlers also rebuild the screen's list, which has to come after the record change.
 */
#include "dialogs/ConfirmShopAnswers.h"

#include <string>

#include "engine/core/Debug.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "items/YenManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {

constexpr int kMaxYen = 9999999;

ConfirmOutcome Hidden(ConfirmManager& d) {
    d.gameObject()->SetActive(false);
    return ConfirmOutcome::Closed;
}

// Falls back to a lookup by object name when the dialog holds no manager. The result can be empty,
// so callers test it before use.
Ref<ItemStorageManager> Screen(ConfirmManager& d) {
    Ref<::MainManager> mm = d.MainManager;
    if (!mm)
        if (Ref<GameObject> holder = GameObject::Find(::MainManager::kObjectName))
            mm = holder->GetComponent<::MainManager>();
    return mm ? ComponentOf<ItemStorageManager>(mm->ItemStroage) : Ref<ItemStorageManager>{};
}

void RefreshCounter(ConfirmManager& d) {
    Ref<GameObject> counter = d.YenManager ? d.YenManager : GameObject::Find(YenManager::kObjectName);
    if (Ref<YenManager> yen = ComponentOf<YenManager>(counter)) yen->UpdateCounter();
}

// The options come in by value: wait and addx are overwritten here, while icons and flags set by
// the caller survive. Without a screen no message appears.
void Banner(ConfirmManager& d, const std::string& msg, ItemStorageManager::MessageOptions o) {
    o.wait = ItemStorageManager::kBannerWait;
    o.addx = ItemStorageManager::kBannerShift;
    if (Ref<ItemStorageManager> screen = Screen(d)) screen->ShowMessage(msg, o);
}

void Rebuild(ConfirmManager& d) {
    if (Ref<ItemStorageManager> screen = Screen(d)) screen->AddItem();
}

// Removes every record of the UID (a whole stack at once).
void RemoveByUID(SoulData& record, std::int64_t uid) {
    std::erase_if(record.itemDatas, [uid](const ITEM::ItemData& d) { return d.UID == uid; });
}

ItemStorageManager::MessageOptions YenBanner(ConfirmManager& d) {
    ItemStorageManager::MessageOptions o;
    o.GET = true;
    if (d.GameManager) o.icon = d.GameManager->IMG_YEN;
    return o;
}

}  // namespace

// The sum is taken in long long so it cannot overflow int before the cap is applied. With
// 9,999,000 yen and a gain of 5,000 the sum is 10,004,000 and the result 9,999,999.
int YenAfterSale(int yen, int gain) {
    const long long sum = static_cast<long long>(yen) + gain;
    return sum > kMaxYen ? kMaxYen : static_cast<int>(sum);
}

ConfirmOutcome OkShopBuy(ConfirmManager& d) {
    SoulData* record = d.Record();
    Ref<GameObject> holder = d.ItemManager ? d.ItemManager : GameObject::Find("ItemManager");
    Ref<ItemManager> factory = ComponentOf<ItemManager>(holder);
    if (!record || !factory || !d.SyncBonus) return Hidden(d);
    Ref<ItemStorageManager> screen = Screen(d);
    // With no screen found, the VENDING sound plays, just as when SELL_FLG is unset.
    d.GameManager->PlaySE(screen && screen->SELL_FLG ? ESE::PURCHASE : ESE::VENDING, 1, true);
    const ITEM::Item& item = d.SyncBonus->item;
    for (int i = 0; i < d.BUYSELAMMOUNT; ++i) factory->MakeItem(item);
    record->YEN -= d.BUYSELTOTALYEN;
    RefreshCounter(d);
    ItemStorageManager::MessageOptions o;
    o.GET = true;
    if (item.TYPE == ITEM::EITEMTYPE::UNION) {
        o.icon = d.GameManager->IMG_BOOK;
    } else {
        o.icon = item.SPRITE.empty() ? nullptr : Sprite::Placeholder(item.SPRITE);
        o.iconR = item.ICONRIGHT.empty() ? nullptr : Sprite::Placeholder(item.ICONRIGHT);
        o.iconL = item.ICONLEFT.empty() ? nullptr : Sprite::Placeholder(item.ICONLEFT);
    }
    std::string name = d.GameManager->ConvT_ItemName(item.ITEMID);
    // A single piece shows the bare name; three pieces append x3.
    if (d.BUYSELAMMOUNT >= 2) name += "x" + std::to_string(d.BUYSELAMMOUNT);
    Banner(d, name, o);
    return Hidden(d);
}

ConfirmOutcome OkShopSellCount(ConfirmManager& d) {
    SoulData* record = d.Record();
    // The sale must reach the entry inside the record, so it is looked up by UID; d.Item only
    // supplies that UID.
    ITEM::ItemData* owned = record && d.Item ? ITEM::FindByUID(record->itemDatas, d.Item->UID) : nullptr;
    if (!owned) return Hidden(d);
    d.GameManager->PlaySE(ESE::PURCHASE, 1, true);
    owned->AMOUNT -= d.BUYSELAMMOUNT;
    record->YEN = YenAfterSale(record->YEN, d.BUYSELTOTALYEN);
    RefreshCounter(d);
    Banner(d, std::to_string(d.BUYSELTOTALYEN), YenBanner(d));
    Rebuild(d);
    return Hidden(d);
}

ConfirmOutcome OkShopSellOne(ConfirmManager& d) {
    SoulData* record = d.Record();
    if (!record || !d.Item) return Hidden(d);
    d.GameManager->PlaySE(ESE::PURCHASE, 1, true);
    // The banner shows the full SELC even when the cap lets YEN rise by less.
    Banner(d, std::to_string(d.Item->SELC), YenBanner(d));
    record->YEN = YenAfterSale(record->YEN, d.Item->SELC);
    RefreshCounter(d);
    RemoveByUID(*record, d.Item->UID);
    Rebuild(d);
    return Hidden(d);
}

ConfirmOutcome OkDust(ConfirmManager& d) {
    SoulData* record = d.Record();
    if (!record || !d.Item) return Hidden(d);
    d.GameManager->PlaySE(ESE::DUST, 1, true);
    ItemStorageManager::MessageOptions o;
    o.ady = 80;
    o.info = true;
    Banner(d, d.Word("@Aをすてた", d.GameManager->ConvT_ItemName(d.Item->ITEMID)), o);
    RemoveByUID(*record, d.Item->UID);
    Rebuild(d);
    return Hidden(d);
}
