// What a won battle pays, worked without a scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "battle/BattleEndCleanup.h"
#include "battle/rules/VictoryRewards.h"
#include "engine/core/Random.h"
#include "items/records/ItemMonoObject.h"

namespace {
using namespace VictoryRewards;

// The gate's 1.2 times and the sub cut scene's 2 times exclude each other, and the gate wins when
// both hold. The debug multiplier then works on the raised amount: 5 in a sub cut scene becomes
// 10, and 10 times 100 gives 1000. The result is held at the int's maximum, so 2000000000 doubled
// and multiplied ends at 2147483647 instead of wrapping below zero.
TEST(VictoryRewards, MoneyIsRaisedInGateAndSubCutSceneBattlesButNeverBoth) {
    struct Case {
        int total;
        bool gate, cutSub, dropMax;
        int yen;
    };
    const std::vector<Case> cases = {
        {100, false, false, false, 100},
        {5, true, false, false, 6},
        {45, true, false, false, 54},
        {45, true, true, false, 54},  // a gate inside a sub cut scene: 1.2 times, not 2.4
        {45, false, true, false, 90},
        {10, true, false, false, 12},
        {25, true, false, false, 30},
        {5, false, true, true, 1000},  // the debug multiplier comes after
        {0, true, true, true, 0},
        {2000000000, false, true, true, 2147483647},  // stops at the int's top
    };
    for (const auto& c : cases)
        EXPECT_EQ(Money(c.total, c.gate, c.cutSub, c.dropMax), c.yen) << c.total << " " << c.gate << c.cutSub;
}

// The total is multiplied by the number of living members, doubled for a strange gate and
// multiplied by 100 for the debug drop. So 15 with two living members in a strange gate pays 15 *
// 2 * 2 = 60, and 5 with three and both flags pays 5 * 3 * 2 * 100 = 3000.
TEST(VictoryRewards, SoulFragmentsGrowWithTheLivingMembersAndStrangeGates) {
    struct Case {
        int total, living;
        bool strangeGate, dropMax;
        int sf;
    };
    const std::vector<Case> cases = {
        {15, 2, true, false, 60},  {5, 3, true, true, 3000},
        {7, 1, false, false, 7},   {7, 0, false, false, 0},  // nobody standing earns nothing
        {4, 3, false, true, 1200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoulFragments(c.total, c.living, c.strangeGate, c.dropMax), c.sf) << c.total << " " << c.living;
}

// A gain that lands exactly on the ceiling is kept whole (9999990 + 9), and one past it is cut to
// the ceiling. 99990 + 8 stays at 99998, which shows that the cap doesn't act early.
TEST(VictoryRewards, GainsStopAtTheRecordsCeilings) {
    EXPECT_EQ(AddCapped(9999990, 20, kMaxYen), 9999999);
    EXPECT_EQ(AddCapped(9999990, 9, kMaxYen), 9999999);
    EXPECT_EQ(AddCapped(99990, 9, kMaxSoulFragment), 99999);
    EXPECT_EQ(AddCapped(99990, 10, kMaxSoulFragment), 99999);
    EXPECT_EQ(AddCapped(99990, 8, kMaxSoulFragment), 99998);
    EXPECT_EQ(AddCapped(2147483000, 2147483000, kMaxYen), kMaxYen);  // no overflow on the way
}

// Each band includes its upper edge: up to 50 gives no slot, up to 70 one, up to 90 two, and
// anything above that three. The cases sit on the edges and just past them, so a swapped
// comparison fails here.
TEST(VictoryRewards, ARandomDropRollsItsEnhancementSlotsByBands) {
    struct Case {
        float r;
        int slots;
    };
    const std::vector<Case> cases = {{0, 0},  {50, 0},    {50.01f, 1}, {70, 1},   {70.5f, 2},
                                     {90, 2}, {90.1f, 3}, {100, 3},    {25.3f, 0}};
    for (const auto& c : cases) EXPECT_EQ(DropEnhancement(c.r), c.slots) << c.r;

    RandomSource random(1);
    // The unit values stand for 95, 75, 55 and 10 on the band scale, one from each band.
    random.Script({0.95, 0.75, 0.55, 0.1});
    std::vector<int> rolled;
    for (int i = 0; i < 4; ++i) rolled.push_back(RollDropEnhancement(random));
    EXPECT_EQ(rolled, (std::vector<int>{3, 2, 1, 0}));

    // The fixed seed makes the counts repeatable. Of 10000 rolls the bands' widths predict 5000,
    // 2000, 2000 and 1000, and the margins are about six standard deviations wide.
    RandomSource seeded(20261227);
    int counts[4] = {};
    for (int i = 0; i < 10000; ++i) ++counts[RollDropEnhancement(seeded)];
    EXPECT_NEAR(counts[0], 5000, 300);
    EXPECT_NEAR(counts[1], 2000, 250);
    EXPECT_NEAR(counts[2], 2000, 250);
    EXPECT_NEAR(counts[3], 1000, 200);
}

// A forced drop keeps its own `en` as enhancement, uses no roll and is never marked. Another drop
// rolls its slots and takes its mark from markRandom. The returned list holds positions in the
// drops, not item ids.
TEST(VictoryRewards, DropsAreMadeInOrderUnlessTheItemIsHeldToItsLimit) {
    auto drop = [](int id, bool force = false, int en = 0) {
        ITEM::DROPITEM d;
        auto entry = std::make_shared<ITEM::ItemMonoObject>();
        entry->item.ITEMID = id;
        d.dropitem = entry;
        d.ForceDrop = force;
        d.en = en;
        return d;
    };
    // The defaulted comparison is what lets EXPECT_EQ compare whole vectors of these.
    struct Made {
        int id, enhance;
        bool dropflg;
        bool operator==(const Made&) const = default;
    };
    struct Case {
        const char* what;
        std::vector<ITEM::DROPITEM> drops;
        bool markRandom;
        std::map<int, int> limits;  // item id -> how many the party may hold (none: no limit)
        std::vector<double> rolls;  // the random unit values, one per random drop made
        std::vector<Made> made;
        std::vector<int> over;
    };
    // In the third case the first item 2 rolls 0.6 for one slot and fills the limit of 1. The
    // drops at positions 1 and 2 are then refused without a roll, the empty one at position 3 is
    // passed over, and item 4 gets the second value, 0.75, for two slots.
    const std::vector<Case> cases = {
        {"a battle's win marks its random drops",
         {drop(1, true, 2), drop(2), drop(3)},
         true,
         {},
         {0.95, 0.55},
         {{1, 2, false}, {2, 3, true}, {3, 1, true}},
         {}},
        {"the chase's win does not",
         {drop(1, true, 2), drop(2), drop(3)},
         false,
         {},
         {0.95, 0.55},
         {{1, 2, false}, {2, 3, false}, {3, 1, false}},
         {}},
        {"a full item is left before it rolls; fixed drops too; empty drops are skipped",
         {drop(2), drop(2), drop(2, true, 1), ITEM::DROPITEM{}, drop(4)},
         true,
         {{2, 1}},
         {0.6, 0.75},
         {{2, 1, true}, {4, 2, true}},
         {1, 2}},
        {"nothing collected", {}, true, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        RandomSource random(7);
        for (double u : c.rolls) random.Script({u});
        std::vector<Made> made;
        std::map<int, int> held;
        // The answer depends on what `make` has counted so far, so the limit has to be asked again
        // for each drop and not once before the loop.
        auto isFull = [&](const ITEM::Item& item) {
            auto limit = c.limits.find(item.ITEMID);
            return limit != c.limits.end() && held[item.ITEMID] >= limit->second;
        };
        auto make = [&](const ITEM::Item& item, DropMake how) {
            ++held[item.ITEMID];
            made.push_back({item.ITEMID, how.enhance, how.dropflg});
        };
        EXPECT_EQ(PayDrops(c.drops, c.markRandom, random, isFull, make), c.over) << c.what;
        EXPECT_EQ(made, c.made) << c.what;
        // A leftover value would mean that a random drop was made without its roll.
        EXPECT_EQ(random.scriptedLeft(), 0u) << c.what << ": one roll per random drop made";
    }
}

// The mean is rounded and not cut off: 2 / 3 gives 0.67, where truncation would give 0.66.
TEST(VictoryRewards, TheMeanSyncGainKeepsTwoDecimalsAndIsZeroWithNobodyCounted) {
    EXPECT_FLOAT_EQ(MeanSyncGain(3.0f, 2), 1.5f);
    EXPECT_FLOAT_EQ(MeanSyncGain(1.0f, 3), 0.33f);
    EXPECT_FLOAT_EQ(MeanSyncGain(2.0f, 3), 0.67f);
    EXPECT_FLOAT_EQ(MeanSyncGain(5.0f, 0), 0.0f);  // no member in the party: no gain, not a division by zero
    EXPECT_FLOAT_EQ(MeanSyncGain(0.0f, 0), 0.0f);
}

// TARGETFLG decides who stays, and the list is changed in place. The enemies 102 and 103 stand
// next to each other so that a removal loop that skips the element after an erased one would be
// caught.
TEST(BattleEndCleanup, EnemyRecordsGoAndThePartyStaysInOrder) {
    auto member = [](int id, bool party) {
        auto c = std::make_shared<CData>();
        c->ID = id;
        c->TARGETFLG = party;
        return c;
    };
    std::vector<std::shared_ptr<CData>> list = {member(8, true), member(101, false), member(3, true),
                                                member(102, false), member(103, false)};
    RemoveEnemyRecords(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ID, 8);
    EXPECT_EQ(list[1]->ID, 3);
    std::vector<std::shared_ptr<CData>> empty;
    RemoveEnemyRecords(empty);
    EXPECT_TRUE(empty.empty());
}
}  // namespace
