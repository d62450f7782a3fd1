// Which cards use action points, the guard table, and the hate a used card adds.
#include <gtest/gtest.h>

#include "cards/rules/GuardTable.h"
#include "cards/rules/SelectionAllowance.h"
#include "cards/rules/UseHate.h"

namespace {

TEST(SelectionAllowance, CountedCardsStopAtTheActionPoints) {
    struct Case {
        bool party;
        ESPSTATUS status;
        ESPID kind;
        bool petrified;
        int selected, allowance;
        bool refused;
    };
    const Case cases[] = {
        {true, ESPSTATUS::ATK, ESPID::PUNCH, false, 2, 3, false},
        {true, ESPSTATUS::ATK, ESPID::PUNCH, false, 3, 3, true},       // the fourth counted card
        {true, ESPSTATUS::ATK, ESPID::BHIGHGURD, false, 3, 3, false},  // a standing guard still selects
        {true, ESPSTATUS::ATK, ESPID::BPARRY, false, 5, 3, false},
        {true, ESPSTATUS::OTD, ESPID::DPOISON, false, 3, 3, false},  // a bad-status card still selects
        {true, ESPSTATUS::ATK, ESPID::PUNCH, true, 3, 3, false},     // petrified: not counted
        {true, ESPSTATUS::ATK, ESPID::GURD, false, 3, 3, true},      // a guard card before use counts
        {false, ESPSTATUS::ATK, ESPID::PUNCH, false, 3, 3, false},   // enemy cards never count
        {true, ESPSTATUS::ATK, ESPID::PUNCH, false, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.kind)));
        const bool counted = IsCountedCard(c.party, c.status, c.kind, c.petrified);
        EXPECT_EQ(SelectionRefused(counted, c.selected, c.allowance), c.refused);
    }
}

TEST(GuardTable, CountsAndReinforceMarks) {
    struct Case {
        ESPID kind;
        int count;
        bool dodge;
    };
    const Case cases[] = {
        {ESPID::GURD, 1, true},      {ESPID::PARRY, 1, false},   {ESPID::HIGHGURD, 3, true},
        {ESPID::MIGTYGURD, 5, true}, {ESPID::STEPGURD, 1, true}, {ESPID::DUALGURD, 3, true},
        {ESPID::MIRAGE, 2, false},   {ESPID::CENTINEL, 2, true}, {ESPID::CRYONICS, 2, true},
        {ESPID::GAIASHELD, 4, true}, {ESPID::DODGE, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.kind)));
        auto e = GuardTableEntry(c.kind);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->count, c.count);
        EXPECT_EQ(e->dodgeFlag, c.dodge);
    }
    EXPECT_FALSE(GuardTableEntry(ESPID::PUNCH));
    EXPECT_FALSE(GuardTableEntry(ESPID::BGURD));  // a standing guard is not used up into another
}

TEST(UseHate, TenthOfThePowerAndTwentyTimesForHighHateKinds) {
    struct Case {
        float hate, totalMag;
        ESPID kind;
        float want;
    };
    const Case cases[] = {
        {2, 50, ESPID::RGBLOW, 140},  // (2 + 5) x 20
        {2, 50, ESPID::EARTHKICK, 140},
        {2, 50, ESPID::PUNCH, 7},
        {0, 0, ESPID::RGBLOW, 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(HateAfterUse(c.hate, c.totalMag, c.kind), c.want);
}

}  // namespace
