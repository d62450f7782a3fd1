/*
 * Runs the wide panel that lists items for one equipment slot of a party member and shows the
 * details of the chosen one. MENU decides the button kind and the visible parts, SEQ the member.
 * Left prepares the panel, starts AddItem and moves it into view; Right empties it and moves it
 * out. A new category, sort key or order goes through ResetList, which rebuilds the list, while
 * SetDetails and TouchLock work on the entries already there. SELECTITEM is a copy of the chosen
 * item, so TouchLock fetches it again from the save record after a change.
 */
#include "menu/StatusWideViewManager.h"
#include "items/LockManager.h"

#include <string>

#include "battle/Status.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/io/EnumTraits.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "menu/StatusManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {
using M = MAIN::EquipMenu;
using T = ITEM::EITEMTYPE;

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void SetGroup(const Ref<GameObject>& g, float alpha, bool blocks) {
    // Fades and blocks without deactivating the object; input and raycasts go on and off together.
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(g)) {
        group->alpha = alpha;
        group->blocksRaycasts = blocks;
        group->interactable = blocks;
    }
}

void Tint(const Ref<GameObject>& g, Color c) {
    if (Ref<Image> image = ComponentOf<Image>(g)) image->color = c;
}

void SetInteractable(const Ref<GameObject>& g, bool on) {
    if (Ref<Button> b = ComponentOf<Button>(g)) b->interactable = on;
}

// A category button's three children: the weapon icon, the arts icon, the caption.
void CategoryLook(const Ref<GameObject>& button, bool weapon, bool arts, const std::string& text) {
    if (!button) return;
    button->SetActive(true);
    // Children are found by the button's own name plus a suffix, so a renamed button needs its
    // children renamed too. The arts icon of a button named X is X_ARTSICON.
    const std::string name = button->name;
    Transform* t = button->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->name == name + "_WEAPON") child->SetActive(weapon);
        if (child->name == name + "_ARTSICON") child->SetActive(arts);
        if (child->name == name + "_TEXT") {
            // An empty caption hides the text child, which leaves just the icon.
            child->SetActive(!text.empty());
            if (Ref<Text> label = child->GetComponent<Text>()) label->text = text;
        }
    }
}

// The sort-key and order buttons show their choice in their caption.
void Caption(const Ref<GameObject>& button, const std::string& s) {
    // Searches inactive children too, so the caption can be set while hidden.
    if (Ref<Text> label = button ? button->GetComponentInChildren<Text>(true) : Ref<Text>()) label->text = s;
}

const char* SortKeyCaption(CSO::ESORTKEY key) { return key == CSO::ESORTKEY::GRADE ? "GRADE" : "NEW"; }
const char* OrderCaption(bool asc) { return asc ? "ASC" : "DESC"; }
}  // namespace

// ---- hubs ----

::GameManager* StatusWideViewManager::Shell() const { return LongLived::Shell(GameManager).get(); }

::SoulData* StatusWideViewManager::Record() const { return LongLived::Record(ItemManager).get(); }

::MainManager* StatusWideViewManager::Menu() const { return LongLived::Menu(mainManager).get(); }

std::string StatusWideViewManager::Word(const std::string& s) const { return LongLived::Word(Shell(), s); }

std::shared_ptr<CData> StatusWideViewManager::MemberAtSeq() const {
    ::MainManager* mm = Menu();
    // A place outside the party list, or an object without Status, gives an empty pointer that
    // callers must test.
    if (!mm || SEQ < 0 || static_cast<size_t>(SEQ) >= mm->CHARs.size()) return {};
    Ref<Status> status = ComponentOf<Status>(mm->CHARs[static_cast<size_t>(SEQ)]);
    return status ? status->charaData : std::shared_ptr<CData>();
}

void StatusWideViewManager::Awake() {
    ItemManager = GameObject::Find("ItemManager");
    mainManager = GameObject::Find(MainManager::kObjectName);
    GameManager = GameObject::Find(GameManager::kObjectName);
    audioSource = gameObject()->GetComponent<AudioSource>();
    if (!IOBJ)
        if (Ref<::ItemManager> factory = ComponentOf<::ItemManager>(ItemManager)) IOBJ = factory->IOBJ;
    // Parts that belong to certain menus start hidden; LeftWindow shows those its menu needs.
    for (const Ref<GameObject>& g :
         {UiEXPSLIDER, UiENHANCE, UiCATEGORY, UiLVUP, UiSLOT, UiUNIQUE, UiSBBONUS, UiARTSTOABI})
        Show(g, false);
    // No re-translation hook on the view's texts: they are looked up when shown, and a hook would put the
    // status sheet's captions back to their base words.
}

// ---- opening and closing ----

void StatusWideViewManager::Left() {
    // Cleared before the list is built, so that a choice fills the details and does not take
    // SetDetails' enhance branch.
    EnhanceViewFlg = false;
    Show(UiENHANCEPANEL, false);
    StartCoroutine(LeftWindow());
}

Routine StatusWideViewManager::LeftWindow() {
    // First back to a neutral state, then the switch shows what MENU needs. Without this, parts of
    // the menu opened before would stay.
    Show(UiSLOT, false);
    Show(UiLVUP, false);
    Show(UiCATEGORY, false);
    CategoryIndex = 0;
    Show(B_SORTKEY, true);
    Show(B_ORDER, true);
    Show(UiSBBONUS, false);
    // The sort choice lives in the save record, so the captions are set from it when the panel
    // opens. Without a record they keep their text.
    if (::SoulData* record = Record()) {
        Caption(B_SORTKEY, Word(SortKeyCaption(record->EQUIPSORT)));
        Caption(B_ORDER, Word(OrderCaption(record->EQUIPASC)));
    }
    SetGroup(PanelDetails, 1, true);
    SetGroup(ItemScrollView, 1, true);
    SetGroup(PanelStatus, 0, false);
    Show(PanelStatus, false);

    using B = ItemButtonManager::EBUTTONTYPE;
    const std::string selected = Word("SELECTED");
    SetText(Text_Menu, selected);
    switch (MENU) {
        case M::MW:
        case M::SW:
            SetCategoryInit();
            SetCategoryWeapon();
            eBUTTONTYPE = B::EQUIP_WEAPON;
            break;
        case M::AR1:
        case M::AR2:
            eBUTTONTYPE = B::EQUIP_ARMOR;
            break;
        case M::AC1:
            eBUTTONTYPE = B::EQUIP_ACCESSORY;
            break;
        case M::AC2:
            // The same button kind as AC1; the driver part is the difference.
            Show(UiSOULDRIVER, true);
            eBUTTONTYPE = B::EQUIP_ACCESSORY;
            break;
        case M::STATUS: {
            SetText(Text_Menu, "");
            Show(PanelStatus, true);
            SetGroup(PanelDetails, 0, false);
            SetGroup(ItemScrollView, 0, false);
            // Visible but without input: alpha 1, raycasts off.
            SetGroup(PanelStatus, 1, false);
            std::shared_ptr<CData> c = MemberAtSeq();
            // An ID of 0 counts as no member, here and for the decks below.
            if (c && c->ID != 0)
                if (Ref<StatusManager> sheet = ComponentOf<StatusManager>(PanelStatus)) sheet->SetData(c);
            Show(B_SORTKEY, false);
            Show(B_ORDER, false);
            eBUTTONTYPE = B::EQUIP_OTHER4;
            break;
        }
        case M::SB1:
        case M::SB2:
        case M::SB3:
        case M::SB4:
            eBUTTONTYPE = B::EQUIP_SOULBIT;
            break;
        case M::SF:
            SetCategoryInit();
            Show(UiSLOT, true);
            SetText(UiSLOTDATA, GetSlotData());
            CategoryLook(UiCATE_BUTTON_A, false, false, Word("ACTIVE"));
            CategoryLook(UiCATE_BUTTON_B, false, false, Word("PASSIVE"));
            Show(UiCATE_BUTTON_C, false);
            Show(UiCATE_BUTTON_D, false);
            eBUTTONTYPE = B::SOULFUL;
            break;
        case M::UN:
            SetCategoryInit();
            Show(UiLVUP, true);
            for (const Ref<GameObject>& b : {UiCATE_BUTTON_A, UiCATE_BUTTON_B, UiCATE_BUTTON_C})
                CategoryLook(b, false, true, "");
            Show(UiCATE_BUTTON_D, false);
            eBUTTONTYPE = B::UNION;
            break;
        case M::UT:
            eBUTTONTYPE = B::UTSUWA;
            break;
        case M::SB5:
            eBUTTONTYPE = B::EQUIP_SOULABI;
            break;
    }
    // STATUS has no item list and opens the member's decks instead. AddItem runs as its own
    // coroutine, so this one does not wait for it.
    if (MENU == M::STATUS) {
        SetText(SBDiscription, "");
        std::shared_ptr<CData> c = MemberAtSeq();
        if (c && c->ID != 0) OpenPanel2(c->DECKs);
    } else {
        StartCoroutine(AddItem(0));
    }
    Vector3& at = transform()->localPosition;
    at = {kOpenX, at.y, 0};
    co_await Wait(0.1f);
}

void StatusWideViewManager::Right() {
    // The enhance view is closed first, while its entries are still in the list that RightWindow
    // empties.
    if (EnhanceViewFlg) SwitchEnhanceView(false);
    StartCoroutine(RightWindow());
}

Routine StatusWideViewManager::RightWindow() {
    SELECTUID = 0;
    ClearItems();
    Vector3& at = transform()->localPosition;
    at = {kClosedX, at.y, 0};
    co_await Wait(0.1f);
}

void StatusWideViewManager::ClearItems() {
    // An entry may be gone already, hence the test. The list is emptied afterwards so that no
    // reference to a destroyed entry remains.
    for (const Ref<GameObject>& entry : Items)
        if (entry) Destroy(entry);
    Items.clear();
}

// ---- clearing and the details ----

void StatusWideViewManager::SetClear() {
    // Takes the details back to their empty state; ResetList calls it between emptying the list
    // and filling it again.
    for (const Ref<GameObject>& g : {textNODATA, UiARTSTOABI, LOCK_BICON, UiUNIQUE}) Show(g, false);
    for (const Ref<GameObject>& holder : {UiENHANCE, StatusLabelPanel}) {
        if (!holder) continue;
        Transform* t = holder->transform();
        for (int i = 0; i < t->childCount(); ++i) Destroy(Ref<GameObject>(t->GetChild(i)->gameObject()));
    }
    Show(UiSOULDRIVER, false);
    RefleshPanel();
    // With no SELECTITEM, TouchLock returns early until SetDetails sets a new one. SELECTUID is
    // not touched here.
    SELECTITEM.reset();
    SELECTITEMBUTTON = {};
    SetText(txtNameLabel, EmenuString(MENU));
    for (const Ref<Text>& t : {txtName, txtLVLabel, txtLV, txtGrade, txtElement, txtStatus1, txtStatus2, SBDiscription})
        SetText(t, "");
    if (txtGradeLabel) txtGradeLabel->SetEnabled(false);
    SetGroup(LOCK, 0, false);
    Show(ICON, false);
    // SF keeps its slot line and UN its categories and level-up part, because the panel stays in
    // that menu while the details are empty.
    if (MENU == M::SF) {
        Show(UiSLOT, true);
    } else if (MENU == M::UN) {
        SetText(txtLVLabel, "");
        Show(UiCATEGORY, true);
        Show(UiLVUP, true);
    } else {
        Show(UiEXPSLIDER, false);
    }
}

void StatusWideViewManager::SetDetails(const ITEM::ItemData& item) {
    // In the enhance view a choice marks entries and stops there. The entries are looked up as
    // ItemButtonUseManager, and the highlight follows the choice, not what is worn.
    if (EnhanceViewFlg) {
        SELECTUID = item.UID;
        SELECTITEM = item;
        for (const Ref<GameObject>& g : Items) {
            Ref<ItemButtonUseManager> entry = ComponentOf<ItemButtonUseManager>(g);
            if (!entry) continue;
            const bool chosen = entry->UID == SELECTUID;
            Show(entry->UiSELECT, chosen);
            entry->Select = chosen;
            chosen ? entry->SelectOn() : entry->SelectOff();
        }
        Show(UiCATEGORY, false);
        Show(LOCK_BICON, true);
        return;
    }
    Show(UiARTSTOABI, false);
    SELECTUID = item.UID;
    SELECTITEM = item;
    // What the former item left in the two holders goes before the new details are built.
    for (const Ref<GameObject>& holder : {UiENHANCE, StatusLabelPanel}) {
        if (!holder) continue;
        Transform* t = holder->transform();
        for (int i = 0; i < t->childCount(); ++i) Destroy(Ref<GameObject>(t->GetChild(i)->gameObject()));
    }
    for (const Ref<GameObject>& g : Items) {
        Ref<ItemButtonManager> entry = ComponentOf<ItemButtonManager>(g);
        if (!entry) continue;
        const bool chosen = entry->UID == SELECTUID;
        Show(entry->UiSELECT, chosen);
        entry->Select = chosen;
        const ITEM::ItemData& shown = entry->Item;
        // Two marks with separate meanings: UiSELECT shows the chosen entry, SelectOn lights the
        // ones in use. Arts are in use by UNIONSWITCH, other items by a non-zero EQUIPID. An
        // unchosen weapon with EQUIPID 3 is lit, and an entry with UID 0 never is.
        const bool learned = shown.TYPE == T::UNION || shown.TYPE == T::SOULFUL;
        const bool worn = shown.UID != 0 && (learned ? shown.UNIONSWITCH : shown.EQUIPID != 0);
        worn ? entry->SelectOn() : entry->SelectOff();
    }
    ::GameManager* gm = Shell();
    SetText(txtNameLabel, EmenuString(item.equipMenu));
    std::string name = gm ? gm->ConvT_ItemName(item.ITEMID) : std::string();
    // Falls back to the item's own name without a shell or a translation.
    if (name.empty()) name = item.NAME;
    SetText(txtName, name);
    Show(ICON, true);
    // An ENHANCEMAX of 0 leaves out the cores and turns off the grade label, which the item before
    // may have shown.
    if (item.ENHANCEMAX > 0) {
        Show(UiENHANCE, true);
        if (Ref<Image> blocker = ComponentOf<Image>(UiENHANCE)) blocker->raycastTarget = true;
        if (txtGradeLabel) txtGradeLabel->SetEnabled(true);
        BuildCores(item);
    } else if (txtGradeLabel) {
        txtGradeLabel->SetEnabled(false);
    }
    // Hidden up front, so a type without a lock does not keep the one of the item chosen before.
    Show(LOCK_BICON, false);
    SetGroup(LOCK, 0, false);
    switch (item.TYPE) {
        case T::UNION: {
            const int result = static_cast<int>(item.SOULUNION.ToSPID);
            // Both ends of the range count: 171 and 181 show the part, 170 and 182 do not.
            Show(UiUNIQUE, result == 532 || (result >= 171 && result <= 181));
            // Arts of the member switch on and off from the toggle.
            if (item.LEARNINGID != 0)
                if (Ref<LockManager> lock = ComponentOf<LockManager>(LOCK)) {
                    SetGroup(LOCK, 1, true);
                    lock->SetUnion(item);
                    ShowLockMark(item);
                }
            break;
        }
        case T::SOULFUL:
            // From the first enhancement on the name gains a prefix: X reads "A.X".
            if (item.ENHANCECOUNT >= 1) SetText(txtName, "A." + name);
            break;
        case T::SOULABI:
        case T::SOULDRIVER:
            break;
        default:
            if (item.UID >= 1000) {
                Show(LOCK_BICON, true);
                SetGroup(LOCK, 1, true);
                if (Ref<LockManager> lock = ComponentOf<LockManager>(LOCK)) lock->Set(item);
                ShowLockMark(item);
            }
            break;
    }
    const Color colour = MENU == M::SW ? Color(0.62f, 0.42f, 0, 1) : Color(0.925f, 0.72f, 0, 1);
    for (const Ref<Text>& t : {txtStatus1, txtStatus2})
        if (t) t->color = colour;
    if (MENU == M::SW) {
        SetText(txtStatus1, Word("サブウェポンはソウルビットだけはんえいされます"));
        SetText(txtStatus2, "");
    }
}

// ---- captions ----

std::string StatusWideViewManager::EmenuString(EquipMenu menu) const {
    // Slots of a kind share a word. Menus not listed, such as STATUS and SB5, get the general word
    // at the end.
    switch (menu) {
        case M::MW:
        case M::SW:
            return Word("ぶき");
        case M::AR1:
        case M::AR2:
            return Word("ぼうぐ");
        case M::AC1:
        case M::AC2:
            return Word("アクセサリ");
        case M::SB1:
        case M::SB2:
        case M::SB3:
        case M::SB4:
            return Word("ソウルビット");
        case M::SF:
            return Word("ソウルフル.A");
        case M::UN:
            return Word("ユニオン.A");
        case M::UT:
            return Word("ウツワ");
        default:
            return Word("めいしょう");
    }
}

std::string StatusWideViewManager::ElementString(CharaData::EELEMNT element) const {
    static const char* const kNames[] = {"む",     "ほのお", "こおり", "でんき", "か ぜ",
                                         "だいち", "ひかり", "やみ",   "ど く",  "いやし"};
    // The enum value is the index, so the table must keep the order of EELEMNT. A value of 10
    // gives an empty string.
    const int i = static_cast<int>(element);
    return i >= 0 && i < 10 ? Word(kNames[i]) : std::string();
}

std::string StatusWideViewManager::GetTypeString(ESPTYPE type) const {
    switch (static_cast<int>(type)) {
        case 1:
            return Word("クイック");
        case 2:
            return Word("ヘヴィ");
        case 3:
            return Word("ダーティ");
        default:
            return {};
    }
}

std::string StatusWideViewManager::ChangeStatusString(ITEM::VALUTYPE kind) const {
    switch (static_cast<int>(kind)) {
        case 20:
            return Word("ほのお");
        case 21:
            return Word("こおり");
        case 22:
            return Word("でんき");
        case 23:
            return Word("か ぜ");
        case 24:
            return Word("だいち");
        case 39:
            return "ITEM";
        default:
            return Word(std::string(EnumName(kind)));
    }
}

// ---- categories and the sort buttons ----

void StatusWideViewManager::SetCategoryInit() {
    Show(UiCATEGORY, true);
    TintCategory(0);
}

void StatusWideViewManager::SetCategoryWeapon() {
    for (const Ref<GameObject>& b : {UiCATE_BUTTON_A, UiCATE_BUTTON_B, UiCATE_BUTTON_C, UiCATE_BUTTON_D})
        CategoryLook(b, true, false, "");
}

void StatusWideViewManager::TintCategory(int index) {
    // The place in this array is the CategoryIndex: 0 for UiCATE_ALL, 1 to 4 for A to D.
    const Ref<GameObject> buttons[] = {UiCATE_ALL, UiCATE_BUTTON_A, UiCATE_BUTTON_B, UiCATE_BUTTON_C, UiCATE_BUTTON_D};
    for (int i = 0; i < 5; ++i) Tint(buttons[i], i == index ? Palette::COLROR_Y : Palette::COLROR_B);
}

namespace {
void Pick(StatusWideViewManager& view, int index, ::GameManager* gm) {
    // The five handlers below run the same steps: store the index and play the sound here, tint
    // the button, then rebuild the list. The index is therefore in place before SetCategory starts
    // a new AddItem.
    view.CategoryIndex = index;
    if (gm) gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
}
}  // namespace

void StatusWideViewManager::SetCategoryAll() {
    Pick(*this, 0, Shell());
    TintCategory(0);
    SetCategory();
}
void StatusWideViewManager::SetCategoryA() {
    Pick(*this, 1, Shell());
    TintCategory(1);
    SetCategory();
}
void StatusWideViewManager::SetCategoryB() {
    Pick(*this, 2, Shell());
    TintCategory(2);
    SetCategory();
}
void StatusWideViewManager::SetCategoryC() {
    Pick(*this, 3, Shell());
    TintCategory(3);
    SetCategory();
}
void StatusWideViewManager::SetCategoryD() {
    Pick(*this, 4, Shell());
    TintCategory(4);
    SetCategory();
}

void StatusWideViewManager::SetCategory() {
    // Blocks the sort buttons for 0.1 s, so that a tap on them cannot rebuild the list again at
    // once.
    StartCoroutine(LockButton(0.1f));
    ResetList();
}

void StatusWideViewManager::ResetList() {
    // Old entries go before AddItem starts, or the list would show both sets. The selection is
    // dropped too, since its entry is gone.
    ClearItems();
    RefleshPanel();
    SetClear();
    StartCoroutine(AddItem(0));
}

Routine StatusWideViewManager::LockButton(float wait) {
    SetInteractable(B_SORTKEY, false);
    SetInteractable(B_ORDER, false);
    co_await Wait(wait);
    SetInteractable(B_SORTKEY, true);
    SetInteractable(B_ORDER, true);
}

void StatusWideViewManager::PlayClick() {
    ::GameManager* gm = Shell();
    if (audioSource && CSOSE) audioSource->PlayOneShot(CSOSE, gm ? gm->GetVolume(1) : 1);
}

void StatusWideViewManager::TouchSortKey() {
    PlayClick();
    StartCoroutine(LockButton(0.1f));
    ::SoulData* record = Record();
    // The click has been requested and the buttons are locked by now; without a record there is no
    // choice to change.
    if (!record) return;
    if (::GameManager* gm = Shell()) gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    // Flips between two keys; a value other than GRADE becomes GRADE.
    record->EQUIPSORT = record->EQUIPSORT == CSO::ESORTKEY::GRADE ? CSO::ESORTKEY::GET : CSO::ESORTKEY::GRADE;
    Caption(B_SORTKEY, Word(SortKeyCaption(record->EQUIPSORT)));
    ResetList();
}

void StatusWideViewManager::TouchOrder() {
    PlayClick();
    StartCoroutine(LockButton(0.1f));
    ::SoulData* record = Record();
    if (!record) return;
    if (::GameManager* gm = Shell()) gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    // Changed in the record, then captioned from it; the list is rebuilt last so that it starts
    // from the new order.
    record->EQUIPASC = !record->EQUIPASC;
    Caption(B_ORDER, Word(OrderCaption(record->EQUIPASC)));
    ResetList();
}

void StatusWideViewManager::ShowLockMark(const ITEM::ItemData& item) {
    Ref<Text> mark = LOCK ? LOCK->GetComponentInChildren<Text>(true) : Ref<Text>();
    if (!mark) return;
    // Arts show "E:" while switched on and nothing otherwise; other items name their lock state.
    if (item.TYPE == T::UNION)
        mark->text = item.UNIONSWITCH ? "E:" : "";
    else
        mark->text = item.LOCK ? "LOCK" : "UNLOCK";
}

void StatusWideViewManager::TouchLock() {
    Ref<LockManager> lock = ComponentOf<LockManager>(LOCK);
    ::SoulData* record = Record();
    if (!lock || !record || !SELECTITEM) return;
    lock->Change();
    // SELECTITEM and the entries hold copies, so the state after Change is read from the record by
    // UID. If the item is no longer there the view stays as it was.
    const ITEM::ItemData* owned = ITEM::FindByUID(record->itemDatas, SELECTITEM->UID);
    if (!owned) return;
    SELECTITEM = *owned;
    ShowLockMark(*owned);
    // The list shows the item's new state: an arts switched on wears "E:" and lights up.
    for (const Ref<GameObject>& g : Items) {
        Ref<ItemButtonManager> entry = ComponentOf<ItemButtonManager>(g);
        if (!entry || entry->UID != owned->UID) continue;
        // The entry's copy is renewed too, since SetDetails judges from it what is in use.
        entry->Item = *owned;
        if (owned->TYPE == T::UNION || owned->TYPE == T::SOULFUL) {
            if (entry->Category) entry->Category->text = owned->UNIONSWITCH ? "E:" : "";
            owned->UNIONSWITCH ? entry->SelectOn() : entry->SelectOff();
        }
    }
    // Switching an arts can change the slot line, so it is written again.
    if (owned->TYPE == T::UNION && UiSLOTDATA) UiSLOTDATA->text = GetSlotData();
}
