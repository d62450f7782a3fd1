// The reference window's rules without a scene: which missions and dictionary entries show and in what
// order, and the enemy library's rows and marks from the defeat log.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/records/Enemy.h"
#include "battle/records/EnemyObject.h"
#include "dialogs/rules/LibraryRows.h"
#include "dialogs/rules/MissionRows.h"
#include "items/records/ItemMonoObject.h"

namespace {

using CUT::ECUTID;
using Mission = SoulDataRecord::Mission;

// With the defaults a mission has no clearing cut at all, so it counts as done as soon as it
// shows. A case that needs an open mission must therefore pass a clear cut, or a list, that its
// cleared set does not satisfy.
Mission M(int id, int sub, bool main, ECUTID show, ECUTID clear = ECUTID::NONE, std::vector<ECUTID> clears = {}) {
    Mission m;
    m.ID = id;
    m.SUB_ID = sub;
    m.MAIN_FLG = main;
    m.SHOW_CUTID = show;
    m.CLEAR_CUTID = clear;
    m.CLEAR_CUTIDs = std::move(clears);
    return m;
}

// The lambda keeps its own copy of the set, so the predicate stays valid after the temporary
// passed by a test is gone. NONE gets no special treatment here: it is cleared only if a test puts
// it in the set.
MissionRows::IsCleared Cleared(std::set<ECUTID> cuts) {
    return [cuts](ECUTID c) { return cuts.contains(c); };
}

TEST(MissionRows, AMissionShowsOnceItsCutIsClearedAndCountsAsDoneByItsClearingCuts) {
    struct Case {
        const char* name;
        Mission m;
        std::set<ECUTID> cleared;
        bool shown, clear;
    };
    // A single clearing cut takes precedence over the list: with SOULCONTACT as the cut and IZUNA
    // in the list, clearing IZUNA alone leaves the mission open. The list counts only when the
    // single cut is NONE, and then each of its cuts is needed.
    const Case cases[] = {
        {"not yet shown", M(1, 0, true, ECUTID::OPENING, ECUTID::SOULCONTACT), {}, false, false},
        {"shown, open", M(1, 0, true, ECUTID::OPENING, ECUTID::SOULCONTACT), {ECUTID::OPENING}, true, false},
        {"shown, done",
         M(1, 0, true, ECUTID::OPENING, ECUTID::SOULCONTACT),
         {ECUTID::OPENING, ECUTID::SOULCONTACT},
         true,
         true},
        {"one clearing cut wins over the list",
         M(1, 0, true, ECUTID::OPENING, ECUTID::SOULCONTACT, {ECUTID::IZUNA}),
         {ECUTID::OPENING, ECUTID::IZUNA},
         true,
         false},
        {"the whole list is needed",
         M(1, 0, true, ECUTID::OPENING, ECUTID::NONE, {ECUTID::IZUNA, ECUTID::CHOICE}),
         {ECUTID::OPENING, ECUTID::IZUNA},
         true,
         false},
        {"no clearing cut and an empty list is done", M(1, 0, true, ECUTID::OPENING), {ECUTID::OPENING}, true, true},
        {"a NONE show cut needs NONE in the list", M(1, 0, true, ECUTID::NONE), {ECUTID::OPENING}, false, false},
    };
    for (const Case& c : cases) {
        auto rows = MissionRows::Build({c.m}, Cleared(c.cleared), false);
        // A fatal check, because rows[0] below must exist for a shown case.
        ASSERT_EQ(rows.size(), c.shown ? 1u : 0u) << c.name;
        if (c.shown) {
            EXPECT_EQ(rows[0].CLEAR, c.clear) << c.name;
        }
    }
}

TEST(MissionRows, OpenMissionsComeFirstMainBeforeSubAndEqualKeysKeepTheListOrder) {
    // The open keys add the step to a base: main 3 step 0 gives 3, main 2 step 1 gives 2 + 1 = 3,
    // and sub 10 step 2 gives 10 x 30 + 2 = 302. The cleared mission's 10000 puts it behind them.
    const std::vector<Mission> list = {
        M(1, 0, true, ECUTID::OPENING, ECUTID::OPENING),  // cleared main 1: 10000
        M(10, 2, false, ECUTID::OPENING, ECUTID::IZUNA),  // open sub 10 step 2: 302
        M(3, 0, true, ECUTID::OPENING, ECUTID::IZUNA),    // open main 3: 3
        M(2, 1, true, ECUTID::OPENING, ECUTID::IZUNA),    // open main 2 step 1: 3, after main 3
        M(4, 0, true, ECUTID::CHOICE),                    // not shown
    };
    auto rows = MissionRows::Build(list, Cleared({ECUTID::OPENING}), false);
    std::vector<std::pair<int, int>> order;
    for (const auto& r : rows) order.emplace_back(r.ID, r.SORTKEY);
    // Missions 3 and 2 tie on key 3, so their order rests on the sort being stable. Sorting ties
    // by ID would put 2 first and fail here.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{3, 3}, {2, 3}, {10, 302}, {1, 10000}}));
}

TEST(MissionRows, TheDictionaryTakesOnlyTopEntries) {
    // The second entry's cut is cleared like the others', so its SUB_ID of 1 is what keeps it out
    // when the last argument of Build is true.
    const std::vector<Mission> list = {M(1, 0, true, ECUTID::OPENING), M(1, 1, true, ECUTID::OPENING),
                                       M(2, 0, false, ECUTID::OPENING, ECUTID::IZUNA)};
    auto rows = MissionRows::Build(list, Cleared({ECUTID::OPENING}), true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].SORTKEY, 60) << "an open sub entry 2: 2 x 30";
    EXPECT_EQ(rows[1].SORTKEY, 10000) << "a done main entry 1 sinks below it";
}

class Library : public ::testing::Test {
protected:
    // One drop object serves each filled slot, since the rows look at whether a slot is set. The
    // bat gets N and R, the worm gets SR, and the fourth slot stays empty for both.
    void SetUp() override {
        drop = std::make_shared<ITEM::ItemMonoObject>();
        Enemy a;
        a.SEQ = 7;
        a.NAME = "  Bat ";
        a.DROP_ITEM_N = drop;
        a.DROP_ITEM_R = drop;
        Enemy b;
        b.SEQ = 12;
        b.NAME = "Worm";
        b.DROP_ITEM_SR = drop;
        sheet.ENEMYs = {a, b};
    }
    std::shared_ptr<ITEM::ItemMonoObject> drop;
    EnemyObject sheet;
};

TEST_F(Library, EachWellFormedLineOfAKnownEnemyIsARowInTheLogsOrder) {
    // The fields are SEQ, name, defeat count and four obtained marks. The last line names a known
    // enemy but stops after the count, so it is dropped and the bat keeps its single row with the
    // earlier values.
    const std::vector<std::string> log = {"12,Worm,3,0,0,1,0", "7,Bat,1,1,0,0,0", "bad line", "99,Gone,1,0,0,0,0",
                                          "7,Bat,2"};
    auto rows = LibraryRows::Build(log, sheet);
    ASSERT_EQ(rows.size(), 2u) << "a broken line and an enemy missing from the sheet give no row";
    EXPECT_EQ(rows[0].SEQ, 12);
    EXPECT_EQ(rows[0].COUNT, 3);
    EXPECT_EQ(rows[0].has, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(rows[0].obtained, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(rows[1].SEQ, 7);
    EXPECT_EQ(rows[1].has, (std::array<bool, 4>{true, true, false, false}));
    // The bat has an R drop in the sheet, but its log mark is 0, so has and obtained differ in the
    // second place.
    EXPECT_EQ(rows[1].obtained, (std::array<bool, 4>{true, false, false, false}));
    // The row points at the sheet's enemy with its name as stored. The spaces go when RowName
    // builds the label.
    EXPECT_EQ(rows[1].enemy->NAME, "  Bat ");
}

TEST(LibraryMarks, DropBoxesAndGradeNamesSayWhetherTheDropExistsAndWasObtained) {
    struct Case {
        bool has, obtained;
        const char* box;
        float alpha;
        const char* name;
    };
    // A missing drop outranks the obtained mark, so the first two cases read the same. An obtained
    // drop gives an empty grade name, not a placeholder.
    const Case cases[] = {
        {false, false, "-", 0.3f, "NO DATA"},
        {false, true, "-", 0.3f, "NO DATA"},
        {true, false, "□", 0.6f, "？？？？？？？"},
        {true, true, "■", 1.0f, ""},
    };
    for (const Case& c : cases) {
        auto box = LibraryRows::DropBox(c.has, c.obtained);
        EXPECT_EQ(box.text, c.box);
        EXPECT_FLOAT_EQ(box.alpha, c.alpha);
        EXPECT_EQ(LibraryRows::GradeName(c.has, c.obtained), c.name);
    }
}

TEST(LibraryMarks, NamesAndElementFactorsReadAsThePageShowsThem) {
    // The number is padded to three digits and a longer one is kept whole: 7 gives 007, 1500 stays
    // 1500. Spaces around the name are trimmed.
    EXPECT_EQ(LibraryRows::RowName(7, "  X "), "007_X");
    EXPECT_EQ(LibraryRows::RowName(1500, "ワーム"), "1500_ワーム");
    struct Case {
        float factor;
        // A factor of 1 is written as 0, and so is a factor of 0, so the text alone cannot tell
        // the two apart. Other factors drop trailing zeros: 2.0 reads 2.
        const char* text;
    } cases[] = {{1.0f, "0"}, {1.5f, "1.5"}, {0.5f, "0.5"}, {2.0f, "2"}, {0.0f, "0"}};
    for (const Case& c : cases) EXPECT_EQ(LibraryRows::ElementText(c.factor), c.text) << c.factor;
}

}  // namespace
