// A driver's bonus as the sync-bonus list shows it for one character, and where the list opens.
#include "menu/rules/SyncBonusList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/records/ItemMonoObject.h"

namespace {

// The arguments are the sync rate that opens the bonus, the reward's item id and the price in
// fragments. The returned bonus shares ownership of the reward, so it outlives this function.
ITEM::SyncBounus Bonus(float at, int reward, int sf) {
    auto im = std::make_shared<ITEM::ItemMonoObject>();
    im->item.ITEMID = reward;
    return {at, im, sf};
}

TEST(SyncBonusState, ReachedAffordableTakenAndOverSync) {
    constexpr int kDriver = 1594;
    struct Case {
        const char* name;
        ITEM::SyncBounus bonus;
        float rate;
        int fragments;
        bool learned;
        std::vector<std::string> keys;
        BonusState want;
    };
    // The wanted flags read reached, affordable, taken, over, and each is judged by itself. A
    // price of 65 is met by 65 fragments and missed by 64, whatever the rate. Taken follows from a
    // remembered key or from the reward being learned. The key starts with the driver's id, 1594,
    // and ends with the reward's, 6005, so one starting with 3501 does not count. A threshold of
    // 110 is over sync and not reached at rate 100.
    const Case cases[] = {
        {"a threshold equal to the rate is reached",
         Bonus(20, 4001, 65),
         20,
         65,
         false,
         {},
         {true, true, false, false}},
        {"below the threshold", Bonus(30, 4001, 65), 20, 65, false, {}, {false, true, false, false}},
        {"short of fragments", Bonus(10, 4001, 65), 20, 64, false, {}, {true, false, false, false}},
        {"its key remembered", Bonus(5, 6005, 50), 20, 0, false, {"15940056005"}, {true, false, true, false}},
        {"another driver's key", Bonus(5, 6005, 50), 20, 0, false, {"35010056005"}, {true, false, false, false}},
        {"learned without a key", Bonus(50, 5001, 95), 60, 100, true, {}, {true, true, true, false}},
        {"over sync", Bonus(110, 4002, 0), 100, 0, false, {}, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        const BonusState s = SyncBonusState(c.bonus, c.rate, c.fragments, c.learned, c.keys, kDriver);
        EXPECT_EQ(s.reached, c.want.reached) << c.name;
        EXPECT_EQ(s.affordable, c.want.affordable) << c.name;
        EXPECT_EQ(s.taken, c.want.taken) << c.name;
        EXPECT_EQ(s.over, c.want.over) << c.name;
    }
}

TEST(SyncBonusScroll, OpensAtTheEndOnceEveryNormalBonusIsReached) {
    struct Case {
        int reached, count, overs;
        float want;
    };
    // Over-sync bonuses count as done: 3 reached + 1 over = 4 gives 0, the end, and so does an
    // empty list, with no division by its count. Otherwise the value is 1 - (reached - 1) / count:
    // 2 of 4 gives 0.75, and 0 of 3 gives 1 + 1/3, above 1.
    const Case cases[] = {
        {4, 4, 0, 0}, {3, 4, 1, 0}, {0, 0, 0, 0}, {1, 4, 0, 1.0f}, {2, 4, 0, 0.75f}, {0, 3, 0, 1.0f + 1.0f / 3},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SyncBonusScroll(c.reached, c.count, c.overs), c.want)
            << c.reached << "/" << c.count << " over " << c.overs;
}

}  // namespace
