// The modifiers of guard stances, support cards and dirty hits.
#include <gtest/gtest.h>

#include "actions/rules/CardModifiers.h"

namespace {

using VT = ITEM::VALUTYPE;
using CAT = CharaData::EBUFFCATEGORY;

// Calls Stance, Support and DirtyDebuff for a card, the first two also with a rate and a level,
// and compares the returned lists entry by entry. The order of the entries is part of what is
// checked. The expected rates fit a whole-number tenth of the base for each level above the first:
// 20 at level 3 moves by 2 x 2, up to 24, or down to 16 where the stance softens its own penalty.
TEST(CardModifiers, MirageGrowsItsWindAndLosesLessDefence) {
    auto m = CardModifiers::Stance(ESPID::BMIRAGE, 20, 3);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].type, VT::DEF);
    EXPECT_EQ(m[0].category, CAT::DEBUFF);
    EXPECT_FLOAT_EQ(m[0].rate, 16);
    EXPECT_EQ(m[1].type, VT::ELEMW_ATK);
    EXPECT_FLOAT_EQ(m[1].rate, 24);
    EXPECT_TRUE(m[0].onUser && m[1].onUser);
}

TEST(CardModifiers, StancesAndSupportsByKind) {
    struct Case {
        const char* name;
        std::vector<CardModifier> got;
        std::vector<VT> types;
        bool onUser;
        float rate;
    } cases[] = {
        {"dodge", CardModifiers::Stance(ESPID::BDODGE, 30, 1), {VT::DEF}, true, 30},
        {"gaia", CardModifiers::Stance(ESPID::BGAIASHELD, 10, 2), {VT::PSY, VT::DEF, VT::ELEMG_ATK}, true, 11},
        {"plain guard", CardModifiers::Stance(ESPID::BGURD, 10, 2), {}, true, 0},
        {"charge", CardModifiers::Support(ESPID::CHARGE, 25, 1), {VT::ATK, VT::PSY}, false, 25},
        {"prominence", CardModifiers::Support(ESPID::PROMINENCE, 20, 3), {VT::ATK, VT::PSY, VT::ELEMF_ATK}, true, 24},
        {"target", CardModifiers::Support(ESPID::TARGET, 9, 3), {VT::TEC, VT::SPD}, false, 9},  // a tenth of 9 is 0
        {"full charge", CardModifiers::Support(ESPID::FULLCHARGE, 20, 1), {}, false, 0},
    };
    for (const auto& c : cases) {
        // A different length ends the test here, before c.types[i] could be read past its end. For
        // the cases without types the inner loop doesn't run, so their onUser and rate are never
        // compared.
        ASSERT_EQ(c.got.size(), c.types.size()) << c.name;
        for (size_t i = 0; i < c.got.size(); ++i) {
            EXPECT_EQ(c.got[i].type, c.types[i]) << c.name;
            EXPECT_EQ(c.got[i].onUser, c.onUser) << c.name;
            EXPECT_FLOAT_EQ(c.got[i].rate, c.rate) << c.name;
        }
    }
}

TEST(CardModifiers, DirtyHitsLowerOneStat) {
    struct Case {
        ESPID SPID;
        VT type;
        int turns;
        const char* word;
    } cases[] = {
        {ESPID::KICK_SUDE, VT::DEF, 2, "DEF-"},
        {ESPID::STRIKE, VT::DEF, 3, "DEF-"},
        {ESPID::HEAT, VT::ELEMW_ATK, 3, "か ぜ-"},
        {ESPID::ROCK, VT::ELEMV_ATK, 3, "でんき-"},
    };
    for (const auto& c : cases) {
        auto m = CardModifiers::DirtyDebuff(c.SPID);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].type, c.type);
        EXPECT_EQ(m[0].turns, c.turns);
        EXPECT_EQ(m[0].word, c.word);
        EXPECT_FLOAT_EQ(m[0].rate, 8);
        EXPECT_EQ(m[0].category, CAT::DEBUFF);
    }
    // A card without a dirty debuff gives an empty list, so a caller has to check before reading
    // m[0].
    EXPECT_TRUE(CardModifiers::DirtyDebuff(ESPID::BLAZE).empty());
}

}  // namespace
