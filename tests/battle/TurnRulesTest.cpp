// The turn loop's rules on their own: countdown ranks, break recovery, the refunds of a wave's end, the
// escape draw and the metal count.
#include <gtest/gtest.h>

#include <vector>

#include "battle/records/CData.h"
#include "battle/rules/BreakRecovery.h"
#include "battle/rules/CountdownRanks.h"
#include "battle/rules/EscapeRoll.h"
#include "battle/rules/MetalPieces.h"
#include "battle/rules/WaveRefund.h"
#include "engine/core/Random.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemObjects.h"

namespace {

// The trailing 0 is the break turn, as members are never broken in these cases. Foe below fixes
// the party flag to true instead, so only members can be left out for not being in the party.
RankedActor Member(int seq, float spd, bool alive = true, bool inParty = true) {
    return RankedActor{seq, spd, alive, inParty, 0};
}
RankedActor Foe(int seq, float spd, int breakTurn = 0, bool alive = true) {
    return RankedActor{seq, spd, alive, true, breakTurn};
}

// COUNTDOWNMAX by side and index, -1 where nothing was assigned.
std::vector<float> Maxima(const std::vector<CountdownAssignment>& out, bool party, size_t n) {
    std::vector<float> m(n, -1);
    // Entries of the other side are passed over. at() throws on an index beyond the side's list,
    // so an assignment to an actor that does not exist fails the test instead of writing past the
    // vector.
    for (const auto& a : out)
        if (a.party == party) m.at(a.index) = a.COUNTDOWNMAX;
    return m;
}

// With ranks counted from 0 in falling speed, the expected values are 12 + 2 x rank for a member,
// 52 + 2 x rank for an enemy and 82 + 2 x rank for a broken one. In the worked example the ranks 0
// to 4 give 52, 14, 16, 58 and 90.
TEST(CountdownRanks, FasterActorsGetShorterCountdownsAndPartyMembersFarShorterOnes) {
    struct Case {
        const char* what;
        std::vector<RankedActor> party, enemies;
        std::vector<float> partyMax, enemyMax;
    };
    // Party speeds are rolled; a scripted draw of 0.5 keeps them as they are.
    const Case cases[] = {
        {"the worked example: enemy 30, member 24, member 20, enemy 12, broken enemy 12",
         {Member(0, 24), Member(1, 20)},
         {Foe(0, 30), Foe(1, 12), Foe(2, 12, 1)},
         {14, 16},
         {52, 58, 90}},
        {"a single living member", {Member(0, 10)}, {}, {12}, {}},
        {"a single living enemy", {}, {Foe(0, 10)}, {}, {52}},
        {"a single living broken enemy", {}, {Foe(0, 10, 2)}, {}, {82}},
        {"the dead and the members out of the party get nothing; the rest close up",
         {Member(0, 50, false), Member(1, 40, true, false), Member(2, 5)},
         {Foe(0, 30, 0, false), Foe(1, 1)},
         {-1, -1, 12},
         {-1, 54}},
        {"equal speeds keep party first, then enemies, in list order",
         {Member(0, 9), Member(1, 9)},
         {Foe(0, 9)},
         {12, 14},
         {56}},
        {"an entry whose SEQ is no index uses up its rank", {Member(5, 99), Member(0, 1)}, {}, {14, -1}, {}},
    };
    for (const Case& c : cases) {
        RandomSource random;
        // Three draws are enough for the longest party in the table. The source is new for each
        // case, so draws left over from one never reach the next.
        random.Script({0.5, 0.5, 0.5});
        auto out = CountdownRanks(c.party, c.enemies, random);
        EXPECT_EQ(Maxima(out, true, c.party.size()), c.partyMax) << c.what;
        EXPECT_EQ(Maxima(out, false, c.enemies.size()), c.enemyMax) << c.what;
    }
}

TEST(CountdownRanks, PartySpeedsAreRolledBetweenFourFifthsAndSixFifths) {
    // At the ends of the roll a member of speed 10 passes an enemy of 11.9 or falls behind one of 8.1.
    for (double u : {0.0, 1.0}) {
        RandomSource random;
        random.Script({u});
        // A draw of 0 makes the speed 10 x 0.8 = 8, just under 8.1, so the member ranks second and
        // gets 14. A draw of 1 makes it 12, just over 11.9, so it ranks first and gets 12.
        auto out = CountdownRanks({Member(0, 10)}, {Foe(0, u == 0 ? 8.1f : 11.9f)}, random);
        EXPECT_EQ(Maxima(out, true, 1)[0], u == 0 ? 14 : 12) << u;
    }
}

// A gauge with BREAKTURN above 0 is broken. It recovers once BREAKTURN has reached the interval,
// and until then BREAKTURN goes up by one each turn. Recovery sets BREAK and BREAKTURN to 0 and
// raises MAXBREAK by 1 in NORMAL, by 2 in HARD and not at all in EASY or VERYHARD.
TEST(BreakRecovery, ABreakLastsItsIntervalThenTheGaugeEmptiesAndGrowsByMode) {
    struct Case {
        const char* what;
        // The four numbers in a row are BREAK, MAXBREAK, BREAKTURN and the interval. The interval
        // is input only and is not compared afterwards.
        BreakGauge before;
        EGAMEMODE mode;
        BreakGauge after;
        bool recovered;
    };
    const Case cases[] = {
        {"broken this turn, interval 1: recovers now", {12, 12, 1, 1}, EGAMEMODE::NORMAL, {0, 13, 0, 1}, true},
        {"broken this turn, interval 2: stays broken", {12, 12, 1, 2}, EGAMEMODE::NORMAL, {12, 12, 2, 2}, false},
        {"interval 2, a turn later: recovers", {12, 12, 2, 2}, EGAMEMODE::NORMAL, {0, 13, 0, 2}, true},
        {"HARD grows the gauge by two", {12, 12, 2, 1}, EGAMEMODE::HARD, {0, 14, 0, 1}, true},
        {"the other modes leave it", {12, 12, 2, 1}, EGAMEMODE::VERYHARD, {0, 12, 0, 1}, true},
        {"EASY leaves it", {12, 12, 2, 1}, EGAMEMODE::EASY, {0, 12, 0, 1}, true},
        {"HARD drains a partly filled gauge", {5, 12, 0, 2}, EGAMEMODE::HARD, {4, 12, 0, 2}, false},
        {"other modes keep it", {5, 12, 0, 2}, EGAMEMODE::NORMAL, {5, 12, 0, 2}, false},
        {"an empty gauge stays empty in HARD", {0, 12, 0, 2}, EGAMEMODE::HARD, {0, 12, 0, 2}, false},
    };
    for (const Case& c : cases) {
        // The new gauge comes back in the result, and the case's own gauge is left for the
        // comparison.
        BreakAfterTurn r = BreakGaugeAfterTurn(c.before, c.mode);
        EXPECT_EQ(r.gauge.BREAK, c.after.BREAK) << c.what;
        EXPECT_EQ(r.gauge.MAXBREAK, c.after.MAXBREAK) << c.what;
        EXPECT_EQ(r.gauge.BREAKTURN, c.after.BREAKTURN) << c.what;
        EXPECT_EQ(r.recovered, c.recovered) << c.what;
    }
}

TEST(WaveRefund, TheFirstOrdinaryCardIsLostAndEachFurtherOneReturnsAPointUpToFour) {
    using K = ESPID;
    // The three flags are selected, locked and bad status, in that order, followed by the card's
    // id.
    const HandCardAtWaveEnd sel{true, false, false, K::PUNCH};
    const HandCardAtWaveEnd idle{false, false, false, K::PUNCH};
    const HandCardAtWaveEnd locked{true, true, false, K::KICK};
    const HandCardAtWaveEnd guard{true, false, false, K::BGURD};
    const HandCardAtWaveEnd parry{true, false, false, K::BPARRY};
    const HandCardAtWaveEnd bad{true, false, true, K::DPOISON};
    struct Case {
        const char* what;
        std::vector<HandCardAtWaveEnd> hand;
        int before, after;
        // One flag for each card, in hand order. A card can be taken back without a refund:
        // starting from 3 points, three selected cards are all taken back, but the first is the
        // lost one, the second brings the total to 4 and the third finds it full.
        std::vector<bool> takenBack, refunds;
    };
    const Case cases[] = {
        {"four selected from nothing give three", {sel, sel, sel, sel}, 0, 3, {1, 1, 1, 1}, {0, 1, 1, 1}},
        {"five selected stop at four", {sel, sel, sel, sel, sel}, 0, 4, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 1}},
        {"already four: taken back, nothing added", {sel, sel, sel}, 4, 4, {1, 1, 1}, {0, 0, 0}},
        {"three: one more at most", {sel, sel, sel}, 3, 4, {1, 1, 1}, {0, 1, 0}},
        {"a locked card stays selected and does not count", {locked, sel, sel}, 0, 1, {0, 1, 1}, {0, 0, 1}},
        {"guards and bad-status cards give nothing, nor take the first mark",
         {guard, sel, parry, bad, sel},
         0,
         1,
         {1, 1, 1, 1, 1},
         {0, 0, 0, 0, 1}},
        {"unselected cards are left alone", {idle, sel, idle, sel}, 1, 2, {0, 1, 0, 1}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        WaveRefund r = RefundsAtWaveEnd(c.hand, c.before);
        EXPECT_EQ(r.SELECTADD, c.after) << c.what;
        EXPECT_EQ(r.takenBack, c.takenBack) << c.what;
        EXPECT_EQ(r.refunds, c.refunds) << c.what;
    }
}

TEST(EscapeRoll, SeventyOneDrawsInAHundredGetAwayAndSomeBattlesNeverDraw) {
    struct Case {
        const char* what;
        EscapeBattle battle;
        double unit;  // the scripted draw: floor(unit x 100)
        EscapeResult result;
        // Whether the battle used up a draw, which tells a refusal from a lost roll.
        bool draws;
    };
    // All flags stay at their defaults, so this is the plain battle in which escaping is decided
    // by the draw alone.
    EscapeBattle town;
    EscapeBattle gate;
    gate.GATEBATTLE_FLG = true;
    EscapeBattle sub;
    sub.CUTSUB_FLG = true;
    EscapeBattle opening;
    opening.OpeningFLG_8 = true;
    EscapeBattle express1, express2, other;
    express1.cid = CUT::ECUTID::C_EXPRESSMISSION01;
    express2.cid = CUT::ECUTID::C_EXPRESSMISSION02;
    // Its name begins like the first express mission's, but it is a separate id and must not be
    // refused with it.
    other.cid = CUT::ECUTID::C_EXPRESSMISSION01_KEY;
    const Case cases[] = {
        {"0 escapes", town, 0.0, EscapeResult::Escaped, true},
        {"70 escapes", town, 0.705, EscapeResult::Escaped, true},
        {"71 fails", town, 0.715, EscapeResult::Failed, true},
        {"99 fails", town, 0.995, EscapeResult::Failed, true},
        {"a gate battle refuses even a winning draw", gate, 0.0, EscapeResult::Refused, false},
        {"a sub cut scene's battle refuses", sub, 0.0, EscapeResult::Refused, false},
        {"the opening battle refuses", opening, 0.0, EscapeResult::Refused, false},
        {"the first express mission refuses", express1, 0.0, EscapeResult::Refused, false},
        {"the second express mission refuses", express2, 0.0, EscapeResult::Refused, false},
        {"another cut scene's battle draws", other, 0.0, EscapeResult::Escaped, true},
    };
    for (const Case& c : cases) {
        RandomSource random;
        // The draws sit in the middle of a step, so float rounding cannot tip them over: 0.705
        // gives floor(70.5) = 70, the last winning number, and 0.715 gives 71, the first losing
        // one.
        random.Script({c.unit});
        EXPECT_EQ(RollEscape(c.battle, random), c.result) << c.what;
        // The one scripted draw must still be there after a refusal, since an unneeded draw would
        // shift every later random result.
        EXPECT_EQ(random.scriptedLeft(), c.draws ? 0u : 1u) << c.what;
    }
}

TEST(MetalPieces, ThirteenMaterialsAreMetalAndFourSlotsCount) {
    struct Kind {
        int mtype;
        bool metal;
    };
    // The values sit on both sides of the edges, such as 3 and 4, 10 and 11, 22 and 23, or 32 and
    // 33. The -1 checks that a number below the whole range counts as not metal.
    for (Kind k : {Kind{0, false}, Kind{3, false}, Kind{4, true}, Kind{10, true}, Kind{11, false}, Kind{17, true},
                   Kind{19, false}, Kind{22, false}, Kind{23, true}, Kind{24, true}, Kind{29, false}, Kind{30, true},
                   Kind{32, true}, Kind{33, false}, Kind{-1, false}})
        EXPECT_EQ(IsMetalMaterial(k.mtype), k.metal) << k.mtype;

    ITEM::ItemObjects catalogue;
    auto add = [&](int id, ITEM::EMATERIALTYPE m) {
        auto e = std::make_shared<ITEM::ItemMonoObject>();
        e->item.ITEMID = id;
        e->item.MATERIAL = m;
        catalogue.ALLITEMs.push_back(e);
    };
    add(1, ITEM::EMATERIALTYPE::IRON);
    add(2, ITEM::EMATERIALTYPE::GOLD);
    add(3, ITEM::EMATERIALTYPE::STEEL);
    add(4, ITEM::EMATERIALTYPE::CLOTH);
    // Only the ids are set on the worn pieces, so the count must find each material in the
    // catalogue by ITEMID.
    CData c;
    c.WEAPON_M.ITEMID = 1;   // iron
    c.ACCE_1.ITEMID = 2;     // gold
    c.ARMOR_B.ITEMID = 3;    // steel, but the second armour is not counted
    c.ARMOR_A.ITEMID = 4;    // cloth
    c.WEAPON_S.ITEMID = 77;  // not in the catalogue: not metal
    // The iron main weapon and the gold accessory make 2. Counting the second armour as well would
    // make 3.
    EXPECT_EQ(MetalPieces(c, catalogue), 2);
}

}  // namespace
