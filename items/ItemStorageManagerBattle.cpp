// The battle storage window's ability list: which abilities a member may use, the selected entry's
// description, the close button; and the window's template.
#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {

using LongLived::Director;
using LongLived::Shell;

using ABI = ITEM::ESOULABITYPE;

// A kind missing from this test counts as usable and can appear in the battle list, so a new
// passive kind must be added here too.
bool Passive(ABI kind) {
    return kind == ABI::PASSIVE || kind == ABI::PASSIVE_AWAKE || kind == ABI::PASSIVE_AWAKE_STATUS ||
           kind == ABI::PASSIVE_AWAKE_AP || kind == ABI::PASSIVE_AWAKE_SB_BONUS;
}

// Whether the window's member lists the ability: learned by it, set on it, not passive, and the alternation
// only once the game allows it.
bool Listed(const ITEM::ItemData& item, const BattleManager& bm, int memberID) {
    const ABI kind = item.SOULABILITY.ESOULABITYPE;
    // Two separate gates apply to ALTANATE. With the first flag set and the second still clear it
    // stays hidden, even if HIGHWAYRAMP_CLEAR_FLG is already set.
    if (bm.TR_ALTANATION_FLG && !bm.TR_ALTANATION2_FLG && kind == ABI::ALTANATE) return false;
    if (!bm.HIGHWAYRAMP_CLEAR_FLG && kind == ABI::ALTANATE) return false;
    // UNIONSWITCH is the "set on it" part of the test: a learned ability that is switched off is
    // left out.
    return item.TYPE == ITEM::EITEMTYPE::SOULFUL && item.LEARNINGID == memberID && !Passive(kind) && item.UNIONSWITCH;
}

}  // namespace

void ItemStorageManager::TouchCloseBattleStorage() {
    auto bm = Director();
    // Between the second and third flag the button does nothing, not even play its sound.
    // TouchUSE_ABI tests the same two flags to leave only ALTANATE entries tappable, so keep both
    // conditions alike.
    if (!bm || (bm->TR_ALTANATION2_FLG && !bm->TR_ALTANATION3_FLG)) return;
    ClearUsePanels();
    if (auto gm = Shell()) gm->PlaySE(ESE::CANCEL, 1, false);
    if (UiERROR) UiERROR->text.clear();
    bm->CloseStorage(false, 0);
}

// Rebuilds the list from nothing: old entries go, the save record is filtered and sorted, and one
// entry is made per listed ability. Without a record, a valid member or its character data, no
// entries are made and the window ends on "NO DATA".
void ItemStorageManager::TouchUSE_ABI() {
    auto gm = Shell();
    if (gm) gm->PlaySE(ESE::SELECT, 1, true);
    for (const auto& entry : Items)
        if (entry) Destroy(entry);
    // Must be emptied before the loop below, since PlaceBattleEntry measures from the last element
    // and would otherwise start from a destroyed entry.
    Items.clear();
    SELECTEDBUTTON = {};
    SelectiveButton = {};
    auto bm = Director();
    SoulData* record = gm ? gm->Record() : nullptr;
    // SEQ is checked against the bounds of BCHARs, and the slot itself may be empty. Either case
    // leaves `member` empty, as does a missing director.
    auto member = bm && SEQ >= 0 && SEQ < static_cast<int>(bm->BCHARs.size()) && bm->BCHARs[SEQ]
                      ? bm->BCHARs[SEQ]->GetComponent<Status>()
                      : Ref<Status>{};
    if (record && member && member->charaData) {
        // These point into the record's own vector, so itemDatas must not grow or shrink until the
        // loop below has finished.
        std::vector<const ITEM::ItemData*> owned;
        for (const auto& item : record->itemDatas)
            if (item.AMOUNT >= 1) owned.push_back(&item);
        // Ascending by TOTALMAG, with ties kept in record order: 30, 10, 10 becomes the two 10s as
        // they were stored, then 30.
        std::stable_sort(owned.begin(), owned.end(),
                         [](const auto* a, const auto* b) { return a->TOTALMAG < b->TOTALMAG; });
        const bool stage2 = bm->TR_ALTANATION2_FLG && !bm->TR_ALTANATION3_FLG;
        for (const ITEM::ItemData* item : owned) {
            if (!Listed(*item, *bm, member->charaData->ID)) continue;
            auto go = Instantiate(Template(ItemButtonUseManager::kTemplateName),
                                  ItemContent ? ItemContent->transform() : transform());
            auto entry = ComponentOf<ItemButtonUseManager>(go);
            if (!entry) continue;
            entry->Storage = GetComponent<ItemStorageManager>();
            entry->BFLG = true;
            entry->ABIFLG = true;
            entry->SetData(item->UID);
            // Placed before it joins Items, because Items.back() has to be the previous entry;
            // pushed first, it would be measured against itself.
            PlaceBattleEntry(*entry);
            // During this stage the other abilities stay visible but dimmed, and their buttons
            // take no taps.
            if (stage2 && item->SOULABILITY.ESOULABITYPE != ABI::ALTANATE) {
                LongLived::SetGroupAlpha(go, 0.2f);
                if (auto b = go->GetComponent<Button>()) b->interactable = false;
            }
            Items.push_back(go);
        }
    }
    // Outside the block above, so a missing member or record also clears the selection and shows
    // "NO DATA".
    SelectFirstBattleEntry();
}

void ItemStorageManager::PlaceBattleEntry(ItemButtonUseManager& entry) {
    // Positions are entry centres, so half the height is taken off to hold the top at 32: height
    // 64 gives y 0, height 100 gives y -18. With a last entry at y 0 and height 64, a new one of
    // height 100 lands at 0 - 32 - 12 - 50 = -94.
    float y = 32 - entry.EntryHeight() / 2;  // the list's top where a one-row entry's top is
    if (!Items.empty() && Items.back())
        if (auto last = Items.back()->GetComponent<ItemButtonUseManager>())
            y = last->transform()->localPosition.y - last->EntryHeight() / 2 - 12 - entry.EntryHeight() / 2;
    entry.transform()->localPosition = {0, y, 0};
}

Ref<ItemButtonUseManager> ItemStorageManager::SelectFirstBattleEntry() {
    if (textNODATA) textNODATA->SetActive(Items.empty());
    if (Items.empty()) {
        // Drops the item chosen in an earlier list, so nothing stays selected behind an empty one.
        SELECTITEM.reset();
        return {};
    }
    // Relies on each element of Items carrying an ItemButtonUseManager; TouchUSE_ABI skips objects
    // without one before adding them.
    auto first = Items.front()->GetComponent<ItemButtonUseManager>();
    SetDetails(first->Item_, false, Items.front());
    // The battle path of SetDetails sets only SELECTEDBUTTON, so this second reference is set
    // here.
    SelectiveButton = Items.front();
    return first;
}

void ItemStorageManager::SetDetails(const ITEM::ItemData& item, bool enhance, Ref<GameObject> entry) {
    // The field screens share this entry point and branch off here; below this line `enhance` has
    // no effect.
    if (FIELD) return SetDetailsOwned(item, enhance, entry);
    SELECTEDBUTTON = entry;
    // A copy, so later changes to the record, such as a new amount, don't reach SELECTITEM by
    // themselves.
    SELECTITEM = item;
    for (const auto& go : Items) {
        auto e = ComponentOf<ItemButtonUseManager>(go);
        if (!e) continue;
        // The highlight follows the UID, not `entry`, and every other entry is switched off in the
        // same pass, which keeps the marks in step with SELECTITEM.
        const bool selected = e->UID == item.UID;
        if (e->UiSELECT) e->UiSELECT->SetActive(selected);
        e->Select = selected;
        if (selected)
            e->SelectOn();
        else
            e->SelectOff();
    }
    if (DESCRIPTION) {
        auto gm = Shell();
        DESCRIPTION->text = gm ? gm->ConvT_ItemDescA(item.ITEMID) : std::string();
        // An item without a description shows its name instead, and without the shell the name
        // stored in the item itself.
        if (DESCRIPTION->text.empty()) DESCRIPTION->text = gm ? gm->ConvT_ItemName(item.ITEMID) : item.NAME;
    }
}

// Builds the window and hands its parts to the storage component, whose methods reach them through
// those fields. The soul-bit title, the description and the error line start at alpha 0, so they
// stay invisible until their canvas groups are raised.
Ref<GameObject> MakeBattleStorage() {
    using UiKit::Box;
    using UiKit::Label;
    auto root = ObjectBuilder::With<RectTransform>("Canvas_BattleStorage");
    UiKit::SetSize(root, {10, 10});
    root.Add<CanvasGroup>();
    Ref<ItemStorageManager> storage = root.Add<ItemStorageManager>();

    // The plate lies left of the window's anchor, over the lower half of the battle scene and clear of the
    // card's ITEM, ABI and deck column: the list down its left half, the description and the close button in
    // its right half.
    constexpr Vector3 kPlateAt{-350, -20, 0};
    // Around kPlateAt this spans x -650 to -50 and y -330 to 290. The description, 260 wide at x
    // -195, covers -325 to -65 and so stays in the right half.
    constexpr Vector2 kPlate{600, 620};
    auto plate = Box(root, "UiABIWINDOW", kPlateAt, kPlate);
    plate.Add<Image>()->color = Palette::COLROR_DB;
    plate.Add<CanvasGroup>();
    storage->UiABIWINDOW = plate.object();

    auto title = Box(root, "Title", {-330, 240, 0}, {600, 64});
    title.Add<CanvasGroup>();
    Label(title, "Text", "ABILITY", {0, 0, 0}, {600, 64}, 54, TextAnchor::MiddleLeft, Palette::COLROR_Y);
    storage->Title = title.object();
    auto choice = Box(root, "TilteSELECTSB", {-330, 280, 0}, {620, 80});
    choice.Add<CanvasGroup>()->alpha = 0;
    auto choiceText = Label(choice, "Text", "", {0, 0, 0}, {620, 80}, 28, TextAnchor::MiddleLeft, Palette::COLROR_Y);
    // Longer choice texts shrink to fit the box, from size 28 down to 16 at the smallest.
    choiceText->resizeTextForBestFit = true;
    choiceText->resizeTextMinSize = 16;
    choiceText->resizeTextMaxSize = 28;
    storage->TilteSELECTSB = choice.object();

    // The list lies on the plate, so that a soul-bit choice hides it with the plate.
    storage->ItemContent = Box(plate, "ItemContent", {-140, 180, 0}, {300, 400}).object();
    // A child of the root, unlike the list, so fading the plate doesn't hide it;
    // SelectFirstBattleEntry switches it on and off.
    storage->textNODATA =
        Label(root, "textNODATA", "NO DATA", {-470, 100, 0}, {300, 60}, 28, TextAnchor::MiddleCenter, Palette::COLROR_B)
            ->gameObject();
    storage->textNODATA->SetActive(false);

    auto description = Box(root, "UiBATTLE_DESCRIPTION", {-195, 40, 0}, {260, 300});
    description.Add<Image>()->color = Palette::COLROR_DB;
    description.Add<CanvasGroup>()->alpha = 0;
    storage->UiBATTLE_DESCRIPTION = description.object();
    storage->DESCRIPTION =
        Label(description, "DESCRIPTION", "", {0, 0, 0}, {240, 280}, 29, TextAnchor::UpperLeft, Color::white());

    storage->UiERROR =
        Label(root, "UiERROR", "", {-339, 283, 0}, {600, 40}, 22, TextAnchor::MiddleLeft, Palette::COLROR_ALERT);
    storage->UiERROR->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;

    auto close = Box(root, "UiTOUCHCLOSE", {-195, -280, 0}, {200, 64});
    close.Add<Image>()->color = Palette::COLROR_B;
    // The handler keeps its own copy of the reference and tests it at tap time, in case the
    // component is gone by then.
    close.Add<Button>()->onClick.AddListener([storage] {
        if (storage) storage->TouchCloseBattleStorage();
    });
    Label(close, "Text", "CLOSE", {0, 0, 0}, {200, 64}, 30, TextAnchor::MiddleCenter, Palette::COLROR_Y);
    storage->UiTOUCHCLOSE = close.object();

    // Has the plate's exact place and size, so it covers both the list and the close button. It is
    // fully transparent, and raycastTarget starts false so taps reach what lies under it; switched
    // on, it would catch them instead.
    auto cancel = Box(root, "UiABICLOSEPANEL", kPlateAt, kPlate);
    storage->UiABICLOSEPANEL = cancel.Add<Image>();
    storage->UiABICLOSEPANEL->color = Color(0, 0, 0, 0);
    storage->UiABICLOSEPANEL->raycastTarget = false;
    return root.object();
}

void RegisterBattleStorageTemplate() { Templates::Register("Canvas_BattleStorage", MakeBattleStorage); }
