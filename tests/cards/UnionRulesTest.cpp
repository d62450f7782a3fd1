// Unions: recipe matching by kind-name prefix with the one-short rule, the arts a selection offers, the art
// that fires at the commit, and the use count with its level table.
#include <gtest/gtest.h>

#include "cards/rules/UnionLevel.h"
#include "cards/rules/UnionRecipe.h"

namespace {

using enum ESPID;

// The second value marks the card as selected. The three remaining flags are set by field name in
// the tests that need them.
UnionPiece Sel(ESPID kind) { return UnionPiece{kind, true, false, false, false}; }
UnionPiece Idle(ESPID kind) { return UnionPiece{kind, false, false, false, false}; }

SoulChain Recipe(std::vector<SoulChainInIDs> from, ESPID to) { return SoulChain{std::move(from), to}; }

// The total is passed in, not summed, so callers must keep it equal to the recipe's counts; the
// one-short rule depends on it. The level starts at 1 whatever EXP is set later.
ITEM::ItemData Art(std::int64_t uid, int learner, float mag, SoulChain recipe, int total) {
    ITEM::ItemData i;
    i.UID = uid;
    i.TYPE = ITEM::EITEMTYPE::UNION;
    i.LEARNINGID = learner;
    i.TOTALMAG = mag;
    i.SOULUNION = std::move(recipe);
    i.SOULUNION_TOTALSB = total;
    i.LV = 1;
    return i;
}

TEST(UnionRecipe, EntriesCountSelectedCardsByKindNamePrefix) {
    UnionPiece dark = Sel(KICK);
    dark.dark = true;
    UnionPiece stone = Sel(KICK);
    stone.petrified = true;
    UnionPiece art = Sel(KICK_SUDE);
    art.unionCard = true;
    struct Case {
        const char* why;
        SoulChain recipe;
        std::vector<UnionPiece> hand;
        bool oneShort;
        bool matched;
        // Indices into the hand, not card kinds. They are also reported when the match fails, for
        // the entries that did find cards.
        std::vector<int> pieces;
    };
    const Case cases[] = {
        {"KICK x2 takes KICK and KICK_SUDE",
         Recipe({{KICK, 2}}, THUNDERKICK),
         {Sel(KICK), Sel(KICK_SUDE)},
         false,
         true,
         {0, 1}},
        {"HEAL takes HEALBLOW and HEALNOSP",
         Recipe({{HEAL, 2}}, WIDEHEAL),
         {Sel(HEALBLOW), Sel(HEALNOSP)},
         false,
         true,
         {0, 1}},
        {"the name must start with the entry", Recipe({{KICK, 1}}, THUNDERKICK), {Sel(THUNDERKICK)}, false, false, {}},
        {"unselected cards never count", Recipe({{KICK, 1}}, THUNDERKICK), {Idle(KICK)}, false, false, {}},
        {"darkened, petrified and union cards never count",
         Recipe({{KICK, 1}}, THUNDERKICK),
         {dark, stone, art},
         false,
         false,
         {}},
        {"at most Count cards per entry",
         Recipe({{PUNCH, 1}}, THUNDERKICK),
         {Sel(PUNCH), Sel(PUNCH)},
         false,
         true,
         {0}},
        {"one card may count for two entries",
         Recipe({{PUNCH, 1}, {PUNCH_SUDE, 1}}, THUNDERKICK),
         {Sel(PUNCH_SUDE)},
         false,
         true,
         {0}},
        {"a missing entry fails", Recipe({{PUNCH, 1}, {KICK, 1}}, THUNDERKICK), {Sel(PUNCH)}, false, false, {0}},
        {"one short: the last entry lacks a card",
         Recipe({{PUNCH, 1}, {KICK, 2}}, THUNDERKICK),
         {Sel(PUNCH), Sel(KICK)},
         true,
         true,
         {0, 1}},
        {"one short helps only the last entry",
         Recipe({{KICK, 2}, {PUNCH, 1}}, THUNDERKICK),
         {Sel(PUNCH), Sel(KICK)},
         true,
         false,
         {0, 1}},
        {"an empty recipe never matches", Recipe({}, THUNDERKICK), {Sel(PUNCH)}, false, false, {}},
    };
    // Pieces come out in hand order and without repeats. For KICK x2 then PUNCH with the hand
    // PUNCH, KICK, the entries find index 1 before 0, yet the result is {0, 1}; a card that serves
    // two entries is listed once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const UnionMatch m = MatchUnionRecipe(c.recipe, c.hand, c.oneShort);
        EXPECT_EQ(m.matched, c.matched);
        EXPECT_EQ(m.pieces, c.pieces);
    }
    // The rule needs both the member's switch and a recipe of at least three cards, so a two-card
    // art cannot be fired with a single card.
    EXPECT_TRUE(UnionOneShort(true, 3));
    EXPECT_FALSE(UnionOneShort(true, 2));
    EXPECT_FALSE(UnionOneShort(false, 5));
}

TEST(UnionRecipe, CandidatesAreTheMembersMatchingArtsByPowerEachKindOnce) {
    std::vector<ITEM::ItemData> items = {
        Art(1, 1, 1.0f, Recipe({{PUNCH, 1}}, THUNDERKICK), 1),
        Art(2, 1, 3.0f, Recipe({{PUNCH, 1}, {KICK, 1}}, EARTHKICK), 2),
        Art(3, 2, 9.0f, Recipe({{PUNCH, 1}}, HYPERSLASH), 1),  // learned by someone else
        Art(4, 1, 2.0f, Recipe({{KICK, 1}}, THUNDERKICK), 1),  // the same kind again
        Art(5, 1, 5.0f, Recipe({{PUNCH, 1}}, POWERSLASH), 1),
        Art(6, 1, 4.0f, Recipe({{PUNCH, 1}}, BLOADSLASH), 1),
    };
    // This art and the next are stronger than both expected candidates, so if either filter
    // failed, the wrong kind would show up at the front of the list.
    items[4].UNIONSWITCH = false;             // switched off
    items[5].TYPE = ITEM::EITEMTYPE::WEAPON;  // not an art
    const std::vector<UnionPiece> hand = {Sel(PUNCH), Sel(KICK), Idle(SLASH)};
    // EARTHKICK has power 3. THUNDERKICK is listed once for its two arts of power 2 and 1. The
    // result holds kinds only, so the art behind a kind is chosen again when it fires.
    EXPECT_EQ(UnionCandidates(items, 1, hand, false), (std::vector<ESPID>{EARTHKICK, THUNDERKICK}));
    EXPECT_TRUE(UnionCandidates(items, 1, {Idle(PUNCH), Idle(KICK)}, false).empty());

    // The arts master offers a three-card art one card short.
    std::vector<ITEM::ItemData> big = {Art(7, 1, 1.0f, Recipe({{PUNCH, 1}, {KICK, 2}}, EARTHKICK), 3)};
    // The recipe wants two KICKs and the hand has one selected. With a total of 3 and KICK as the
    // last entry, the flag on the next line is enough to turn this into a match.
    EXPECT_TRUE(UnionCandidates(big, 1, hand, false).empty());
    EXPECT_EQ(UnionCandidates(big, 1, hand, true), (std::vector<ESPID>{EARTHKICK}));
}

TEST(UnionRecipe, TheFiringArtIsTheStrongestWithThatResultAndANonEmptyRecipe) {
    std::vector<ITEM::ItemData> items = {
        Art(1, 1, 1.0f, Recipe({{PUNCH, 1}}, EARTHKICK), 1),
        Art(2, 1, 9.0f, Recipe({}, EARTHKICK), 0),  // strongest, but empty: passed over
        Art(3, 1, 5.0f, Recipe({{PUNCH, 1}, {KICK, 2}}, EARTHKICK), 3),
    };
    const std::vector<UnionPiece> hand = {Sel(SLASH), Sel(KICK), Sel(PUNCH)};
    auto fired = FireUnionArt(items, 1, EARTHKICK, hand, true);
    ASSERT_TRUE(fired);
    // This is the index into items, not the UID: index 2 is the art with UID 3. Its power of 5
    // beats the 1 of the first art.
    EXPECT_EQ(fired->item, 2u);
    // KICK sits at index 1 and PUNCH at 2. The unrelated SLASH at index 0 is not consumed.
    EXPECT_EQ(fired->pieces, (std::vector<int>{1, 2}));  // only the cards present are used
    // Member 2 has learned nothing in the list, and on the next line no art gives THUNDERKICK.
    // Both return an empty result.
    EXPECT_FALSE(FireUnionArt(items, 2, EARTHKICK, hand, false));
    EXPECT_FALSE(FireUnionArt(items, 1, THUNDERKICK, hand, false));
}

TEST(UnionLevel, UsesRaiseTheLevelAtTheTableCountsAndStopAt720) {
    struct Case {
        int expBefore;
        bool rose;
        int lvAfter, expAfter;
    };
    // A use adds 1 to EXP, and the level is written only when the new count is exactly one in the
    // table. The row 10 to 11 shows this: LV stays at the 1 it was given and is not worked out
    // again from EXP. At 720 the count stops growing.
    const Case cases[] = {
        {0, false, 1, 1},    {2, true, 2, 3},     {9, true, 3, 10},     {10, false, 1, 11},
        {19, true, 4, 20},   {39, true, 5, 40},   {89, true, 6, 90},    {159, true, 7, 160},
        {239, true, 8, 240}, {399, true, 9, 400}, {719, true, 10, 720}, {720, false, 1, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expBefore);
        // Built afresh for each row, so a level gained in one case cannot carry over into the
        // next.
        std::vector<ITEM::ItemData> items = {Art(9, 1, 1, Recipe({{PUNCH, 1}}, EARTHKICK), 1)};
        items[0].EXP = c.expBefore;
        EXPECT_EQ(CountUnionUse(items, 9, false), c.rose);
        EXPECT_EQ(items[0].LV, c.lvAfter);
        EXPECT_EQ(items[0].EXP, c.expAfter);
    }
    std::vector<ITEM::ItemData> items = {Art(9, 1, 1, Recipe({{PUNCH, 1}}, EARTHKICK), 1)};
    // UID 8 is not in the list. The call reports no rise and leaves the art with UID 9 as it was
    // for the next check.
    EXPECT_FALSE(CountUnionUse(items, 8, false)) << "a missing art is ignored";
    EXPECT_TRUE(CountUnionUse(items, 9, true)) << "the debug switch tops the art at once";
    EXPECT_EQ(items[0].EXP, 720);
    EXPECT_EQ(items[0].LV, 10);
    // Counts between two table entries have no level of their own and give an empty result, not
    // the level last reached.
    EXPECT_FALSE(UnionLevelAt(11));
    EXPECT_EQ(UnionLevelAt(720), 10);
}

}  // namespace
