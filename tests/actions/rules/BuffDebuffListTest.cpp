// The timed stat modifiers: the net modifier, ageing, cures and death.
#include <gtest/gtest.h>

#include "actions/rules/BuffDebuffList.h"

#include <array>
#include <string>

namespace {

using VT = ITEM::VALUTYPE;
using CAT = CharaData::EBUFFCATEGORY;
using L = BuffDebuffList;

// The rate is taken of the stat plus its X part: DEF is 100 + 20 = 120, so 25 gives 30. Rates are
// summed before the clamp to 100 either way: 80 + 80 = 160 counts as 100 and gives 120, while 25 -
// 50 = -25 gives -30.
TEST(BuffDebuffList, NetModifierSumsLiveRecordsClampsAndRoundsToEven) {
    CData c;
    c.ATK = 5;
    c.DEF = 100;
    c.DEFX = 20;
    c.ELEMF_ATK = 10;
    c.ELEMFX_ATK = 4;
    struct Case {
        const char* name;
        L::List list;
        VT type;
        int expected;
    } cases[] = {
        {"empty", {}, VT::DEF, 0},
        {"one buff", {{CAT::BUFF, VT::DEF, 2, 25}}, VT::DEF, 30},
        {"stacked", {{CAT::BUFF, VT::DEF, 2, 25}, {CAT::BUFF, VT::DEF, 1, 25}}, VT::DEF, 60},
        {"buff and debuff", {{CAT::BUFF, VT::DEF, 2, 25}, {CAT::DEBUFF, VT::DEF, 2, 50}}, VT::DEF, -30},
        {"clamped up", {{CAT::BUFF, VT::DEF, 2, 80}, {CAT::BUFF, VT::DEF, 2, 80}}, VT::DEF, 120},
        {"clamped down", {{CAT::DEBUFF, VT::DEF, 2, 150}}, VT::DEF, -120},
        {"expired records", {{CAT::BUFF, VT::DEF, 0, 50}, {CAT::BUFF, VT::DEF, -1, 50}}, VT::DEF, 0},
        {"other stat", {{CAT::BUFF, VT::ATK, 2, 50}}, VT::DEF, 0},
        {"half to even down", {{CAT::BUFF, VT::ATK, 2, 50}}, VT::ATK, 2},    // 2.5
        {"element", {{CAT::BUFF, VT::ELEMF_ATK, 2, 25}}, VT::ELEMF_ATK, 4},  // 3.5
        {"no stat pair", {{CAT::BUFF, VT::LUK, 2, 50}}, VT::LUK, 0},
    };
    for (const auto& c2 : cases) EXPECT_EQ(L::Net(c2.list, c, c2.type), c2.expected) << c2.name;
}

// Age lowers each count and then drops the records that stand at exactly 0. DEF goes from 1 to 0
// and leaves, while PSY goes from 0 to -1 and stays.
TEST(BuffDebuffList, AgeingRemovesExactlyZeroAndFollowsMarkers) {
    L::List list;
    L::Add(list, CAT::BUFF, VT::ATK, 2, 10);
    L::Add(list, CAT::DEBUFF, VT::DEF, 1, 10);
    L::Add(list, CAT::BUFF, VT::PSY, 0, 10);  // added with no rounds: goes negative and stays, never counting
    L::Add(list, CAT::BUFF, VT::ARTSMASTER, 1, 0);
    L::Add(list, CAT::BUFF, VT::ANTI_ALT, 3, 0);
    auto m = L::Age(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].TURN, 1);
    EXPECT_EQ(list[1].vALUTYPE, VT::PSY);
    EXPECT_EQ(list[1].TURN, -1);
    // Seen without being active marks the round in which the record runs out: it was met at 1,
    // then aged to 0 and removed. On the next pass it is gone, so seen is false too.
    EXPECT_TRUE(m.artsMasterSeen);
    EXPECT_FALSE(m.artsMaster);
    EXPECT_TRUE(m.antiAlt);
    m = L::Age(list);
    EXPECT_EQ(list.size(), 2u);  // ATK gone, PSY at -2, ANTI_ALT at 1
    EXPECT_FALSE(m.artsMasterSeen);
    EXPECT_TRUE(m.antiAlt);
    CData c;
    c.PSY = 100;
    EXPECT_EQ(L::Net(list, c, VT::PSY), 0);
}

TEST(BuffDebuffList, CureAndDeath) {
    L::List list;
    L::Add(list, CAT::DEBUFF, VT::DEF, 3, 10);
    L::Add(list, CAT::DEBUFF, VT::ATK, 3, 0);  // a zero-rate debuff is not cured
    L::Add(list, CAT::BUFF, VT::PSY, 3, 10);
    L::Add(list, CAT::BUFF, VT::ANTI_ALT, 2, 0);
    // The cure works on a copy, so that the death check below starts from all four records.
    L::List cured = list;
    L::ClearDebuffs(cured);
    ASSERT_EQ(cured.size(), 3u);
    EXPECT_EQ(cured[0].vALUTYPE, VT::ATK);
    L::ClearOnDeath(list);
    // Death removes buffs and debuffs alike, even the zero-rate one that a cure leaves; ANTI_ALT
    // alone remains.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].vALUTYPE, VT::ANTI_ALT);
}

TEST(BuffDebuffList, EnemyPanelText) {
    const std::array<std::string, 13> labels = {"ATK",  "DEF",  "PSY",  "TEC",  "SPD",  "fire", "ice",
                                                "volt", "wind", "rock", "lght", "dark", "heal"};
    L::List list = {{CAT::DEBUFF, VT::DEF, 2, 12.5f},    {CAT::BUFF, VT::ATK, 0, 80},  // shown whatever its rounds
                    {CAT::BUFF, VT::ATK, 2, 80},         {CAT::BUFF, VT::ELEMI_ATK, 2, 10},
                    {CAT::DEBUFF, VT::ELEMI_ATK, 2, 10}, {CAT::BUFF, VT::ANTI_ALT, 2, 50}};
    // Lines follow the order of the labels, not of the list, so ATK precedes DEF. The two ATK
    // rates sum to 160 and show as 100, the +10 and -10 of ELEMI_ATK cancel and leave no line, and
    // ANTI_ALT adds the closing mark without a rate. Unlike Net, the panel counts the record with
    // 0 rounds.
    EXPECT_EQ(L::PanelText(list, labels), "ATK+100%\nDEF-12%\n▼");
    EXPECT_EQ(L::PanelText({}, labels), "");
}

}  // namespace
