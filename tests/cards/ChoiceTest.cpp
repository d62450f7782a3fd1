// Items used on single cards of a hand: level changes, a change of kind, the removal of bad-status cards
// and the extra action point, with the sound of each card quieter the more cards change at once.
#include <gtest/gtest.h>

#include "items/ItemStorageManager.h"
#include "items/records/ItemData.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;
using ABI = ITEM::ESOULABITYPE;

// The member is dealt its five cards in deck order, so Card(member, 0) is PUNCH and Card(member,
// 4) is SHOT. ChoiceABIFLG marks a card as waiting for an ability. A test then either calls
// ChoiceEffect with an item or opens the storage window and taps.
class Choice : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        // Each reading of the clock moves it on by a millisecond, so two selections in the same
        // frame still get different times.
        DateTime::SetNowSource([t = DateTime(2026, 1, 1)]() mutable { return t = t.AddMilliseconds(1); });
        member = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
        bm->FirstReciveHand(0.2f, 500);
        // The deal runs over several frames, so the hand is complete only after this.
        engine.RunSeconds(1);
        Bcui(0)->SELECT = 3;
    }
    void TearDown() override {
        // The clock is global, so the lambda must be taken out or later tests would run on its
        // time.
        DateTime::SetNowSource({});
        CardTable::TearDown();
    }
    static ITEM::ItemData Item(ABI kind, int value, K after = K::PUNCH) {
        ITEM::ItemData i;
        i.SOULABILITY.ESOULABITYPE = kind;
        i.SOULABILITY.VALUE = value;
        i.SOULABILITY.CHANGE_AFTER = after;
        return i;
    }
    // A storage window whose card choice is open for `item`.
    Ref<ItemStorageManager> OpenStorage(const ITEM::ItemData& item) {
        auto go = GameObject::Create("ItemStorage");
        auto storage = go->AddComponent<ItemStorageManager>();
        // Tap takes no item, so the window has to hold it; ChoiceEffect is handed one directly.
        storage->SELECTITEM = item;
        storage->ChoiceOpen = true;
        bm->ItemStorage = go;
        return storage;
    }
    Ref<Status> member;
};

// LV adds, LVx multiplies, LVD subtracts and LVDx divides in whole numbers, so 5 / 2 gives 2. A
// divisor of 0 gives level 0 and must not crash. The level has to agree in the card's own field
// and in its Data.
TEST_F(Choice, LevelAbilitiesChangeTheCardsLevel) {
    struct Case {
        ABI kind;
        int value, level, after;
    };
    const Case cases[] = {
        {ABI::LV, 2, 3, 5}, {ABI::LVx, 3, 2, 6}, {ABI::LVD, 1, 3, 2}, {ABI::LVDx, 2, 5, 2}, {ABI::LVDx, 0, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.kind)));
        auto card = Card(member, 0);
        card->OwLv = c.level;
        card->ChoiceABIFLG = c.kind;
        card->ChoiceEffect(1, true, Item(c.kind, c.value));
        EXPECT_EQ(card->OwLv, c.after);
        EXPECT_EQ(card->Data.LV, c.after);
    }
}

TEST_F(Choice, AChangeOfKindDeselectsAndKeepsTheSpeedTypeAndLevel) {
    auto card = Card(member, 1);  // KICK
    card->OwSPTYPE = ESPTYPE::QUICK;
    card->OwLv = 4;
    // Rebuilds the panel after the card's own type and level were set, so they are in force before
    // the change of kind.
    card->SetSoulPanel(false, false, false);
    card->TouchSoulPanel();
    ASSERT_TRUE(card->blnSelect);
    ASSERT_EQ(Bcui(0)->SELECTED, 1);
    card->ChoiceABIFLG = ABI::CHANGE;
    // A selected card has used an action point. The change drops the selection, so the point must
    // be returned, or SELECTED would stay at 1 with no card to show for it.
    card->ChoiceEffect(1, true, Item(ABI::CHANGE, 0, K::SLASH));
    EXPECT_EQ(card->eSPID, K::SLASH);
    EXPECT_FALSE(card->blnSelect);
    EXPECT_EQ(Bcui(0)->SELECTED, 0) << "the action point comes back";
    EXPECT_EQ(card->OwSPTYPE, ESPTYPE::QUICK);
    EXPECT_EQ(card->OwLv, 4);
    const auto& slash = *ShippedCards()->Find(K::SLASH);
    // The own values survive, but the rest of Data must come from the table row of the new kind.
    EXPECT_EQ(card->Data.FORCEENEMYTARGET, slash.FORCEENEMYTARGET);

    // A replacing item halves an ability-value card's value.
    auto target = Card(member, 2);
    target->ChoiceABIFLG = ABI::REPLACE;
    target->ChoiceEffect(1, true, Item(ABI::REPLACE, 0, K::TARGET));
    EXPECT_EQ(target->Data.VALUE, ShippedCards()->Find(K::TARGET)->VALUE / 2);
}

TEST_F(Choice, EachCardsSoundIsQuieterTheMoreCardsChangeAtOnce) {
    for (int i = 0; i < 3; ++i) Card(member, i)->ChoiceABIFLG = ABI::RANGE;
    // Forgets the sounds of the deal, so only those of the choice are counted.
    sound.Clear();
    for (int i = 0; i < 3; ++i) Card(member, i)->ChoiceEffect(3, true, Item(ABI::RANGE, 0));
    const auto plays = sound.PlaysOf("SE/choicesb");
    ASSERT_EQ(plays.size(), 3u);
    // The first argument of ChoiceEffect is the number of cards changed at once, and with three of
    // them each plays at 0.3. The expected value goes through GetVolume, so the test holds at any
    // volume setting.
    for (const auto& p : plays) EXPECT_FLOAT_EQ(p.volume, gm->GetVolume(0.3f));
    EXPECT_TRUE(Card(member, 0)->OWRange);
    EXPECT_TRUE(Card(member, 0)->Data.Range);

    // A kind without an effect on cards changes nothing and stays silent.
    sound.Clear();
    auto card = Card(member, 3);
    card->ChoiceABIFLG = ABI::HEAL_HP;
    card->ChoiceEffect(1, true, Item(ABI::HEAL_HP, 5));
    EXPECT_TRUE(sound.PlaysOf("SE/choicesb").empty());
    EXPECT_EQ(card->OwLv, 1);
}

// One tap lifts both states and uses up the removal, so the card itself survives. Only a card
// without either state is removed.
TEST_F(Choice, ARemovalLiftsPetrifyAndDarknessOrRemovesAPlainCard) {
    OpenStorage(Item(ABI::REMOVE, 0));
    auto stone = Card(member, 0);
    stone->SetPETRO(true);
    stone->SetDARK(true);
    stone->ChoiceABIFLG = ABI::REMOVE;
    stone->Tap();
    EXPECT_FALSE(stone->PETRO_FLG);
    EXPECT_FALSE(stone->DARK_FLG);
    EXPECT_FALSE(stone->blnUsed) << "the card stays in the hand";

    auto plain = Card(member, 1);
    // Selected first, so that the removal also has to clear the selection and bring SELECTED from
    // 1 back to 0.
    plain->TouchSoulPanel();
    plain->ChoiceABIFLG = ABI::REMOVE;
    plain->Tap();
    EXPECT_TRUE(plain->blnUsed);
    EXPECT_FALSE(plain->blnSelect);
    EXPECT_EQ(Bcui(0)->SELECTED, 0);
}

// The limit looks at the member's base points in Status, while the point is added to the battle
// card's SELECT. With a base of 3 that goes from 3 to 4. With a base of 4 it stays at 4, yet the
// traded card is still used up.
TEST_F(Choice, TradingACardForAnActionPointStopsAtFourBasePoints) {
    OpenStorage(Item(ABI::REPLACE_AP, 0));
    member->SELECT = 3;
    auto card = Card(member, 0);
    card->ChoiceABIFLG = ABI::REPLACE_AP;
    card->Tap();
    EXPECT_TRUE(card->blnUsed);
    EXPECT_EQ(Bcui(0)->SELECT, 4);

    member->SELECT = 4;
    auto next = Card(member, 1);
    next->ChoiceABIFLG = ABI::REPLACE_AP;
    next->Tap();
    EXPECT_TRUE(next->blnUsed);
    EXPECT_EQ(Bcui(0)->SELECT, 4) << "no point beyond four base points";

    // A card with nothing pending only closes the choice.
    auto idle = Card(member, 2);
    idle->Tap();
    EXPECT_FALSE(idle->blnUsed);
    EXPECT_FALSE(idle->blnSelect);
}

// The value is added to the guard's count, 3 + 2 = 5, and the number shown on the card must
// follow. For the enemy the second argument is false, and the same item leaves its count at 3.
TEST_F(Choice, AReinforcementAddsToAStandingGuardOfThePartyOnly) {
    auto storage = OpenStorage(Item(ABI::REINFORCE, 2));
    storage->SEQ = 0;
    auto card = Card(member, 0);
    card->GURD_COUNT = 3;
    card->ChoiceABIFLG = ABI::REINFORCE;
    card->Tap();
    EXPECT_EQ(card->GURD_COUNT, 5);
    EXPECT_EQ(card->txtLvData->text, "5");
    EXPECT_TRUE(member->REINFORCE);

    auto enemy = AddEnemy(Deck({K::PUNCH}));
    bm->ReciveEnemyHand();
    engine.RunSeconds(1);
    // Without a dealt card the access below would throw, so the test stops here with a clear
    // message.
    ASSERT_FALSE(enemy->SPPREFABs.empty());
    auto enemyCard = Card(enemy, 0);
    enemyCard->GURD_COUNT = 3;
    enemyCard->ChoiceABIFLG = ABI::REINFORCE;
    enemyCard->ChoiceEffect(1, false, Item(ABI::REINFORCE, 2));
    EXPECT_EQ(enemyCard->GURD_COUNT, 3);
}

}  // namespace
