// The shop dialog's quantity panel: the owned-count line, the four count buttons and the error line.
#include <algorithm>
#include <string>

#include "dialogs/ConfirmManager.h"
#include "dialogs/rules/PurchaseCount.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "items/ItemManager.h"
#include "items/rules/StorageListing.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {

using T = ITEM::EITEMTYPE;

// Anything not named here counts as buying by number, so a new kind of shop dialog falls into
// BuyCount until it has a case of its own.
PurchaseKind KindOf(ECONFIRM e) {
    switch (e) {
        case ECONFIRM::SHOP_BUY_ONLY:
            return PurchaseKind::BuyOne;
        case ECONFIRM::SHOP_SEL_COUNT:
            return PurchaseKind::SellCount;
        case ECONFIRM::SHOP_SEL_ONLY:
            return PurchaseKind::SellOne;
        default:
            return PurchaseKind::BuyCount;
    }
}

void FadeTo(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    Ref<CanvasGroup> target = group;
    auto get = [target] { return target ? target->alpha : 0.0f; };
    auto set = [target](const float& a) {
        if (target) target->alpha = a;
    };
    Tween::To<float>(group, get, set, alpha, seconds, "alpha");
}

Ref<ItemManager> Factory(const ConfirmManager& d) {
    Ref<GameObject> holder = d.ItemManager ? d.ItemManager : GameObject::Find("ItemManager");
    return ComponentOf<::ItemManager>(holder);
}

}  // namespace

// Besides writing the line, this sets ITEMHAVEAMMOUNT and raises the HAVEMAX flag that StateOf()
// later turns into a holding limit. It lowers no flag, so one raised for an earlier item must be
// down before the call.
void ConfirmManager::SetHaveLine(const ITEM::Item& item, bool countKind) {
    ITEMHAVEAMMOUNT = 0;
    SoulData* record = Record();
    if (!record || !UiBUYSEL_STORAGE) return;
    const auto& owned = record->itemDatas;
    // Counts records, not pieces: one stack with an AMOUNT of 5 adds 1.
    auto copies = [&owned, &item](auto&& pred) {
        return static_cast<int>(std::count_if(
            owned.begin(), owned.end(), [&](const ITEM::ItemData& d) { return d.ITEMID == item.ITEMID && pred(d); }));
    };
    if (item.TYPE == T::WEAPON || item.TYPE == T::ARMOR_A || item.TYPE == T::ACCE) {
        HAVEMAX_GEAR_FLG = true;
        // Two different numbers: the holding limit is compared with GearCount() of the owned list,
        // while the line shows only the copies of this item.
        ITEMHAVEAMMOUNT = ITEM::GearCount(owned, false);
        UiBUYSEL_STORAGE->text =
            Word("[しょじすう:@A]", std::to_string(copies([](const ITEM::ItemData&) { return true; })));
    } else if (item.TYPE == T::USE || item.TYPE == T::USE_BATTLE || (countKind && item.TYPE == T::ENHANCE)) {
        HAVEMAX_ITEM_FLG = true;
        const ITEM::ItemData* first = ITEM::FindByITEMID(owned, item.ITEMID);
        if (copies([](const ITEM::ItemData& d) { return d.AMOUNT > 0; }) > 0 && first) {
            ITEMHAVEAMMOUNT = first->AMOUNT;
            UiBUYSEL_STORAGE->text = Word("[しょじすう:@A]", std::to_string(first->AMOUNT));
        } else {
            UiBUYSEL_STORAGE->text = Word("[しょじすう:0]");
        }
    } else if (!countKind && item.TYPE == T::UNION) {
        HAVEMAX_ARTS_FLG = true;
        // Only copies with LEARNINGID 0 count as held; another value is the id of the character
        // who learned it. With two free copies and one learned by each of 8 and 9, both in the
        // party, the count is 2 and the two names appear joined by a slash.
        ITEMHAVEAMMOUNT = copies([](const ITEM::ItemData& d) { return d.AMOUNT > 0 && d.LEARNINGID == 0; });
        std::string learned;
        for (auto [id, name] : {std::pair{8, "ヤクモ"}, {3, "ゲンゾウ"}, {9, "イズナ"}, {6, "ヒヅメ"}}) {
            std::shared_ptr<CData> c = record->FindChara(id);
            if (!c || !(c->PARTYinFLG || c->OPT == 2)) continue;
            const int memberId = id;
            if (copies([memberId](const ITEM::ItemData& d) { return d.AMOUNT > 0 && d.LEARNINGID == memberId; }) == 0)
                continue;
            if (!learned.empty()) learned += "/";
            learned += Word(name);
        }
        UiBUYSEL_STORAGE->text = Word("[しょじすう:@A]", std::to_string(ITEMHAVEAMMOUNT)) +
                                 Word("[しゅうとくずみ:@A]", learned.empty() ? "-" : learned);
    }
}

namespace {

PurchaseCount StateOf(ConfirmManager& d) {
    PurchaseCount c;
    c.kind = KindOf(d.eCONFIRM);
    c.count = d.BUYSELAMMOUNT;
    c.unit = d.BUYSELYEN;
    SoulData* record = d.Record();
    c.money = record ? record->YEN : 0;
    c.have = d.ITEMHAVEAMMOUNT;
    c.stock = d.Item ? d.Item->AMOUNT : 0;
    Ref<ItemManager> factory = Factory(d);
    const ITEM::HoldingLimits limits = factory ? factory->Limits() : ITEM::HoldingLimits{};
    // The order decides when more than one flag is up: item, then arts, then gear. With none up,
    // limit and max keep the defaults of PurchaseCount.
    if (d.HAVEMAX_ITEM_FLG) {
        c.limit = PurchaseLimit::Item;
        c.max = limits.CMAXITEM;
    } else if (d.HAVEMAX_ARTS_FLG) {
        c.limit = PurchaseLimit::Arts;
        c.max = limits.CMAXBOOK;
    } else if (d.HAVEMAX_GEAR_FLG) {
        c.limit = PurchaseLimit::Gear;
        c.max = limits.CMAXGEAR;
    }
    return c;
}

void Apply(ConfirmManager& d, const CountStep& s) {
    // s.count is the count after the press, while AddBUYCOUNT() takes a difference: going from 3
    // to 10 passes 7. It runs first because it recomputes BUYSELTOTALYEN, which the next lines
    // print.
    if (s.confirmed) d.AddBUYCOUNT(s.count - d.BUYSELAMMOUNT);
    if (d.UiBUYSEL_TOTALYEN) {
        d.UiBUYSEL_TOTALYEN->text = std::to_string(d.BUYSELTOTALYEN);
        if (s.alert && d.GameManager) d.UiBUYSEL_TOTALYEN->color = d.GameManager->COLROR_ALERT;
    }
    if (!s.error.empty()) d.StartCoroutine(d.ShowERROR(d.Word(s.error), 1.0f));
    if (d.BUYSELAMMOUNT == 0 && d.UiOK)
        if (Ref<Button> ok = d.UiOK->GetComponent<Button>()) ok->interactable = false;
}

void ResetTotalColour(ConfirmManager& d) {
    if (d.UiBUYSEL_TOTALYEN && d.GameManager) d.UiBUYSEL_TOTALYEN->color = d.GameManager->COLROR_Y;
}

}  // namespace

// The sign of i gives the direction, and no limit is tested here; limits reach the step rules
// through StateOf(). The total is worked out afresh from the unit price, so 3 pieces at 120 give
// 360 whatever was shown before.
void ConfirmManager::AddBUYCOUNT(int i) {
    if (i == 0) return;
    if (GameManager) GameManager->OK_SE();
    BUYSELAMMOUNT += i;
    BUYSELTOTALYEN = BUYSELYEN * BUYSELAMMOUNT;
    if (UiBUYSEL_AMMOUNT) UiBUYSEL_AMMOUNT->text = std::to_string(BUYSELAMMOUNT);
    if (UiBUYSEL_TOTALYEN) UiBUYSEL_TOTALYEN->text = std::to_string(BUYSELTOTALYEN);
}

void ConfirmManager::TouchPls() {
    // Done before Apply(), which may colour the total as an alert for this very press.
    ResetTotalColour(*this);
    Apply(*this, PlusOne(StateOf(*this)));
}

void ConfirmManager::TouchPlsTen() {
    ResetTotalColour(*this);
    Apply(*this, PlusTen(StateOf(*this)));
}

void ConfirmManager::TouchMin() { Apply(*this, MinusOne(StateOf(*this))); }

void ConfirmManager::TouchMinTen() { Apply(*this, MinusTen(StateOf(*this))); }

// msg is taken by value since the coroutine outlives the temporary string Apply() passes in.
Routine ConfirmManager::ShowERROR(std::string msg, float wait) {
    if (!UiERRORMSG) co_return;
    Ref<GameObject> line = UiERRORMSG->gameObject();
    Ref<CanvasGroup> group = line->GetComponent<CanvasGroup>();
    if (!group) group = line->AddComponent<CanvasGroup>();
    group->alpha = 0;
    UiERRORMSG->text = msg;
    FadeTo(group, 1, 0.5f);
    // FadeTo() is not awaited, so the time counts from the start of the fade in: with a wait of 1
    // second the line rises for 0.5, stands for 0.5 and then fades in 0.2.
    co_await Wait(wait);
    // Looked up again, as the line may have gone during the wait.
    if (Ref<CanvasGroup> g = ComponentOf<CanvasGroup>(line)) FadeTo(g, 0, 0.2f);
}
