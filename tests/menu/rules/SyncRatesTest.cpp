// Reading, raising and drawing on the soul drivers' sync rates, without a scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "items/records/ItemMonoObject.h"
#include "menu/rules/SyncRates.h"

namespace {

// Checks SyncRates against item data built by hand. Driver makes an owned soul driver with its
// rates per character, and the raise tests put such a driver both in the member's ACCE_2 slot and
// in the owned list, because a raise has to reach both copies. CatalogueDriver makes the other
// side, an item whose bonuses carry the thresholds that the over-sync draw picks from. The draws
// come from a scripted or fixed-seed source, so a run repeats exactly.
ITEM::ItemData Driver(std::int64_t uid, int itemid, std::vector<ITEM::SyncRate> rates) {
    ITEM::ItemData d;
    d.UID = uid;
    d.ITEMID = itemid;
    d.TYPE = ITEM::EITEMTYPE::SOULDRIVER;
    d.SOULDRIVER.SYNCRATEs = std::move(rates);
    return d;
}

TEST(SyncRates, AReadIsFlooredToTwoDecimalsAndAMissingDriverReadsZero) {
    // 37.4999 tells flooring from rounding, which would give 37.50.
    std::vector<ITEM::ItemData> owned = {Driver(1001, 1594, {{8, 37.4999f}, {3, 100}, {8, 90}}),
                                         Driver(1002, 3075, {})};
    EXPECT_FLOAT_EQ(SyncRates::Read(owned, 1001, 8), 37.49f);  // the first entry of the character counts
    EXPECT_FLOAT_EQ(SyncRates::Read(owned, 1001, 3), 100.0f);
    EXPECT_FLOAT_EQ(SyncRates::Read(owned, 1001, 6), 0.0f);
    EXPECT_FLOAT_EQ(SyncRates::Read(owned, 1002, 8), 0.0f);
    EXPECT_FLOAT_EQ(SyncRates::Read(owned, 4444, 8), 0.0f);  // sold or gone: 0, not a crash
    EXPECT_FLOAT_EQ(SyncRates::Read({}, 1001, 8), 0.0f);
}

TEST(SyncRates, ARaiseWritesBothCopiesAndStopsAtAHundred) {
    struct Case {
        float from, sync, to;
    };
    // 95 + 5 lands on the limit, 96 + 5 would reach 101 and is cut, and 100 + 3 shows that a raise
    // on a full rate still returns true.
    const std::vector<Case> cases = {
        {95, 5, 100}, {96, 5, 100}, {10, 4.8f, 14.8f}, {99.99f, 0.01f, 100}, {100, 3, 100}};
    for (const auto& c : cases) {
        CData member;
        member.ID = 8;
        member.ACCE_2 = Driver(1001, 1594, {{8, c.from}});
        std::vector<ITEM::ItemData> owned = {Driver(1001, 1594, {{8, c.from}})};
        // Starts true, so the check after the call proves that Raise itself clears the flag when
        // it finds the owned copy.
        bool missing = true;
        ASSERT_TRUE(SyncRates::Raise(member, owned, c.sync, missing));
        EXPECT_FALSE(missing);
        EXPECT_FLOAT_EQ(member.ACCE_2.SOULDRIVER.SYNCRATEs[0].RATE, c.to) << c.from << " + " << c.sync;
        EXPECT_FLOAT_EQ(owned[0].SOULDRIVER.SYNCRATEs[0].RATE, c.to) << c.from << " + " << c.sync;
    }
}

TEST(SyncRates, AFirstRaiseMakesTheEntriesOnBothCopies) {
    CData member;
    member.ID = 6;
    member.ACCE_2 = Driver(1001, 1594, {{8, 50}});
    // The worn driver is second in the list, so its copy has to be searched for and not taken from
    // the front.
    std::vector<ITEM::ItemData> owned = {Driver(900, 3001, {}), Driver(1001, 1594, {{8, 50}})};
    bool missing = true;
    ASSERT_TRUE(SyncRates::Raise(member, owned, 2.5f, missing));
    ASSERT_EQ(member.ACCE_2.SOULDRIVER.SYNCRATEs.size(), 2u);
    EXPECT_EQ(member.ACCE_2.SOULDRIVER.SYNCRATEs[1].ID, 6);
    EXPECT_FLOAT_EQ(member.ACCE_2.SOULDRIVER.SYNCRATEs[1].RATE, 2.5f);
    ASSERT_EQ(owned[1].SOULDRIVER.SYNCRATEs.size(), 2u);
    EXPECT_FLOAT_EQ(owned[1].SOULDRIVER.SYNCRATEs[1].RATE, 2.5f);
    EXPECT_FLOAT_EQ(owned[1].SOULDRIVER.SYNCRATEs[0].RATE, 50);  // another character's rate is untouched
    EXPECT_TRUE(owned[0].SOULDRIVER.SYNCRATEs.empty());
}

TEST(SyncRates, NoDriverRaisesNothingAndALostInventoryCopyIsReported) {
    CData bare;
    std::vector<ITEM::ItemData> owned;
    bool missing = false;
    EXPECT_FALSE(SyncRates::Raise(bare, owned, 5, missing));

    CData member;
    member.ID = 8;
    member.ACCE_2 = Driver(1001, 1594, {});
    // Returns true even with an empty owned list: the equipped copy is raised all the same, and
    // only the flag reports the other one.
    EXPECT_TRUE(SyncRates::Raise(member, owned, 5, missing));
    EXPECT_TRUE(missing);
    EXPECT_FLOAT_EQ(member.ACCE_2.SOULDRIVER.SYNCRATEs[0].RATE, 5);
}

ITEM::Item CatalogueDriver(std::vector<float> thresholds) {
    ITEM::Item driver;
    driver.ITEMID = 1594;
    for (float t : thresholds) {
        ITEM::SyncBounus b;
        b.CON_SYNCRATE = t;
        auto reward = std::make_shared<ITEM::ItemMonoObject>();
        reward->item.ITEMID = 4000 + static_cast<int>(t);
        b.ABILITY = reward;
        driver.SOULDRIVER.SYNCBONUSs.push_back(b);
    }
    return driver;
}

TEST(SyncRates, OverSyncRewardsAreDrawnOnlyFromBonusesOverAHundred) {
    RandomSource random(7);
    ITEM::Item none = CatalogueDriver({20, 50, 100});
    // With true the draw has to beat only 100 instead of 970, so if a bonus at exactly 100
    // counted, 200 tries would almost surely show it.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(SyncRates::DrawOverSync(none, random, true).bonus, nullptr);
    EXPECT_FALSE(SyncRates::DrawOverSync(none, random, false).tried);

    ITEM::Item two = CatalogueDriver({20, 150, 200});
    // A losing call uses one number and a winning call two, the second to pick the bonus: 0.5 over
    // two candidates gives index 1, and 0.0 is left for the last call's pick.
    random.Script({0.9705, 0.9715, 0.5, 0.9995, 0.0});  // draws 970 (fails), 971 (wins the second), 999
    SyncRates::OverSyncDraw d = SyncRates::DrawOverSync(two, random, false);
    EXPECT_TRUE(d.tried);
    EXPECT_EQ(d.draw, 970);
    EXPECT_EQ(d.threshold, 970);
    EXPECT_EQ(d.bonus, nullptr);
    d = SyncRates::DrawOverSync(two, random, false);
    EXPECT_EQ(d.draw, 971);
    ASSERT_NE(d.bonus, nullptr);
    // The index counts only the bonuses over 100: 20 is skipped, so 150 is 0 and 200 is 1.
    EXPECT_EQ(d.index, 1);
    EXPECT_FLOAT_EQ(d.bonus->CON_SYNCRATE, 200);
    EXPECT_EQ(SyncRates::DrawOverSync(two, random, true).threshold, 100);

    std::map<float, int> won;
    RandomSource seeded(99);
    int wins = 0;
    for (int i = 0; i < 40000; ++i)
        if (auto w = SyncRates::DrawOverSync(two, seeded, false); w.bonus) {
            ++wins;
            ++won[w.bonus->CON_SYNCRATE];
        }
    // A draw must be greater than 970, so 971 to 999 win: 29 of 1000, or 1160 of 40000.
    EXPECT_NEAR(wins, 40000 * 29 / 1000, 150);
    EXPECT_NEAR(won[150], wins / 2, wins / 8);
}
}  // namespace
