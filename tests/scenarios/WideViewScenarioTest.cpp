// The equipment and status wide view on the real game, by taps: a member's weapon slot lists the weapons
// (worn first), a first tap shows an item's details and soul bits, a second equips it and the member's
// stats, deck and card follow; the remove entry empties the slot; the vessel's core slot the same way; the
// back key closes the view. The view is looked at at 540x1000: every shown text fits its plate.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "items/EnhanceManager.h"
#include "items/ItemButtonManager.h"
#include "items/ItemManager.h"
#include "items/records/ItemObjects.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/UcUiManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {
using M = MAIN::EquipMenu;

// Further down the attack total rises by 6 when this replaces the starting sword and ends 8 below
// the first total once the slot is empty: the old sword gave 8, and 14 - 8 = 6.
constexpr int kLongSword = 1002;  // ATK 14, DEF 2; SLASH x4 and CHARGE
constexpr int kSoulBit = 7101;
constexpr int kAttackCore = 6802;  // an enhance item: ATK +1

// Each test calls EnterPlay first, since gm, mm, record and view are empty until it fills them.
// The helpers that use ASSERT macros return void because those macros need it, so what they find
// is left in members.
class WideView : public Scenario {
protected:
    // A new game's template entered as a saved play-through (so the opening scene hands straight back to the
    // map), carrying a long sword and a second soul bit besides the starting gear.
    void EnterPlay() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        mm = LongLived::Menu();
        record = gm->Record();
        ASSERT_TRUE(play().Tap("UiStartButton"));
        record->ITEM_INIT = true;
        auto factory = LongLived::Factory();
        std::vector<std::shared_ptr<CData>> party;
        // Only characters flagged as being in the party are handed to MakeDefaultEquip, so the
        // extra items made below stay unworn in the owned list.
        for (const auto& c : record->CDats)
            if (c->PARTYinFLG) party.push_back(c);
        factory->MakeDefaultEquip(party);
        factory->MakeItem(*factory->IOBJ->FindItem(kLongSword));
        factory->MakeItem(*factory->IOBJ->FindItem(kSoulBit));
        // Two are made so that the enhancement test can tell using one up (2 - 1 = 1 left) from
        // losing the whole stack.
        MakeItemArgs two;
        two.AMMOUNT = 2;
        factory->MakeItem(*factory->IOBJ->FindItem(kAttackCore), two);
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(1.5f);
        // If a battle director is alive after entering, its Terminate coroutine is run to bring
        // play back to the map. Without a director the block is skipped.
        if (Ref<BattleManager> opening = LongLived::Director()) {
            opening->StartCoroutine(opening->Terminate(0, false));
            play().RunSeconds(1.5f);
        }
        // Confirms that the three member cards exist before a test taps their buttons or indexes
        // the first card.
        ASSERT_EQ(mm->McUiPrefabs.size(), 3u);
        play().RunSeconds(1.0f);
        view = ComponentOf<StatusWideViewManager>(mm->StatusWideView);
        ASSERT_TRUE(view);
    }
    // Sends the tap to the object itself instead of looking it up by name, which suits list
    // entries. One frame runs so that the tap's effects can be read by the caller.
    void Tap(const Ref<GameObject>& g) {
        ASSERT_TRUE(g);
        game().events().TapObject(*g);
        play().RunFrames(1);
    }
    // Gives the entry by its place in the shown list, or an empty Ref past the end. Tests check
    // the list's size before they read through the result.
    Ref<ItemButtonManager> Entry(size_t i) {
        return i < view->Items.size() ? ComponentOf<ItemButtonManager>(view->Items[i]) : Ref<ItemButtonManager>();
    }
    // Searches the list as it stands now, so call it again after the view has refilled its
    // entries. The remove entry carries UID -1 and is found the same way.
    Ref<ItemButtonManager> EntryOf(std::int64_t uid) {
        for (const Ref<GameObject>& g : view->Items)
            if (Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(g); e && e->UID == uid) return e;
        return {};
    }
    // An item counts as worn when its EQUIPID is not 0. The flag separates two items with the same
    // ITEMID, such as the starting soul bit and the spare one; 0 means that none matched.
    std::int64_t OwnedUid(int itemId, bool worn) const {
        for (const auto& d : record->itemDatas)
            if (d.ITEMID == itemId && (d.EQUIPID != 0) == worn) return d.UID;
        return 0;
    }
    // Every shown text of the view inside its rectangle.
    void ExpectTextsFit() {
        for (const Ref<Text>& t : mm->StatusWideView->GetComponentsInChildren<Text>()) {
            if (t->enabled() && !t->text.empty()) {
                EXPECT_FALSE(t->isTruncated()) << t->gameObject()->name << ": " << t->text;
            }
        }
    }
    // The picture must be written to the save directory or the test fails. If SV_SCREENSHOT_DIR is
    // set, a second copy goes there, and its result is not checked.
    void Screenshot(const std::string& name) {
        std::string why;
        EXPECT_TRUE(play().Screenshot((saveDir() / name).string(), why)) << why;
        if (const char* keep = std::getenv("SV_SCREENSHOT_DIR")) play().Screenshot(std::string(keep) + "/" + name, why);
    }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    // Borrowed from the GameManager, not owned; it is the live record, so tests see changes made
    // by taps without fetching it again.
    SoulData* record = nullptr;
    Ref<StatusWideViewManager> view;
};

// Follows one weapon slot through worn, swapped and emptied, then one vessel slot, in a single
// session. Each stage starts from the state that the stage before left, so the order of the blocks
// matters.
TEST_F(WideView, AWeaponAndACoreAreChangedAndRemovedByTaps) {
    options.width = 540;
    options.height = 1000;
    EnterPlay();
    auto lead = record->FindChara(8);
    ASSERT_TRUE(lead);
    // Both UIDs are taken before any tap, because the swap exchanges which of the two swords is
    // worn and later lookups by item and worn state would give other results.
    const std::int64_t sword = OwnedUid(kLongSword, false), worn = lead->WEAPON_M.UID;
    ASSERT_NE(sword, 0);
    ASSERT_NE(worn, 0);
    // Base and extra parts are added together because the card shows their sum. These totals
    // include the starting sword, and all later stat checks are offsets from them.
    const int atk = lead->ATK + lead->ATKX, def = lead->DEF + lead->DEFX;
    const size_t deck = lead->DECKs.size();

    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.6f);
    ASSERT_TRUE(play().Tap("B_WEAPON_M"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(mm->EquipOpen);
    EXPECT_EQ(view->MENU, M::MW);
    // The exact comparison holds only once the view has finished sliding in, so the 0.3 s run
    // above must cover the whole slide.
    EXPECT_FLOAT_EQ(mm->StatusWideView->transform()->localPosition.x, StatusWideViewManager::kOpenX);
    // The worn sword first, the remove entry, then the unworn long sword.
    ASSERT_EQ(view->Items.size(), 3u);
    EXPECT_EQ(Entry(0)->UID, worn);
    // The remove entry is a list entry like the others, so it also takes one tap to select and a
    // second to act.
    EXPECT_EQ(Entry(1)->UID, -1);
    EXPECT_EQ(Entry(2)->UID, sword);
    EXPECT_TRUE(Entry(0)->Select) << "the slot's item is selected";
    EXPECT_EQ(view->txtName->text, gm->ConvT_ItemName(1001));
    ExpectTextsFit();
    Screenshot("wideview-weapons.png");

    Tap(view->Items[2]);
    play().RunFrames(2);
    EXPECT_TRUE(Entry(2)->Select);
    EXPECT_EQ(view->txtName->text, gm->ConvT_ItemName(kLongSword));
    EXPECT_EQ(view->SPprefabs.size(), 5u) << "four slashes and a charge";
    EXPECT_EQ(view->SBDiscription->text, gm->ConvT_WORD("ソウルビット:"));
    ExpectTextsFit();
    Screenshot("wideview-details.png");

    // The entry is already selected by the first tap, which is what makes this one equip it.
    Tap(view->Items[2]);
    play().RunSeconds(0.3f);
    EXPECT_EQ(lead->WEAPON_M.UID, sword);
    // A worn item's EQUIPID holds the wearer's character id, here 8, and goes back to 0 when taken
    // off. The member's slot and the owned list must both change.
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, sword)->EQUIPID, 8);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, worn)->EQUIPID, 0);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, worn)->EXP, 100);
    // The long sword adds 14 where the old one added 8, so the total moves by 6. Defence moves by
    // the full 2, as the old sword gave none.
    EXPECT_EQ(lead->ATK + lead->ATKX, atk + 6);
    EXPECT_EQ(lead->DEF + lead->DEFX, def + 2);
    EXPECT_EQ(lead->DECKs.size(), deck + 1);
    // The same card object is kept and read again after the removal, which shows that the card is
    // updated in place.
    auto card = ComponentOf<McUiManager>(mm->McUiPrefabs[0]);
    EXPECT_EQ(card->UiATK->text, std::to_string(atk + 6));
    EXPECT_EQ(ComponentOf<ItemButtonManager>(card->B_WEAPON_M)->UID, sword);
    ASSERT_TRUE(mm->EquipOpen) << "the view reopens on the same slot";
    ASSERT_EQ(view->Items.size(), 3u);
    EXPECT_EQ(Entry(0)->UID, sword) << "the newly worn weapon heads the list";
    EXPECT_TRUE(Entry(0)->Select);

    // Found by UID and not by index, since the list was filled again when the view reopened.
    Ref<ItemButtonManager> remove = EntryOf(-1);
    ASSERT_TRUE(remove);
    Tap(remove->gameObject());
    EXPECT_TRUE(remove->Select);
    EXPECT_TRUE(view->txtName->text.empty()) << "the details clear";
    Tap(remove->gameObject());
    play().RunSeconds(0.3f);
    EXPECT_EQ(lead->WEAPON_M.UID, 0);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, sword)->EQUIPID, 0);
    EXPECT_EQ(ComponentOf<ItemButtonManager>(card->B_WEAPON_M)->UID, 0);
    // From atk + 6, taking off the long sword's 14 leaves atk - 8, the total with no weapon at
    // all.
    EXPECT_EQ(lead->ATK + lead->ATKX, atk - 8);

    // The vessel's first core: a tap on its button closes the open list, the next opens the core list.
    ASSERT_TRUE(play().Tap("B_SOULBIT1"));
    play().RunSeconds(0.3f);
    EXPECT_FALSE(mm->EquipOpen);
    ASSERT_TRUE(play().Tap("B_SOULBIT1"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(mm->EquipOpen);
    EXPECT_EQ(view->SEQ, 4);
    // The worn core comes from the record's slot and the spare from the owned list; both are soul
    // bits, so only the UIDs tell which one is in the slot after the change.
    const std::int64_t core = record->SOULBIT1.UID, spare = OwnedUid(kSoulBit, false);
    ASSERT_NE(spare, 0);
    Ref<ItemButtonManager> other = EntryOf(spare);
    ASSERT_TRUE(other);
    EXPECT_TRUE(EntryOf(core)->Select);
    ExpectTextsFit();
    // Two taps on the same entry, one to select and one to wear it, as in the weapon list.
    Tap(other->gameObject());
    Tap(other->gameObject());
    play().RunSeconds(0.3f);
    EXPECT_EQ(record->SOULBIT1.UID, spare);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, core)->EQUIPID, 0);
    // The list is closed by now, so the result is read from the record and from the vessel panel's
    // own button.
    EXPECT_EQ(ComponentOf<ItemButtonManager>(ComponentOf<UcUiManager>(mm->UcUi)->B_SOULBIT1)->UID, spare);
    EXPECT_FALSE(mm->EquipOpen) << "a vessel change returns to the party view";

    // The back key closes an open list.
    ASSERT_TRUE(play().Tap("B_ARMOR_A"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(mm->EquipOpen);
    play().Back();
    play().RunSeconds(0.3f);
    EXPECT_FALSE(mm->EquipOpen);
    EXPECT_FLOAT_EQ(mm->StatusWideView->transform()->localPosition.x, StatusWideViewManager::kClosedX);
}

// Covers two modes of the same view: the ability list, then the status sheet opened from it
// without closing the view in between.
TEST_F(WideView, TheAbilityListShowsItsSlotGaugeAndTheStatusSlotTheSheetAndDeck) {
    options.width = 540;
    options.height = 1000;
    EnterPlay();
    auto lead = record->FindChara(8);
    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.6f);
    ASSERT_TRUE(play().Tap("B_SOULFLOW"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(mm->EquipOpen);
    EXPECT_TRUE(view->UiSLOT->activeSelf());
    // The gauge reads as slots in use, a slash, then the member's ABI_SLOT. Both halves are worked
    // out from live values, so the check does not depend on the starting abilities.
    EXPECT_EQ(view->UiSLOTDATA->text, std::to_string(view->GetEquipSlot(8)) + "/" + std::to_string(lead->ABI_SLOT));
    // The entries must all have been learned by character 8; another member's abilities do not
    // belong in this list.
    for (const Ref<GameObject>& g : view->Items) EXPECT_EQ(ComponentOf<ItemButtonManager>(g)->Item.LEARNINGID, 8);
    ExpectTextsFit();
    Screenshot("wideview-abilities.png");

    ASSERT_TRUE(play().Tap("UiSTATUSBUTTON"));
    play().RunSeconds(0.3f);
    EXPECT_EQ(view->MENU, M::STATUS);
    EXPECT_TRUE(view->PanelStatus->activeSelf());
    EXPECT_FALSE(view->B_SORTKEY->activeSelf());
    // SPprefabs holds the previews of an item's soul bits in the lists and those of the whole deck
    // here, so the count must follow the mode.
    EXPECT_EQ(view->SPprefabs.size(), lead->DECKs.size()) << "one preview a deck entry";
    ExpectTextsFit();
    Screenshot("wideview-status.png");
}
// Goes from the weapon's core button to the list of enhance items, through the confirm dialog and
// back to the weapon, then checks every place where the enhancement must show.
TEST_F(WideView, AnEnhancementFillsTheWornWeaponsCoreThroughTheDialog) {
    EnterPlay();
    auto lead = record->FindChara(8);
    const std::int64_t sword = lead->WEAPON_M.UID;
    const int atk = lead->ATK + lead->ATKX;
    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.6f);
    ASSERT_TRUE(play().Tap("B_WEAPON_M"));
    play().RunSeconds(0.3f);
    // UiENHANCE has one child for each enhancement slot of the shown weapon, so child 0 is the
    // only one to tap here.
    ASSERT_EQ(view->UiENHANCE->transform()->childCount(), 1) << "the short sword has one slot";
    Tap(Ref<GameObject>(view->UiENHANCE->transform()->GetChild(0)->gameObject()));
    play().RunFrames(2);
    ASSERT_TRUE(view->EnhanceViewFlg);
    // The weapon's UID is kept while the list shows enhance items; afterwards the view must select
    // that weapon again.
    EXPECT_EQ(view->ENHANCE_BKUID, sword);
    // Two cores are owned but they form one stack, so the list has a single entry.
    ASSERT_EQ(view->Items.size(), 1u) << "the one enhance item";
    // The entry is already selected when the list opens, so the single tap below is enough to
    // bring up the question.
    EXPECT_EQ(view->SELECTITEM->ITEMID, kAttackCore);
    Tap(view->Items[0]);
    ASSERT_TRUE(gm->UiCONFIRM->activeSelf()) << "the question";
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(0.8f);
    EXPECT_FALSE(view->EnhanceViewFlg);
    EXPECT_FALSE(gm->UiCONFIRM->activeSelf());
    const ITEM::ItemData* owned = ITEM::FindByUID(record->itemDatas, sword);
    ASSERT_TRUE(owned);
    ASSERT_FALSE(owned->STATUSUPs.empty());
    // The new enhancement is the last in the item's list, and the tapped child 0 is recorded as
    // sequence 1.
    EXPECT_EQ(owned->STATUSUPs.back().ENHANCE_SEQ, 1);
    // The member's slot holds its own copy of the item data beside the owned list. Both need the
    // enhancement, or the stats and the saved item would disagree.
    EXPECT_EQ(lead->WEAPON_M.STATUSUPs.size(), owned->STATUSUPs.size()) << "the worn copy too";
    EXPECT_EQ(lead->ATK + lead->ATKX, atk + 1);
    EXPECT_EQ(ITEM::FindByITEMID(record->itemDatas, kAttackCore)->AMOUNT, 1);
    EXPECT_EQ(view->SELECTUID, sword) << "back on the enhanced weapon";
    // The child is fetched again after the dialog, so the check reads the button that the view
    // shows now.
    Ref<EnhanceManager> core =
        ComponentOf<EnhanceManager>(Ref<GameObject>(view->UiENHANCE->transform()->GetChild(0)->gameObject()));
    ASSERT_TRUE(core);
    EXPECT_TRUE(core->Enhance_Flg);
}

// The two presses differ in length: 0.2 s must stay below the long-press time and 0.7 s must pass
// it. If that time is changed, it has to stay between the two or these waits must move with it.
TEST_F(WideView, ALongPressEquipsAtOnceAndAShortOneOnlySelects) {
    options.width = 540;
    options.height = 1000;
    EnterPlay();
    auto lead = record->FindChara(8);
    const std::int64_t sword = OwnedUid(kLongSword, false), worn = lead->WEAPON_M.UID;
    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.6f);
    ASSERT_TRUE(play().Tap("B_WEAPON_M"));
    play().RunSeconds(0.3f);
    Ref<ItemButtonManager> longSword = EntryOf(sword);
    ASSERT_TRUE(longSword);
    Screenshot("wideview-entries.png");

    // Lifted after 0.2 s: the entry is selected, nothing is worn.
    game().events().PressObject(*longSword->gameObject());
    play().RunSeconds(0.2f);
    game().events().ReleaseObject(*longSword->gameObject());
    // With the 0.2 s before the release, 0.7 s have now passed since the press began, as long as
    // the hold that equips below. Nothing being worn shows that the release stopped the count.
    play().RunSeconds(0.5f);
    EXPECT_TRUE(longSword->Select);
    EXPECT_EQ(lead->WEAPON_M.UID, worn);

    // Held past the long-press time on another entry: it is worn at once, without a second tap.
    Ref<ItemButtonManager> remove = EntryOf(-1);
    ASSERT_TRUE(remove);
    // A selected entry would be equipped by an ordinary second tap, so the long sword must be
    // unselected for the press alone to explain the change.
    Tap(remove->gameObject());  // the long sword's selection moves away
    longSword = EntryOf(sword);
    ASSERT_TRUE(longSword);
    EXPECT_FALSE(longSword->Select);
    // No release follows: the item has to be worn while the press is still held.
    game().events().PressObject(*longSword->gameObject());
    play().RunSeconds(0.7f);
    EXPECT_EQ(lead->WEAPON_M.UID, sword) << "worn by the long press";
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, worn)->EQUIPID, 0);
    play().RunSeconds(0.3f);
}

// One button, LOCK, has two meanings: for gear it flips the item's LOCK flag, for arts it flips
// UNIONSWITCH. Both are tapped twice to see the change and the return.
TEST_F(WideView, TheToggleLocksGearAndSwitchesTheMembersArts) {
    options.width = 540;
    options.height = 1000;
    EnterPlay();
    auto factory = LongLived::Factory();
    MakeItemArgs learned;
    // The arts are made as learned by character 8, which ties them to the member whose slot is
    // opened below.
    learned.learningid = 8;
    factory->MakeItem(*factory->IOBJ->FindItem(5001), learned);
    std::int64_t arts = 0;
    // Both the item id and the learner must match, and if several items do, the last one is taken.
    // 0 is kept as the sign that none was found.
    for (const auto& d : record->itemDatas)
        if (d.ITEMID == 5001 && d.LEARNINGID == 8) arts = d.UID;
    ASSERT_NE(arts, 0);
    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.6f);

    // Gear: the shown long sword locks and unlocks.
    ASSERT_TRUE(play().Tap("B_WEAPON_M"));
    play().RunSeconds(0.3f);
    const std::int64_t sword = OwnedUid(kLongSword, false);
    // The toggle works on the item whose details are shown, so the long sword is selected first;
    // otherwise the worn sword would be the one locked.
    Tap(EntryOf(sword)->gameObject());
    play().RunFrames(2);
    Tap(view->LOCK);
    EXPECT_TRUE(ITEM::FindByUID(record->itemDatas, sword)->LOCK);
    Tap(view->LOCK);
    EXPECT_FALSE(ITEM::FindByUID(record->itemDatas, sword)->LOCK);

    // Arts: the same toggle switches them on and off for the member.
    ASSERT_TRUE(play().Tap("B_UNION"));
    play().RunSeconds(0.3f);
    // The weapon list is still open, and a tap on another slot may only close it. The second tap
    // is made just in that case, so the arts list is open either way.
    if (!mm->EquipOpen) {
        ASSERT_TRUE(play().Tap("B_UNION"));
        play().RunSeconds(0.3f);
    }
    ASSERT_EQ(view->MENU, M::UN);
    Ref<ItemButtonManager> entry = EntryOf(arts);
    ASSERT_TRUE(entry);
    // A tap on an entry that is already selected would act on it, so it is tapped only when it is
    // not selected yet.
    if (!entry->Select) Tap(entry->gameObject());
    play().RunFrames(2);
    // The starting state is read and not assumed; the checks below are all relative to it.
    const bool before = ITEM::FindByUID(record->itemDatas, arts)->UNIONSWITCH;
    Tap(view->LOCK);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, arts)->UNIONSWITCH, !before);
    // Category carries the mark "E:" while the arts are on. If they began switched off, the first
    // tap must show the mark; if on, it must clear it.
    EXPECT_EQ(EntryOf(arts)->Category->text, before ? "" : "E:");
    Screenshot("wideview-arts-toggle.png");
    Tap(view->LOCK);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, arts)->UNIONSWITCH, before);
}
}  // namespace
