// The runner's rules without a scene: whom a card aims at, how a member moves for its next card, how an enemy
// moves, and the hit schedules of the enemies' multi-hit cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/rules/ActionMoveRules.h"
#include "actions/rules/ActionTargetRules.h"
#include "actions/rules/EnemyChainSchedule.h"
#include "engine/core/Random.h"

namespace {

// The numbers let a result tell which rule chose it: member 1 has both the lowest HP ratio and the
// most hate, member 2 the least hate, and member 0 the highest ratio. A new list is built on each
// call, so a rule that sorts it cannot disturb another case.
std::vector<TARGETLIST> Party() {
    // SEQ, HP, HPper, HATE, POSX
    return {{0, 80, 0.8f, 5, 0}, {1, 30, 0.3f, 9, 0}, {2, 60, 0.6f, 2, 0}};
}

// The user is 0 and the card is aimed at 2. A result of 0 therefore means the user was taken, 1
// the lowest HP ratio (0.3), and 2 that the aim was left alone.
TEST(TargetRules, PartySideCardsOfAMember) {
    struct Case {
        const char* what;
        // The fields in order are party side, kind, card id, Self and Wise.
        TargetCard card;
        int chosen, expected;
    };
    const Case cases[] = {
        {"CLEARMIND heals its user", {true, KIND::HEAL, ESPID::CLEARMIND, false, false}, 2, 0},
        {"another heal goes to the lowest HP ratio", {true, KIND::HEAL, ESPID::HEAL, false, false}, 2, 1},
        {"a Self card on the user", {true, KIND::BUF, ESPID::CHARGE, true, false}, 2, 0},
        {"a Wise card on the lowest HP ratio", {true, KIND::BUF, ESPID::CHARGE, false, true}, 2, 1},
        {"any other stays where it was aimed", {true, KIND::BUF, ESPID::CHARGE, false, false}, 2, 2},
    };
    for (const Case& c : cases) {
        auto live = Party();
        EXPECT_EQ(ActionTargetRules::MemberPartyCard(c.card, c.chosen, 0, live), c.expected) << c.what;
    }
    std::vector<TARGETLIST> none;
    EXPECT_EQ(ActionTargetRules::MemberPartyCard({true, KIND::HEAL, ESPID::HEAL, false, false}, 2, 0, none), 2)
        << "an empty live list leaves the target";
}

TEST(TargetRules, AMembersEnemyTargetIsCheckedAndReplaced) {
    // Enemy 0 is dead, so it is missing from the live list. The list starts with the leftmost
    // enemy, at 100, ahead of the one at 300.
    std::vector<TARGETLIST> enemies{{1, 10, 0.5f, 0, 100}, {2, 10, 0.5f, 0, 300}};
    const std::vector<bool> dead{true, false, false};

    // The dead list has three entries, so 5 is out of range: it is logged, and the replacement
    // raises targetChange.
    auto bad = ActionTargetRules::MemberEnemyCard(5, dead, enemies, false, 0);
    EXPECT_EQ(bad.log, "不正ターゲット:5");
    EXPECT_EQ(bad.seq, 1) << "replaced by 0, which is dead, so the first live enemy";
    EXPECT_TRUE(bad.targetChange);

    auto live = ActionTargetRules::MemberEnemyCard(2, dead, enemies, false, 0);
    EXPECT_EQ(live.seq, 2);
    EXPECT_FALSE(live.targetChange);
    EXPECT_TRUE(live.log.empty());

    // With the start flag set, the last argument is returned as given, and the live list is not
    // used to pick a replacement.
    auto start = ActionTargetRules::MemberEnemyCard(0, dead, enemies, true, 7);
    EXPECT_EQ(start.seq, 7) << "at the start a dead target becomes the director's cursor";
    EXPECT_FALSE(start.targetChange);
    // The call reorders the caller's own vector, so enemy 2 at 300 now comes before enemy 1 at
    // 100.
    EXPECT_EQ(enemies.front().SEQ, 2) << "the live list sorted rightmost first";

    std::vector<TARGETLIST> nobody;
    EXPECT_EQ(ActionTargetRules::MemberEnemyCard(0, dead, nobody, false, 0).seq, 0)
        << "no living enemy: the dead target stays";
}

// Values 3 to 10 are eight of the eleven. The uniform draw can land on the most hated member too,
// so in a party of three it is chosen in 8/11 + 3/11 x 1/3, or nine cases of eleven.
TEST(TargetRules, AnEnemyPrefersTheMostHatedMemberEightTimesInEleven) {
    // Draws: r of 0..10, then (when r < 3) an index of the whole list.
    struct Case {
        double r, index;
        int expected;
    };
    const Case cases[] = {
        {3.5 / 11, 0, 1},    // r = 3: the most hated
        {10.5 / 11, 0, 1},   // r = 10
        {2.5 / 11, 0.0, 1},  // r = 2: the uniform draw, index 0 of the sorted list (the most hated)
        {0.0, 0.99, 2},      // r = 0: the last of the sorted list, the least hated
    };
    for (const Case& c : cases) {
        RandomSource rng(1);
        // Scripted draws are fractions of the range: 3.5 / 11 falls in the middle of the value 3,
        // away from rounding at its edge. An index draw of 0.99 over three members is 2.97, so
        // place 2; sorted by hate the order is 1, 0, 2, which gives member 2.
        rng.Script({c.r, c.index});
        auto live = Party();
        EXPECT_EQ(ActionTargetRules::EnemyStartPartyCard(live, rng, 0), c.expected);
    }
    auto live = Party();
    EXPECT_EQ(ActionTargetRules::EnemyEventPartyCard(0, false, live).seq, 0) << "a living target stays";
    // No random source is passed in, so this choice depends only on the hate values: 9 beats 5 and
    // 2.
    auto moved = ActionTargetRules::EnemyEventPartyCard(0, true, live);
    EXPECT_EQ(moved.seq, 1) << "a dead target becomes the most hated, without a draw";
    EXPECT_TRUE(moved.targetChange);
}

// The arguments after the card are the aimed target 2, the user 0 and the start flag. At the start
// even a plain card goes to the lowest HP ratio, enemy 1 at 0.2. Later a Self card takes the user,
// a Wise card the lowest ratio, and a plain one keeps its aim.
TEST(TargetRules, AnEnemysOwnSideCards) {
    std::vector<TARGETLIST> enemies{{0, 90, 0.9f, 0, 0}, {1, 20, 0.2f, 0, 0}, {2, 50, 0.5f, 0, 0}};
    const TargetCard self{false, KIND::BUF, ESPID::CHARGE, true, false};
    const TargetCard wise{false, KIND::HEAL, ESPID::HEAL, false, true};
    const TargetCard plain{false, KIND::BUF, ESPID::CHARGE, false, false};
    EXPECT_EQ(ActionTargetRules::EnemyEnemyCard(plain, 2, 0, true, enemies), 1) << "at the start: the weakest";
    EXPECT_EQ(ActionTargetRules::EnemyEnemyCard(self, 2, 0, false, enemies), 0);
    EXPECT_EQ(ActionTargetRules::EnemyEnemyCard(wise, 2, 0, false, enemies), 1);
    EXPECT_EQ(ActionTargetRules::EnemyEnemyCard(plain, 2, 0, false, enemies), 2);
}

// PartyRule returns the number of the first rule that fits, and PartyMoveOf turns that number into
// a move. Reordering the rules changes the outcome whenever several facts hold at once.
TEST(MoveRules, TheFirstMatchingPartyRuleDecides) {
    struct Case {
        const char* what;
        PartyMoveFacts f;
        int rule;
        PartyMove move;
    };
    PartyMoveFacts enemyCard;
    enemyCard.enemySide = true;
    // The facts are taken by value, so each case alters its own copy and enemyCard stays as the
    // plain enemy card for the others.
    auto with = [](PartyMoveFacts f, auto change) {
        change(f);
        return f;
    };
    // Petrified appears twice on purpose: before a dash it is rule 1, but after one it falls
    // through to rule 6. A replaced target (rule 2) makes a dashed member approach again, where
    // the next card would otherwise need no move.
    const Case cases[] = {
        {"a petrified card before any dash", with(enemyCard, [](auto& f) { f.petrified = true; }), 1, PartyMove::None},
        {"a dashed member whose target was replaced",
         with(enemyCard, [](auto& f) { f.GoDashFlg = f.TargetChange = true; }), 2, PartyMove::ReApproach},
        {"a dashed member's Out card", with(enemyCard, [](auto& f) { f.GoDashFlg = f.cardOut = true; }), 3,
         PartyMove::None},
        {"an ally card", with({}, [](auto&) {}), 4, PartyMove::AllyStep},
        {"back from an ally to its own card", with({}, [](auto& f) { f.targetIsSelf = f.PartyAttackFlg = true; }), 5,
         PartyMove::StepHome},
        {"a self card from home", with({}, [](auto& f) { f.targetIsSelf = true; }), 6, PartyMove::None},
        {"an ally card after an Out card", with({}, [](auto& f) { f.componentOut = true; }), 6, PartyMove::None},
        {"the END card after a dash", with(enemyCard, [](auto& f) { f.GoDashFlg = f.end = true; }), 6, PartyMove::None},
        {"the next enemy card after a dash", with(enemyCard, [](auto& f) { f.GoDashFlg = true; }), 6, PartyMove::None},
        {"an enemy card not yet approached", enemyCard, 7, PartyMove::Dash},
        {"a petrified card after a dash", with(enemyCard, [](auto& f) { f.GoDashFlg = f.petrified = true; }), 6,
         PartyMove::None},
    };
    for (const Case& c : cases) {
        const int rule = ActionMoveRules::PartyRule(c.f);
        // The number is checked as well as the move because rules 1, 3 and 6 all give None; the
        // move alone would not show which of them decided.
        EXPECT_EQ(rule, c.rule) << c.what;
        EXPECT_EQ(ActionMoveRules::PartyMoveOf(rule), c.move) << c.what;
    }
}

TEST(MoveRules, OpeningMovesDashTimesAndSizeOffsets) {
    // When the other flags are off, the first one decides between AllyStep and Dash. Each of the
    // remaining three turns the opening into a ShortStep in the calls below.
    EXPECT_EQ(ActionMoveRules::Opening(true, false, false, false), OpeningMove::AllyStep);
    EXPECT_EQ(ActionMoveRules::Opening(true, false, false, true), OpeningMove::ShortStep);
    EXPECT_EQ(ActionMoveRules::Opening(false, false, false, false), OpeningMove::Dash);
    EXPECT_EQ(ActionMoveRules::Opening(false, true, false, false), OpeningMove::ShortStep);
    EXPECT_EQ(ActionMoveRules::Opening(false, false, true, false), OpeningMove::ShortStep);

    EXPECT_FLOAT_EQ(ActionMoveRules::DashSeconds(300, -500, ActionMoveRules::OpeningDashFactor(false, false)), 0.24f);
    EXPECT_FLOAT_EQ(ActionMoveRules::OpeningDashFactor(true, true), 0.0008f);
    // The opening and the event use separate factors: the same arguments (false, true) give 0.001
    // here but 0.0008 for an event, so the two functions cannot stand in for each other.
    EXPECT_FLOAT_EQ(ActionMoveRules::OpeningDashFactor(false, true), 0.001f);
    EXPECT_FLOAT_EQ(ActionMoveRules::EventDashFactor(false, true), 0.0008f);
    EXPECT_FLOAT_EQ(ActionMoveRules::EventDashFactor(false, false), 0.0014f);

    using S = CharaData::ESIZE;
    // The offsets do not grow with the size: LL is -25 between 5 for L and 0 for XL. They have to
    // be looked up size by size, not calculated.
    const std::pair<S, float> sizes[] = {{S::SS, 45},  {S::S, -20}, {S::M, -20}, {S::L, 5},
                                         {S::LL, -25}, {S::XL, 0},  {S::OBJ, 5}};
    for (auto [size, y] : sizes) EXPECT_EQ(ActionMoveRules::GetTargetYAdjust(size), y);
}

TEST(MoveRules, AnEnemyMovesByItsCard) {
    using M = EnemyMove;
    // DIVEIMPACT is one of the jump kinds below, so these two calls fix the order: the OTD status
    // wins over the second flag, and that flag wins over the jump.
    EXPECT_EQ(ActionMoveRules::EnemyMoveOf(ESPSTATUS::OTD, true, ESPID::DIVEIMPACT, false, false), M::None);
    EXPECT_EQ(ActionMoveRules::EnemyMoveOf(ESPSTATUS::ATK, true, ESPID::DIVEIMPACT, false, false), M::Other);
    for (ESPID k : {ESPID::DIVEIMPACT, ESPID::THUNDERKICK, ESPID::RYUSEIKYAKU, ESPID::BSHAKE, ESPID::SAVAGEDIVE,
                    ESPID::GRNDIMPACT})
        EXPECT_EQ(ActionMoveRules::EnemyMoveOf(ESPSTATUS::ATK, false, k, true, false), M::Jump);
    // Outside the jump kinds, an ATK card swoops with both last flags off and hops with the last
    // one on.
    EXPECT_EQ(ActionMoveRules::EnemyMoveOf(ESPSTATUS::ATK, false, ESPID::PUNCH, false, false), M::Swoop);
    EXPECT_EQ(ActionMoveRules::EnemyMoveOf(ESPSTATUS::PSY, false, ESPID::PUNCH, true, false), M::Hop);
    EXPECT_EQ(ActionMoveRules::EnemyMoveOf(ESPSTATUS::ATK, false, ESPID::PUNCH, false, true), M::Hop);
}

// The schedule leaves out the first hit and lists only what follows it, so a card with n hits has
// n - 1 entries: TSHOT hits three times and waits twice.
TEST(ChainSchedule, EveryChainKindHasItsHitsAndOnlyTheLastHandsOn) {
    struct Case {
        ESPID kind;
        int hits;
        std::vector<float> waits;
        std::vector<bool> rerolls;
    };
    // Waits may differ within one chain: MULTIARMS_5 spreads its hits over 0.5 + 0.45 + 0.4 + 0.6
    // = 1.95 s. SHOTGUN, QTBULLET and QIBULLET are the kinds without a reroll between hits.
    const Case cases[] = {
        {ESPID::WSHOT, 2, {0.4f}, {true}},
        {ESPID::MULTISLASH_2, 2, {0.4f}, {true}},
        {ESPID::MULTISTINGER_2, 2, {0.4f}, {true}},
        {ESPID::TSHOT, 3, {0.5f, 0.5f}, {true, true}},
        {ESPID::HACHINOS, 8, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, {true, true, true, true, true, true, true}},
        {ESPID::SHOTGUN, 3, {0.5f, 0.5f}, {false, false}},
        {ESPID::QTBULLET, 4, {0.5f, 0.5f, 0.5f}, {false, false, false}},
        {ESPID::QIBULLET, 4, {0.5f, 0.5f, 0.5f}, {false, false, false}},
        {ESPID::MULTIARMS_3, 3, {0.4f, 0.6f}, {true, true}},
        {ESPID::MULTIARMS_5, 5, {0.5f, 0.45f, 0.4f, 0.6f}, {true, true, true, true}},
        {ESPID::MULTISLASH_4, 4, {0.3f, 0.3f, 0.3f}, {true, true, true}},
        {ESPID::MULTISTINGER_4, 4, {0.3f, 0.3f, 0.3f}, {true, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(EnemyChainSchedule::IsChain(c.kind));
        auto s = EnemyChainSchedule::After(c.kind);
        // The size must match before the loop, which uses it to index the expected waits and
        // rerolls.
        ASSERT_EQ(static_cast<int>(s.size()) + 1, c.hits) << static_cast<int>(c.kind);
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_FLOAT_EQ(s[i].wait, c.waits[i]);
            EXPECT_EQ(s[i].reroll, c.rerolls[i]);
            // The mark belongs on the final entry alone; on an earlier one the chain would hand on
            // with hits still to come.
            EXPECT_EQ(s[i].last, i + 1 == s.size());
        }
    }
    EXPECT_FALSE(EnemyChainSchedule::IsChain(ESPID::PUNCH));
    EXPECT_FALSE(EnemyChainSchedule::IsChain(ESPID::END));
    // A card that is no chain gets an empty schedule, so nothing follows its single hit.
    EXPECT_TRUE(EnemyChainSchedule::After(ESPID::PUNCH).empty());
}

}  // namespace
