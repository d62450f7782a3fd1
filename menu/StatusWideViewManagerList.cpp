// The wide view's list: the entry before the items, the owned items that fit the slot in their order and the
// first selection; in enhancement mode the enhancement items. And the soul-bit previews under the details.
#include <algorithm>
#include <numeric>

#include "cards/SPManager.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "menu/MainManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/rules/WideViewListing.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {
using M = MAIN::EquipMenu;
using T = ITEM::EITEMTYPE;

// The result may be empty, so the uses below test it before going on.
template <class C>
Ref<C> On(const Ref<GameObject>& object) {
    return ComponentOf<C>(object);
}

constexpr int kLockedEnhanceItem = 6950;  // never offered for enhancement
}  // namespace

// Fills the list by one of two paths: the enhancement list returns early, the slot list runs on to
// the end. enhanceSeq matters to the enhancement path alone, where it goes to RecolourCores.
// Without a save record nothing is changed.
Routine StatusWideViewManager::AddItem(int enhanceSeq) {
    ::SoulData* record = Record();
    if (!record) {
        Debug::LogError("StatusWideViewManager.AddItem: no save record");
        co_return;
    }
    if (EnhanceViewFlg) {
        PlayClick();
        StartCoroutine(LockButton(0.1f));
        ClearItems();
        ItemCount = 0;
        std::vector<std::size_t> order(record->itemDatas.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Sorts indices, so the record's own item order stays as it is. Stable sorting keeps equal
        // TOTALMAG values in record order: 30, 10, 10 gives the indices 1, 2, 0, smallest first.
        std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
            return record->itemDatas[a].TOTALMAG < record->itemDatas[b].TOTALMAG;
        });
        for (std::size_t i : order) {
            const ITEM::ItemData& d = record->itemDatas[i];
            if (d.TYPE != T::ENHANCE || d.LOCK || d.AMOUNT < 1 || d.ITEMID == kLockedEnhanceItem) continue;
            Ref<GameObject> go = Instantiate(ItemUseButtonPrefab, ItemContent ? ItemContent->transform() : transform());
            Ref<ItemButtonUseManager> entry = On<ItemButtonUseManager>(go);
            if (!entry) continue;
            entry->SetData(d.UID);
            entry->BFLG = false;
            entry->ABIFLG = false;
            entry->ENHANCEFLG_STATUS = true;
            entry->StatusWideView = Ref<StatusWideViewManager>(this);
            Items.push_back(go);
            ++ItemCount;
        }
        RecolourCores(enhanceSeq);
        if (!Items.empty())
            if (Ref<ItemButtonUseManager> first = On<ItemButtonUseManager>(Items.front())) SetDetails(first->Item_);
        co_await NextFrame();
        if (ItemCount == 0 && textNODATA) textNODATA->SetActive(true);
        co_return;
    }

    ItemCount = 0;
    if (Ref<ScrollRect> scroll = On<ScrollRect>(ItemScrollView)) scroll->SetVerticalNormalizedPosition(1);
    const CSO::ESORTKEY key = record->EQUIPSORT;
    // Every entry of the slot list is made here, so that Items and ItemCount grow together, and
    // only when the made object has its ItemButtonManager. The uid need not belong to an inventory
    // item: the leading entries pass -1 or an ID.
    auto make = [this](std::int64_t uid, CSO::ESORTKEY sortkey, int charaid) {
        ItemButton = Instantiate(ItemButtonPrefab, ItemContent ? ItemContent->transform() : transform());
        Ref<ItemButtonManager> entry = On<ItemButtonManager>(ItemButton);
        if (!entry) return;
        entry->StatusWideView = Ref<StatusWideViewManager>(this);
        entry->SetWideViewData(uid, MENU, sortkey, charaid);
        Items.push_back(ItemButton);
        ++ItemCount;
    };
    // The leading entry counts in ItemCount like the others, so a menu that has one does not show
    // NO DATA even if no owned item fits.
    switch (WideView::EntryBeforeItems(MENU)) {
        case WideView::LeadEntry::DefaultSubWeapon: {
            std::shared_ptr<CData> member = MemberAtSeq();
            make(member ? member->ID : ID, CSO::ESORTKEY::GRADE, 0);
            break;
        }
        case WideView::LeadEntry::Remove:
            make(-1, CSO::ESORTKEY::GRADE, 0);
            break;
        case WideView::LeadEntry::None:
            break;
    }
    WideView::ListFilter filter;
    filter.menu = MENU;
    filter.category = CategoryIndex;
    std::shared_ptr<CData> member = MemberAtSeq();
    filter.memberId = member ? member->ID : 0;
    if (::MainManager* mm = Menu()) filter.altanationCleared = mm->IsCLEARCUT(CUT::ECUTID::ALTANATION);
    filter.catalogue = IOBJ.get();
    // The uids are gathered before the items' entries are made, and each item is looked up again
    // by uid in the second loop, so no reference into itemDatas is held while make runs.
    std::vector<std::int64_t> uids;
    for (const ITEM::ItemData& d : record->itemDatas)
        if (WideView::Listed(d, filter)) uids.push_back(d.UID);
    for (std::int64_t uid : uids) {
        const ITEM::ItemData* d = ITEM::FindByUID(record->itemDatas, uid);
        make(uid, key, d && d->TYPE == T::SOULDRIVER ? ID : 0);
    }
    if (Ref<Image> blocker = On<Image>(UiENHANCE)) blocker->raycastTarget = true;

    // keys runs parallel to Items, one element per entry, because ListOrder answers with indices.
    // An entry without its component still gets default keys, or every later index would point one
    // place off.
    std::vector<WideView::EntryKeys> keys;
    for (const Ref<GameObject>& g : Items) {
        Ref<ItemButtonManager> e = On<ItemButtonManager>(g);
        keys.push_back(e ? WideView::EntryKeys{e->Item.EQUIPID, e->Item.UNIONSWITCH, e->SORTDATA, e->EQUIPSEQ}
                         : WideView::EntryKeys{});
    }
    // Overrides the raycastTarget set to true above: in menus SF and UN the image lets touches
    // through, in the others it takes them.
    if (MENU == M::SF || MENU == M::UN)
        if (Ref<Image> blocker = On<Image>(UiENHANCE)) blocker->raycastTarget = false;
    std::vector<Ref<GameObject>> sorted;
    for (std::size_t i : WideView::ListOrder(keys, MENU, record->EQUIPASC)) sorted.push_back(Items[i]);
    Items = sorted;

    Ref<ItemButtonManager> chosen;
    // A nonzero ENHANCE_BKUID wins over SELECTUID, so the entry noted there is chosen again on the
    // next fill. It is set back to 0 at the end and thus works for one fill.
    const std::int64_t wanted = ENHANCE_BKUID != 0 ? ENHANCE_BKUID : SELECTUID;
    for (const Ref<GameObject>& g : Items) {
        // Moving each object to the end in turn leaves the siblings in the order of Items, which
        // is the order a layout group places them in.
        g->transform()->SetAsLastSibling();
        Ref<ItemButtonManager> e = On<ItemButtonManager>(g);
        if (!chosen && e && MENU != M::SF && MENU != M::UN && e->UID == wanted) chosen = e;
    }
    if (!chosen && !Items.empty()) chosen = On<ItemButtonManager>(Items.front());
    if (chosen) {
        // The flag has to be up before TouchWideViewItem runs, because this selection goes through
        // the touch method without a touch.
        chosen->additem_not_selectse_flg = true;
        chosen->TouchWideViewItem();
    }
    // Worked out after the selection above. An LV of 7 still allows the button, 8 does not, and
    // neither does an empty SELECTITEM.
    if (Ref<Button> lvup = On<Button>(UiLVUP_BUTTON))
        lvup->interactable = MENU == M::UN && SELECTITEM && SELECTITEM->LV < 8;
    ENHANCE_BKUID = 0;
    co_await NextFrame();
    if (ItemCount == 0 && textNODATA) textNODATA->SetActive(true);
}

// ---- previews ----

void StatusWideViewManager::RefleshPanel() {
    // One list serves the item, deck and chain previews, so opening one of them removes the cards
    // of the others.
    for (const Ref<GameObject>& card : SPprefabs)
        if (card) Destroy(card);
    SPprefabs.clear();
}

namespace {
// A menu preview of one soul bit: no battle effects, its overrides from the item or deck entry.
Ref<GameObject> MakePreview(const Template& prefab, const Ref<GameObject>& parent, ESPID kind, int lv, ESPTYPE type,
                            ETARGETTYPE target, int enhanceSeq, bool chain) {
    Ref<GameObject> go = Instantiate(prefab, parent ? parent->transform() : nullptr);
    Ref<SPManager> card = On<SPManager>(go);
    if (!card) return go;
    card->eSPID = kind;
    // A chain card takes only its kind from the caller: lv, type, target and enhanceSeq are
    // ignored, which is why CreatePanel3 can pass neutral values for them.
    if (chain) {
        card->UnionFromIDFLG = true;
    } else {
        card->OwLv = lv;
        card->OwSPTYPE = type;
        card->OWWise = target == ETARGETTYPE::WISE;
        card->OWRange = target == ETARGETTYPE::RANGE;
        card->OWSelf = target == ETARGETTYPE::SELF;
    }
    card->BcharaFLG = true;
    card->StatusMenuFlg = true;
    card->SetSoulPanel(false, false, false);
    if (Ref<CanvasGroup> group = go->GetComponent<CanvasGroup>()) group->alpha = 1;
    if (card->UiEN) card->UiEN->SetActive(!chain && enhanceSeq != 0);
    return go;
}
}  // namespace

// The caption depends on the selected item: a SOULFUL one gets words for what its ability does
// with the bits, others a general one. The cards follow a frame later, one routine per item.
void StatusWideViewManager::OpenPanel(std::vector<ITEM::SPItemData> items) {
    RefleshPanel();
    if (items.empty()) {
        if (SBDiscription) SBDiscription->text.clear();
    } else if (SELECTITEM && SELECTITEM->TYPE == T::SOULFUL) {
        using A = ITEM::ESOULABITYPE;
        switch (SELECTITEM->SOULABILITY.ESOULABITYPE) {
            case A::ADD:
            case A::PASSIVE_AWAKE:
            case A::ALTANATE:
                if (SBDiscription) SBDiscription->text = Word("ロードするソウルビット:");
                break;
            case A::CHANGE:
            case A::REPLACE:
                if (SBDiscription) SBDiscription->text = Word("へんかんごのソウルビット:");
                break;
            case A::REMOVE_DEBUFF:
            case A::REMOVE:
            case A::REMOVE_ALL:
                if (SBDiscription) SBDiscription->text = Word("たいしょうのソウルビット:");
                break;
            default:
                break;
        }
    } else if (SBDiscription) {
        SBDiscription->text = Word("ソウルビット:");
    }
    for (const ITEM::SPItemData& d : items) StartCoroutine(CoCreatePanel(d));
}

// d is taken by value because the vector it comes from is gone when the routine goes on after the
// frame. COUNT 3 gives three cards alike, 0 gives none.
Routine StatusWideViewManager::CoCreatePanel(ITEM::SPItemData d) {
    co_await NextFrame();
    for (int i = 0; i < d.COUNT; ++i)
        SPprefabs.push_back(
            MakePreview(SPprefab, SBContent, d.ESPID, d.LV, d.ESPTYPE, d.ETARGETTYPE, d.ENHANCE_SEQ, false));
}

void StatusWideViewManager::OpenPanel2(std::vector<SPOWData> deck) {
    RefleshPanel();
    for (const SPOWData& d : deck) StartCoroutine(CoCreatePanel2(d));
}

Routine StatusWideViewManager::CoCreatePanel2(SPOWData d) {
    co_await NextFrame();
    SPprefabs.push_back(
        MakePreview(SPprefab, STContent, d.ESPID, d.LV, d.ESPTYPE, d.ETARGETTYPE, d.ENHANCE_SEQ, false));
}

// Unlike the other two openings, this one makes its cards within the call, without a frame's wait.
// An empty chain clears the caption.
void StatusWideViewManager::OpenPanel3(std::vector<SoulChainInIDs> chain) {
    RefleshPanel();
    if (SBDiscription) SBDiscription->text = chain.empty() ? std::string() : Word("ソウルビットのくみあわせ:");
    for (const SoulChainInIDs& c : chain) CreatePanel3(c);
}

void StatusWideViewManager::CreatePanel3(SoulChainInIDs c) {
    for (int i = 0; i < c.Count; ++i)
        SPprefabs.push_back(MakePreview(SPprefab, SBContent, c.eSPID, 0, ESPTYPE::NORMAL, ETARGETTYPE::NO, 0, true));
}
