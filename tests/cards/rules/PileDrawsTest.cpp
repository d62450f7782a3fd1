// Draw counts, reload prompts and pile rebuilds through a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/rules/PileDraws.h"
#include "engine/core/Random.h"

namespace {

// Covers the pile arithmetic of a battle: how many cards a draw takes, when a reload is offered,
// how piles are rebuilt, and which extra cards items and surroundings add. Deck builds both decks
// and piles from a list of kinds. Index 0 of a pile is its top, so cards put on top appear at the
// front and a reload is appended at the back. The rebuilds shuffle, so their tests compare
// contents as permutations and expect no particular order.
std::vector<SPOWData> Deck(std::initializer_list<ESPID> kinds) {
    std::vector<SPOWData> d;
    for (ESPID k : kinds) d.emplace_back(k, 1, ESPTYPE::NORMAL);
    return d;
}

TEST(PileDraws, HowManyCardsADrawTakes) {
    struct Case {
        const char* why;
        // The draw functions run while the table is being built, so a failure shows only the row's
        // text and the two numbers.
        int got, want;
    };
    // A draw is limited by the room in the hand and by the pile: a first hand from 3 cards takes
    // 3, and a refill at 3 of 5 takes 2. The enemy's two counts add up before the limit, so 4 + 4
    // with 2 held is cut to 5 - 2 = 3. In a new wave, 2 held cards that are both bad-status leave
    // all 5 places open.
    const Case cases[] = {
        {"first hand from a short pile", FirstHandDraws(0, 3, 5), 3},
        {"first hand from a full pile", FirstHandDraws(0, 20, 5), 5},
        {"first hand over a hand already held", FirstHandDraws(2, 20, 5), 3},
        {"refill with three cards left", RefillDraws(3, 20, 5, true), 2},
        {"refill of a full hand", RefillDraws(5, 20, 5, true), 0},
        {"refill from an empty pile", RefillDraws(0, 0, 5, true), 0},
        {"a dead member draws nothing", RefillDraws(0, 20, 5, false), 0},
        {"an enemy's turn draw", EnemyDraws(4, 20, 5, 1, 2, true), 1},
        {"an enemy's extra cards", EnemyDraws(0, 20, 5, 1, 2, true), 3},
        {"an enemy never beyond MAXHAND", EnemyDraws(2, 20, 5, 4, 4, true), 3},
        {"a dead enemy", EnemyDraws(0, 20, 5, 1, 0, false), 0},
        {"an enemy's first hand", FirstEnemyHandDraws(0, 20, 1, true), 1},
        {"a new wave fills to MAXHAND", NewWaveEnemyDraws(0, 0, 20, 5), 5},
        {"laid bad-status cards don't count", NewWaveEnemyDraws(2, 2, 20, 5), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(PileDraws, ReloadPrompt) {
    EXPECT_TRUE(PromptAfterFirstHand(4, 0, false, true));
    EXPECT_FALSE(PromptAfterFirstHand(5, 0, false, true)) << "the first hand's limit is the literal four";
    EXPECT_FALSE(PromptAfterFirstHand(2, 1, false, true));
    EXPECT_FALSE(PromptAfterFirstHand(2, 0, true, true)) << "a reload is already pending";
    EXPECT_FALSE(PromptAfterFirstHand(2, 0, false, false));
    // The refill takes its limit as the third argument: under 5, four cards prompt and five do
    // not.
    EXPECT_TRUE(PromptAfterRefill(4, 0, 5, false, true));
    EXPECT_FALSE(PromptAfterRefill(5, 0, 5, false, true));
}

TEST(PileDraws, EnemyPileRebuild) {
    // Low means fewer cards than the draw needs. 3 for a draw of 4 is low, while 1 for a draw of 1
    // is just enough.
    EXPECT_TRUE(EnemyPileRunsLow(0, 1));
    EXPECT_TRUE(EnemyPileRunsLow(3, 4));
    EXPECT_FALSE(EnemyPileRunsLow(1, 1));
    // A fixed seed makes the shuffle repeatable from run to run.
    Random::InitState(7);
    auto deck = Deck({ESPID::PUNCH, ESPID::KICK, ESPID::SLASH, ESPID::SHOT});
    std::vector<SPOWData> pile = Deck({ESPID::HEAT, ESPID::HEAT, ESPID::HEAT});
    RebuildEnemyPile(deck, pile);
    // Must stop on a wrong size: is_permutation below takes only the start of the deck, and a
    // longer pile would make it read past the deck's end.
    ASSERT_EQ(pile.size(), 4u) << "what was left is thrown away";
    EXPECT_TRUE(std::is_permutation(pile.begin(), pile.end(), deck.begin()));
}

TEST(PileDraws, OwnReloadGoesUnderTheCardsLeft) {
    Random::InitState(3);
    auto deck = Deck({ESPID::PUNCH, ESPID::KICK, ESPID::SLASH, ESPID::SHOT, ESPID::THRUST});
    // ReloadUnderPile shuffles the deck itself, so the old order is kept here to show later that
    // no card was lost or added.
    const auto before = deck;
    auto pile = Deck({ESPID::HEAT, ESPID::ICE});
    ReloadUnderPile(deck, pile);
    ASSERT_EQ(pile.size(), 7u);
    EXPECT_EQ(pile[0].ESPID, ESPID::HEAT);
    EXPECT_EQ(pile[1].ESPID, ESPID::ICE);
    // The pile's tail is compared with the deck as it stands after the call, which works only
    // because both received the same shuffled order.
    EXPECT_TRUE(std::equal(deck.begin(), deck.end(), pile.begin() + 2)) << "the deck's new order follows";
    EXPECT_TRUE(std::is_permutation(deck.begin(), deck.end(), before.begin()));

    std::vector<SPOWData> empty;
    std::vector<SPOWData> none;
    ReloadUnderPile(none, empty);
    EXPECT_TRUE(empty.empty()) << "an empty deck appends nothing";
}

TEST(PileDraws, PassiveAwakeCardsLieOnTop) {
    ITEM::ItemData item;
    item.TYPE = ITEM::EITEMTYPE::SOULFUL;
    item.SOULABILITY.ESOULABITYPE = ITEM::ESOULABITYPE::PASSIVE_AWAKE;
    item.UNIONSWITCH = true;
    item.LEARNINGID = 3;
    ITEM::SPItemData a, b;
    a.ESPID = ESPID::CHARGE;
    a.LV = 2;
    b.ESPID = ESPID::TARGET;
    b.ETARGETTYPE = ETARGETTYPE::SELF;
    item.SPDATAs = {a, b};
    // Each of the two copies breaks one condition: the first has its switch off, the second
    // belongs to wearer 6 instead of 3.
    auto switchedOff = item;
    switchedOff.UNIONSWITCH = false;
    auto otherWearer = item;
    otherWearer.LEARNINGID = 6;

    auto pile = Deck({ESPID::PUNCH});
    // All three items carry two cards. Only the switched-on item of wearer 3 counts, so the pile
    // grows from 1 to 3 and not to 7.
    PutPassiveAwakeCards({item, switchedOff, otherWearer}, 3, pile);
    ASSERT_EQ(pile.size(), 3u);
    EXPECT_EQ(pile[0].ESPID, ESPID::TARGET) << "the item's last card is drawn first";
    EXPECT_EQ(pile[0].ETARGETTYPE, ETARGETTYPE::SELF);
    EXPECT_TRUE(pile[0].ABIFLG);
    EXPECT_EQ(pile[1].ESPID, ESPID::CHARGE);
    EXPECT_EQ(pile[1].LV, 2);
    EXPECT_EQ(pile[1].VALUE, 0);
    EXPECT_EQ(pile[2].ESPID, ESPID::PUNCH);
}

TEST(PileDraws, EnvironmentCards) {
    struct Case {
        int adddebuff;
        ESPID kind;
        EnvironmentEffect effect;
        const char* banner;
        bool lookedUp;
    };
    // Effect and banner are independent: 501 has a banner but no effect. The lookup flag also
    // varies by row, so it cannot be derived from the effect.
    const Case cases[] = {
        {500, ESPID::DPOISON, EnvironmentEffect::Poison, "しょうきでどく！", false},
        {501, ESPID::DSLIP, EnvironmentEffect::None, "あしもとがぬれている！", true},
        {502, ESPID::DYAKEDO, EnvironmentEffect::Burn, "ねっきでやけど！", false},
        {503, ESPID::DTOKETSU, EnvironmentEffect::Freeze, "れいきでとうけつ！", false},
        {504, ESPID::DKANDEN, EnvironmentEffect::Shock, "きんぞくせいのギアでかんでん！", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adddebuff);
        auto card = EnvironmentCardOf(c.adddebuff);
        // The result may be empty, as for 505 below, so the test has to stop before reading
        // through it.
        ASSERT_TRUE(card);
        EXPECT_EQ(card->kind, c.kind);
        EXPECT_EQ(card->effect, c.effect);
        EXPECT_EQ(card->banner, c.banner);
        EXPECT_EQ(card->bannerLookedUp, c.lookedUp);
    }
    EXPECT_FALSE(EnvironmentCardOf(505));
    // Both numbers have to match: changing either 504 or 2007 ends the exemption.
    EXPECT_TRUE(EnvironmentSpares(504, 2007));
    EXPECT_FALSE(EnvironmentSpares(502, 2007));
    EXPECT_FALSE(EnvironmentSpares(504, 2008));
    // The tutorial card for 502 has the same kind as that code's row in the table.
    const SPOWData t = MakeTutorialTMPDeck(502, 0);
    EXPECT_EQ(t.ESPID, ESPID::DYAKEDO);
    EXPECT_EQ(t.LV, 1);
    EXPECT_FALSE(t.ABIFLG);
}

}  // namespace
