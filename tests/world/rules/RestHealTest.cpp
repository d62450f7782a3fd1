// Rest and quick heal rules: the suggested hours, the heal with halves rounded to even, and the price check.
#include <gtest/gtest.h>

#include <memory>

#include "world/rules/RestHeal.h"

namespace {

// HPX and SPX are not set here, so a test that needs bonus maximums must set them itself.
std::shared_ptr<CData> Member(int hp, int maxhp, int sp, int maxsp, bool inParty = true) {
    auto c = std::make_shared<CData>();
    c->PARTYinFLG = inParty;
    c->HP = hp;
    c->MAXHP = maxhp;
    c->SP = sp;
    c->MAXSP = maxsp;
    return c;
}

// Just exact halves go to the even neighbour: 2.5 falls to 2 and 3.5 rises to 4, while 2.4999 and
// 2.51 go to the nearest whole number as usual.
TEST(RestHealTest, RoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.51, 3}, {7.0, 7}};
    for (auto [value, want] : cases) EXPECT_EQ(RoundHalfToEven(value), want) << value;
}

// The largest missing share of HP or SP in the party decides, at a tenth per hour rounded up. With
// 35 of 100 HP, 65 % is missing, so 6.5 hours become 7; with 1 of 50 SP, 98 % gives 9.8 and so 10.
// A full party still gets the minimum of 1.
TEST(RestHealTest, SuggestsHoursFromTheWorstMember) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<CData>> members;
        int want;
    };
    const Case cases[] = {
        {"full party rests one hour", {Member(100, 100, 50, 50)}, 1},
        {"35 % HP gives seven hours", {Member(100, 100, 50, 50), Member(35, 100, 50, 50)}, 7},
        {"SP counts as well", {Member(100, 100, 1, 50)}, 10},
        {"a member outside the party is ignored", {Member(100, 100, 50, 50), Member(1, 100, 1, 50, false)}, 1},
        {"a sliver missing is a whole hour", {Member(999, 1000, 50, 50)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoulDataRecord s;
        s.CDats = c.members;
        EXPECT_EQ(SuggestedRestHours(s), c.want);
    }
}

// The gain is the rate times the maximum including HPX, rounded before it is added: 10 HP with a
// maximum of 100 + 20 at 0.5 gains 60 and ends at 70.
TEST(RestHealTest, RestHealsATenthPerHourCapped) {
    struct Case {
        int hp, maxhp, hpx;
        double rate;
        int wantHp;
    };
    const Case cases[] = {
        {10, 100, 0, 0.3, 40},   // 3 hours
        {10, 25, 0, 0.1, 12},    // 2.5 rounds to 2
        {10, 35, 0, 0.1, 14},    // 3.5 rounds to 4
        {10, 100, 20, 0.5, 70},  // the bonus maximum counts
        {90, 100, 0, 1.2, 100},  // 12 hours: capped at the maximum
    };
    for (const auto& c : cases) {
        CData m;
        m.HP = c.hp;
        m.MAXHP = c.maxhp;
        m.HPX = c.hpx;
        m.SP = 0;
        m.MAXSP = 10;
        RestHeal(m, c.rate);
        EXPECT_EQ(m.HP, c.wantHp) << c.hp << "/" << c.maxhp << " at " << c.rate;
        // SP starts at 0 with a maximum of 10, so the wanted value is the rounded gain itself; at
        // rate 1.2 the gain of 12 is cut to 10.
        EXPECT_EQ(m.SP, std::min(10, RoundHalfToEven(c.rate * 10)));
    }
}

// The bonus maximums belong to the full pool: 100 + 5 HP and 40 + 2 SP.
TEST(RestHealTest, QuickHealFillsBothPoolsToTheirMaximum) {
    auto m = Member(1, 100, 0, 40);
    m->HPX = 5;
    m->SPX = 2;
    QuickHealFull(*m);
    EXPECT_EQ(m->HP, 105);
    EXPECT_EQ(m->SP, 42);
}

// The result is the money left after paying, so 0 is a valid payment and differs from nullopt, the
// refusal. A free heal leaves the money whole, and a negative price is refused rather than paid
// out.
TEST(RestHealTest, QuickHealPriceIsRefusedWhenTheMoneyIsShort) {
    EXPECT_EQ(QuickHealCharge(500, 300), 200);
    EXPECT_EQ(QuickHealCharge(300, 300), 0);
    EXPECT_EQ(QuickHealCharge(300, 0), 300);
    EXPECT_EQ(QuickHealCharge(299, 300), std::nullopt);
    EXPECT_EQ(QuickHealCharge(300, -1), std::nullopt);
}

// GATE01 alone does not open the offer, IZUNA does, and a true second argument withdraws it even
// then.
TEST(RestHealTest, RestIsOfferedOnceItsCutIsCleared) {
    using C = CUT::ECUTID;
    EXPECT_FALSE(RestOffered({}, false));
    EXPECT_FALSE(RestOffered({C::GATE01}, false));
    EXPECT_TRUE(RestOffered({C::GATE01, C::IZUNA}, false));
    EXPECT_FALSE(RestOffered({C::IZUNA}, true));
}

}  // namespace
