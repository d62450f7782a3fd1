// The shipped dungeon, town and cut-scene assets load, validate and reach each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "battle/records/EnemyObject.h"
#include "cutscenes/records/CutSceneObject.h"
#include "items/records/ItemObjectsAssets.h"
#include "world/records/DungeonObject.h"
#include "world/records/TownObject.h"
#include "world/records/WorldReferences.h"
#include "world/rules/EventListing.h"

namespace {

// Loads the real assets from the source tree and checks both that they are valid and that they
// contain what the game's progress relies on. The fixture loads items first, then dungeons, town
// and cut scenes, and every test reads those shared objects. Tests that need enemies load the
// enemy sheet themselves. The later tests search the town's events for particular story steps and
// compare the events listed at different stages of progress, so editing the assets can mean
// editing the expected values here.
std::string Describe(const std::vector<RecordError>& errors) {
    std::string out;
    for (const auto& e : errors) out += e.Describe() + "\n";
    return out;
}

class SampleWorld : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on loaded
    // assets.
    void SetUp() override {
        ASSERT_TRUE(ITEM::LoadItemObjects(assets, items).empty());
        // Makes the loaded items available for lookup by id. It must come before the other loads
        // and lasts to the end of SetUp, which covers all three.
        ITEM::ItemCatalogueScope scope(items);
        auto d = LoadDungeonObject(assets, dungeons);
        auto t = LoadTownObject(assets, town);
        auto c = LoadCutSceneObject(assets, cuts);
        // The errors are printed in full, so a broken asset shows which entry is at fault.
        ASSERT_TRUE(d.empty()) << Describe(d);
        ASSERT_TRUE(t.empty()) << Describe(t);
        ASSERT_TRUE(c.empty()) << Describe(c);
    }
    std::filesystem::path assets = std::filesystem::path(SV_SOURCE_DIR) / "assets";
    ITEM::ItemObjects items;
    DungeonObject dungeons;
    TownObject town;
    CutSceneObject cuts;
};

}  // namespace

TEST_F(SampleWorld, LoadsAndEveryReferenceBetweenTheAssetsHolds) {
    auto errors = ValidateWorldReferences(dungeons, town, cuts, assets);
    EXPECT_TRUE(errors.empty()) << Describe(errors);
    EnemyObject sheet;
    // The enemy sheet needs the items already loaded, and the check of enemy references below
    // needs the sheet. The references between the other assets are checked before it without one.
    auto e = LoadEnemyObject((assets / "enemy/EnemyObject.json").string(), items, sheet);
    ASSERT_TRUE(e.empty()) << Describe(e);
    errors = ValidateWorldEnemies(dungeons, town, cuts, sheet, assets);
    EXPECT_TRUE(errors.empty()) << Describe(errors);
}

// The station of two floors, the cold bridge, the parking garage and the overpass; two districts.
TEST_F(SampleWorld, FourDungeonsTheStationOfTwoFloorsAndTwoDistricts) {
    ASSERT_EQ(dungeons.DGs.size(), 4u);
    // A set counts each floor once however many rooms it has. The station is taken by position, so
    // it must stay the first dungeon.
    std::set<int> floors;
    for (const auto& r : dungeons.DGs[0].ROOMs) floors.insert(r.FLOOR);
    EXPECT_EQ(floors.size(), 2u);
    EXPECT_NE(dungeons.Find(DUN::EDUNGEONID::D5_5_BRIDGE), nullptr);
    EXPECT_NE(dungeons.Find(DUN::EDUNGEONID::D3_1_PARKING), nullptr);
    EXPECT_NE(dungeons.Find(DUN::EDUNGEONID::D4_2_HIGHWAY2), nullptr);
    EXPECT_EQ(town.MAPs.size(), 2u);
}

TEST_F(SampleWorld, TheDistrictsOfferEventsOfEveryMainType) {
    using T = EV::EVENTTYPE;
    // Gathers the types over all districts together: a type may be offered by just one of them.
    std::set<T> types;
    for (const auto& m : town.MAPs)
        for (const auto& e : m.Events) types.insert(e.TYPE);
    for (T t : {T::MAIN, T::ITEM_N, T::ENEMY_N, T::Move_R, T::Move_L, T::HEAL, T::CUTSECEN, T::FORCECUTSECEN})
        EXPECT_TRUE(types.count(t)) << EnumName(t);
}

TEST_F(SampleWorld, ANewGameFindsItsOpeningAsAForcedTownEvent) {
    // Points into the fixture's town, which outlives the loop; null means that no event matched.
    const EV::Event* opening = nullptr;
    for (const auto& m : town.MAPs)
        for (const auto& e : m.Events)
            if (e.FORCEEVENT == EV::EFORCEEVENT::OPENING) opening = &e;
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->TYPE, EV::EVENTTYPE::FORCECUTSECEN);
    ASSERT_NE(cuts.Find(opening->ECUTID), nullptr);
    EXPECT_EQ(opening->ECUTID, CUT::ECUTID::OPENING);
    // Scenes are appended as the story grows; the opening stays the asset's first.
    ASSERT_FALSE(cuts.CSs.empty());
    // Equal addresses mean that the lookup gives the first entry itself.
    EXPECT_EQ(cuts.Find(CUT::ECUTID::OPENING), &cuts.CSs.front());
}

// The rest button opens once IZUNA is cleared: a town event plays it, listed once the station's story is seen.
TEST_F(SampleWorld, TheCutThatOpensRestIsATownStoryEvent) {
    const EV::Event* izuna = nullptr;
    for (const auto& m : town.MAPs)
        for (const auto& e : m.Events)
            if (e.TYPE == EV::EVENTTYPE::CUTSECEN && e.ECUTID == CUT::ECUTID::IZUNA) izuna = &e;
    ASSERT_NE(izuna, nullptr);
    // The event's condition is the station's cut, so the steps follow on: SOULCONTACT lists this
    // event, and playing it clears the cut that the rest button waits for.
    EXPECT_EQ(izuna->CLEARCUTID, CUT::ECUTID::SOULCONTACT);
    EXPECT_NE(cuts.Find(CUT::ECUTID::IZUNA), nullptr);
}

TEST_F(SampleWorld, OneTownBattleHasTwoWavesAndAnotherABoss) {
    EnemyObject sheet;
    ASSERT_TRUE(LoadEnemyObject((assets / "enemy/EnemyObject.json").string(), items, sheet).empty());
    // The two findings are independent and may come from different events.
    bool twoWaves = false, boss = false;
    for (const auto& m : town.MAPs)
        for (const auto& e : m.Events) {
            if (e.ENMEYGROUPs.size() >= 2) twoWaves = true;
            for (const auto& wave : e.ENMEYGROUPs)
                for (const auto& enemy : wave.ENEMYs)
                    if (const Enemy* row = sheet.Find(enemy.ENEMYID);
                        row && EnumName(row->TYPE).starts_with("ENEMY_BOSS"))
                        boss = true;
        }
    EXPECT_TRUE(twoWaves);
    EXPECT_TRUE(boss);
}

namespace {

// What each shipped district shows on a new game (nothing cleared) and once the opening is cleared.
TEST_F(SampleWorld, DistrictsListTheirEventsByProgress) {
    // Lists one district for a given set of cleared cuts and keeps only each event's id and
    // whether it is marked new. The last argument stays empty, so the cleared cuts alone make the
    // difference between calls. A district index out of range throws and fails the test.
    auto ids = [&](size_t map, std::vector<CUT::ECUTID> cleared) {
        std::vector<std::pair<int, bool>> out;
        for (const auto& l : ListTownEvents(town.MAPs.at(map).Events, cleared, {}))
            out.emplace_back(l.event->EVENTID, l.isNew);
        return out;
    };
    using P = std::vector<std::pair<int, bool>>;
    // Clearing the opening adds event 2 at the front, marked new, and SOULCONTACT then adds 8 at
    // the end. The events listed before stay listed with the same mark.
    EXPECT_EQ(ids(0, {}), (P{{3, false}, {4, false}, {5, false}, {6, false}, {7, false}}));
    EXPECT_EQ(ids(0, {CUT::ECUTID::OPENING}),
              (P{{2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false}}));
    EXPECT_EQ(ids(0, {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT}),
              (P{{2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false}, {8, true}}));
    EXPECT_EQ(
        ids(1, {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT}),
        (P{{10, false}, {11, false}, {12, false}, {13, true}, {14, false}, {15, false}, {17, false}, {18, false}}));
    // IZUNA adds event 16 between 15 and 17, so a newly opened event takes its place in the order
    // instead of going to the end.
    EXPECT_EQ(ids(1, {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA}), (P{{10, false},
                                                                                               {11, false},
                                                                                               {12, false},
                                                                                               {13, true},
                                                                                               {14, false},
                                                                                               {15, false},
                                                                                               {16, true},
                                                                                               {17, false},
                                                                                               {18, false}}));
}

}  // namespace
