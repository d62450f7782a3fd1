// A new game's town battle with battle items and card abilities in the party's hands, used by taps: the lead's
// storage button opens its battle items (after the page on them), the selected potion's panels go up on the
// party's cards and a tap on the lead's heals it; the antidote takes the poison card out of the hand; the
// ability window changes every PUNCH into a SLASH at once and lets the player pick the card that gets range
// (the back key leaves the pick); and ACTION still commits the turn.
#include <string>

#include <algorithm>

#include "app/BattlePlayer.h"
#include "battle/BcUiManager.h"
#include "cards/SPManager.h"
#include "engine/ui/EventSystem.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/records/ItemObjects.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

class BattleItems : public TownBattle {
protected:
    // The items a play-through would have bought or learned by now, in the save record before the battle.
    void GiveItems() {
        auto factory = LongLived::Factory();
        for (auto [id, count] : {std::pair{6101, 2}, std::pair{6103, 1}, std::pair{4005, 1}, std::pair{4008, 1}}) {
            const ITEM::Item* entry = factory->IOBJ->FindItem(id);
            ASSERT_TRUE(entry) << id;
            MakeItemArgs args;
            args.AMMOUNT = count;
            factory->MakeItem(*entry, args);
        }
        for (auto& c : record->CDats)
            if (c && c->PARTYinFLG && c->PARTYSEQ == 0) lead = c;
        ASSERT_TRUE(lead);
        for (auto& item : record->itemDatas)
            if (item.TYPE == ITEM::EITEMTYPE::SOULFUL && (item.ITEMID == 4005 || item.ITEMID == 4008)) {
                item.LEARNINGID = lead->ID;
                item.UNIONSWITCH = true;
            }
        lead->BS = 2;
        lead->SP = 40;
    }
    int Amount(int id) const {
        int n = 0;
        for (const auto& item : record->itemDatas)
            if (item.ITEMID == id) n += item.AMOUNT;
        return n;
    }
    Ref<ItemStorageManager> Window() const { return ComponentOf<ItemStorageManager>(bm->ItemStorage); }
    Ref<BcUiManager> Card() const { return member->BCUI->GetComponent<BcUiManager>(); }
    // A tap that must land on `target` itself (nothing covers it).
    void TapOn(const Ref<GameObject>& target, const char* what) {
        ASSERT_TRUE(target) << what;
        GameObject* got = game().events().TapObject(*target);
        EXPECT_TRUE(got && (got == target.get() || got->transform()->IsChildOf(target->transform())))
            << what << " took a tap on " << (got ? got->name : std::string("nothing"));
        play().RunSeconds(0.1f);
    }
    // A first tap on a button that shows its page first: the page is closed and the window opens.
    void OpenThroughPage(const Ref<GameObject>& button, const char* what) {
        TapOn(button, what);
        play().RunSeconds(0.3f);
        if (!bm->ItemStorage) {
            ASSERT_TRUE(play().Tap("UiCLOSE")) << "the page on " << what;
            play().RunSeconds(0.3f);
        }
        ASSERT_TRUE(Window() && bm->StorageOpenFLG) << what;
    }
    // The window's entry of a catalogue item.
    Ref<GameObject> EntryOf(int id) const {
        for (const auto& go : Window()->Items)
            if (go->GetComponent<ItemButtonUseManager>()->Item_.ITEMID == id) return go;
        return {};
    }
    std::vector<Ref<SPManager>> Hand() const {
        std::vector<Ref<SPManager>> out;
        for (const auto& go : member->SPPREFABs)
            if (auto sp = ComponentOf<SPManager>(go); sp && sp->eSPID != ESPID::END) out.push_back(sp);
        return out;
    }
    void Turn(Ref<SPManager> sp, ESPID kind) {
        sp->eSPID = kind;
        sp->SetSoulPanel(true, false, false);
    }

    std::shared_ptr<CData> lead;
};

TEST_F(BattleItems, ANewGamesJacketCarriesTheBagsBattlePotionIntoTheBattleAndITEMUsesIt) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;
    // The starting jacket's pockets: two battle items, and ITEM lit.
    EXPECT_EQ(member->charaData->BS, 2);
    EXPECT_EQ(Card()->UiSTORAGECOUNT->text, "2/2");
    const int full = member->charaData->MAXHP + member->charaData->HPX;
    const int hp = member->charaData->HP, potions = Amount(6101);
    ASSERT_GT(potions, 0) << "a new game's bag holds battle potions";

    OpenThroughPage(Card()->UiSTORAGE, "ITEM");
    ASSERT_TRUE(EntryOf(6101)) << "the battle potion is listed";
    if (!EntryOf(6101)->GetComponent<ItemButtonUseManager>()->Select) TapOn(EntryOf(6101), "the battle potion");
    TapOn(Card()->UITAPTOUSE_TOUCHPANEL, "the lead's tap-to-use panel");
    play().RunSeconds(1.5f);
    EXPECT_EQ(member->charaData->HP, std::min(full, hp + 60)) << "the potion heals up to 60";
    EXPECT_EQ(Amount(6101), potions - 1);
    EXPECT_EQ(member->charaData->BS, 1);
    EXPECT_EQ(Card()->UiSTORAGECOUNT->text, "1/2");
}

TEST_F(BattleItems, ItemsAndCardAbilitiesAreUsedByTaps) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    GiveItems();
    if (HasFatalFailure()) return;
    StartTownBattle();
    if (HasFatalFailure()) return;
    play().RunSeconds(1.5f);  // the opening banner and the hand settle

    // An enemy's poison sits in the hand, two PUNCH cards wait for the change, and the lead has been hit.
    auto hand = Hand();
    ASSERT_GE(hand.size(), 4u);
    Turn(hand[0], ESPID::PUNCH);
    Turn(hand[1], ESPID::PUNCH);
    Turn(hand[2], ESPID::KICK);
    Turn(hand[3], ESPID::DPOISON);
    const int full = member->charaData->MAXHP + member->charaData->HPX;
    member->charaData->HP = full - 70;
    Card()->HP = member->charaData->HP;

    // The storage button: the battle items, the potion first with its panels on the living members.
    const int potions = Amount(6101), antidotes = Amount(6103);
    OpenThroughPage(Card()->UiSTORAGE, "the storage button");
    ASSERT_TRUE(EntryOf(6101) && EntryOf(6103));
    auto potion = Window()->Items[0]->GetComponent<ItemButtonUseManager>();
    EXPECT_EQ(potion->Item_.ITEMID, 6101) << "the weakest first";
    EXPECT_TRUE(potion->Select);
    EXPECT_TRUE(Card()->UITAPTOUSE_TOUCHPANEL->activeSelf());
    play().RunSeconds(0.3f);
    Shot("battle-items.png");
    EXPECT_EQ(screen_check::Lines(screen_check::Unexplained(screen_check::Faults(), screen_check::KnownFaults())), "")
        << "with the item window open";

    TapOn(Card()->UITAPTOUSE_TOUCHPANEL, "the lead's tap-to-use panel");
    play().RunSeconds(1.5f);
    EXPECT_EQ(member->charaData->HP, full - 10) << "the potion heals 60";
    EXPECT_EQ(Amount(6101), potions - 1);
    EXPECT_EQ(member->charaData->BS, 1);
    EXPECT_FALSE(bm->ItemStorage) << "the window closed";

    // The antidote, selected by a tap: the poison card leaves the hand.
    OpenThroughPage(Card()->UiSTORAGE, "the storage button again");
    TapOn(EntryOf(6103), "the antidote");
    TapOn(Card()->UITAPTOUSE_TOUCHPANEL, "the lead's panel for the antidote");
    play().RunSeconds(1.5f);
    for (const auto& sp : Hand()) EXPECT_NE(sp->eSPID, ESPID::DPOISON);
    EXPECT_EQ(Amount(6103), antidotes - 1);
    EXPECT_EQ(member->charaData->BS, 0);

    // The ability window: the change turns both PUNCH cards into SLASH at once.
    OpenThroughPage(Card()->UiABI, "the ability button");
    auto change = EntryOf(4005);
    ASSERT_TRUE(change && EntryOf(4008));
    if (!change->GetComponent<ItemButtonUseManager>()->Select) TapOn(change, "the change ability");
    TapOn(change, "the selected change ability");
    play().RunSeconds(1);
    EXPECT_EQ(hand[0]->eSPID, ESPID::SLASH);
    EXPECT_EQ(hand[1]->eSPID, ESPID::SLASH);
    EXPECT_EQ(hand[2]->eSPID, ESPID::KICK);
    EXPECT_EQ(member->charaData->SP, 35);
    EXPECT_FALSE(bm->StorageOpenFLG);

    // The range ability: selected, then used; the player picks the KICK card among the marked ones.
    play().RunSeconds(0.5f);
    OpenThroughPage(Card()->UiABI, "the ability button again");
    play().RunSeconds(0.3f);
    Shot("battle-abilities.png");
    EXPECT_EQ(screen_check::Lines(screen_check::Unexplained(screen_check::Faults(), screen_check::KnownFaults())), "")
        << "with the ability window open";
    TapOn(EntryOf(4008), "the range ability");
    TapOn(EntryOf(4008), "the range ability, used");
    ASSERT_TRUE(Window()->ChoiceOpen) << Window()->UiERROR->text;
    EXPECT_EQ(hand[2]->ChoiceABIFLG, ITEM::ESOULABITYPE::RANGE);
    // The back key leaves the pick for the ability list, nothing paid; the ability's next tap picks again.
    play().Back();
    play().RunFrames(2);
    ASSERT_TRUE(Window());
    EXPECT_FALSE(Window()->ChoiceOpen);
    EXPECT_EQ(hand[2]->ChoiceABIFLG, ITEM::ESOULABITYPE::NO);
    EXPECT_EQ(member->charaData->SP, 35);
    TapOn(EntryOf(4008), "the range ability, used again");
    ASSERT_TRUE(Window()->ChoiceOpen);
    play().RunSeconds(0.2f);
    Shot("battle-ability-pick.png");
    TapOn(hand[2]->gameObject(), "the marked KICK card");
    play().RunSeconds(1);
    EXPECT_TRUE(hand[2]->OWRange);
    EXPECT_FALSE(hand[0]->OWRange);
    EXPECT_EQ(member->charaData->SP, 27);
    EXPECT_FALSE(bm->StorageOpenFLG);

    // The battle goes on: a card chosen, ACTION commits.
    play().RunSeconds(1);
    TapOn(hand[2]->gameObject(), "a card for the turn");
    EXPECT_TRUE(hand[2]->blnSelect);
    ASSERT_TRUE(play().Tap("BACTION"));
    play().RunSeconds(0.5f);
    EXPECT_TRUE(bm->ActionStartFLG);
}

}  // namespace
