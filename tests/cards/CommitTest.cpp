// Selecting cards on the battle table and committing them: the action points, the order by speed, the
// queues the actors receive and the links between consecutive attackers.
#include <gtest/gtest.h>

#include "actions/ActionManager.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;

// The order of a queue comes from the time each card was selected, so the tests need a clock that
// never gives the same time twice.
class Commit : public CardTable {
protected:
    // Every tap a millisecond after the last, as taps on separate frames would be.
    void SetUp() override {
        CardTable::SetUp();
        DateTime::SetNowSource([t = DateTime(2026, 1, 1)]() mutable { return t = t.AddMilliseconds(1); });
    }
    void TearDown() override {
        DateTime::SetNowSource({});
        CardTable::TearDown();
    }
    static Ref<ActionManager> Actor(const Ref<Status>& s) { return s->GetComponent<ActionManager>(); }
};

// With two points the third touch has no effect. Touching a selected card again frees its point,
// which lets the third card in. TouchCancel also deselects but leaves SELECTED at 2, so the two
// ways out of a selection are not interchangeable.
TEST_F(Commit, SelectionStopsAtTheActionPointsAndDeselectingGivesThemBack) {
    auto member = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    Bcui(0)->SELECT = 2;
    Card(member, 0)->TouchSoulPanel();
    Card(member, 1)->TouchSoulPanel();
    Card(member, 2)->TouchSoulPanel();
    EXPECT_TRUE(Card(member, 0)->blnSelect);
    EXPECT_TRUE(Card(member, 1)->blnSelect);
    EXPECT_FALSE(Card(member, 2)->blnSelect) << "beyond the action points";
    EXPECT_EQ(Bcui(0)->SELECTED, 2);
    // With one member whose points are all used, the totals over the party must match as well.
    EXPECT_EQ(bm->GetSelectedSBCount(), bm->GetSelectSBCount());
    Card(member, 0)->TouchSoulPanel();
    EXPECT_EQ(Bcui(0)->SELECTED, 1);
    EXPECT_EQ(member->SELECTED, 1);
    Card(member, 2)->TouchSoulPanel();
    EXPECT_TRUE(Card(member, 2)->blnSelect);
    Card(member, 2)->TouchCancel();
    EXPECT_FALSE(Card(member, 2)->blnSelect);
    EXPECT_EQ(Bcui(0)->SELECTED, 2) << "a cancel keeps the point used";
}

// The speeds are 100, 10, 1000 and 1. The fastest member selects nothing and so must not appear,
// which leaves fast, slow and the enemy in that order. FLG is true for the party's entries and
// false for the enemy's.
TEST_F(Commit, ActionOrdersTheActorsBySpeedAndHandsThemTheirCards) {
    auto fast = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    auto slow = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    auto idle = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    auto enemy = AddEnemy(Deck({K::PUNCH, K::KICK, K::PUNCH, K::KICK}), 1);
    fast->charaData->SPD = 100;
    slow->charaData->SPD = 10;
    idle->charaData->SPD = 1000;
    enemy->charaData->SPD = 1;
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    bm->ReciveEnemyHand();
    engine.RunSeconds(1);
    ASSERT_FALSE(enemy->SPPREFABs.empty());
    for (int i = 0; i < 3; ++i) Bcui(i)->SELECT = 2;

    Card(slow, 0)->TouchSoulPanel();
    // The card at position 1 is touched before the one at position 0, so the queue can tell the
    // order of selection from the order in the hand.
    Card(fast, 1)->TouchSoulPanel();
    Card(fast, 0)->TouchSoulPanel();
    // Kept before the commit, so the comparison doesn't depend on what ActionStart does to the
    // hand.
    auto first = fast->SPPREFABs[1], second = fast->SPPREFABs[0];
    bm->ActionStart();

    ASSERT_EQ(bm->TOTALSEQs.size(), 3u) << "a member without a selection gets no entry";
    EXPECT_EQ(bm->AllCharCount, 3);
    EXPECT_TRUE(bm->TOTALSEQs[0].FLG);
    EXPECT_EQ(bm->TOTALSEQs[0].SEQ, 0);
    EXPECT_EQ(bm->TOTALSEQs[1].SEQ, 1);
    EXPECT_FALSE(bm->TOTALSEQs[2].FLG);
    ASSERT_EQ(bm->Action.size(), 3u);
    EXPECT_EQ(bm->Action[0], bm->BCHARs[0]);
    EXPECT_EQ(bm->Action[2], bm->BCHARENEMYs[0]);
    EXPECT_TRUE(bm->StartActionFlg);

    auto& queue = Actor(fast)->SP;
    ASSERT_GE(queue.size(), 3u);
    EXPECT_EQ(queue[0], first) << "in the order the cards were selected";
    EXPECT_EQ(queue[1], second);
    // The end marker closes the chosen cards, so a queue holds one card more than were selected.
    EXPECT_EQ(queue[2]->GetComponent<SPManager>()->eSPID, K::END);
    EXPECT_EQ(Actor(fast)->PartySEQ, 0);
    auto& enemyQueue = Actor(enemy)->SP;
    ASSERT_EQ(enemyQueue.size(), 2u) << "its one chosen card and the end marker";
    EXPECT_EQ(enemyQueue[1]->GetComponent<SPManager>()->eSPID, K::END);

    // Two damage attacks in a row on the party side link; the enemy after them does not.
    EXPECT_TRUE(Actor(fast)->LINK);
    EXPECT_EQ(Actor(fast)->LINKID, slow->charaData->ID);
    EXPECT_TRUE(Actor(slow)->LINKD);
    EXPECT_TRUE(Actor(slow)->NEXTENEMY);
    EXPECT_FALSE(bm->TOTALSEQs[2].LINK);
}

// The entry in TOTALSEQs is linked by side alone, so it stays true. The actors themselves link
// only if the first cards can act, and a petrified one prevents that on both of them.
TEST_F(Commit, APetrifiedFirstCardBreaksTheLink) {
    auto a = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    auto b = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    a->charaData->SPD = 100;
    b->charaData->SPD = 10;
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    Bcui(0)->SELECT = Bcui(1)->SELECT = 2;
    Card(a, 0)->TouchSoulPanel();
    Card(b, 0)->TouchSoulPanel();
    // Set after the touch, so the card is already selected when it turns to stone.
    Card(b, 0)->PETRO_FLG = true;
    bm->ActionStart();
    ASSERT_EQ(bm->TOTALSEQs.size(), 2u);
    EXPECT_TRUE(bm->TOTALSEQs[1].LINK) << "same side";
    EXPECT_FALSE(Actor(a)->LINK);
    EXPECT_FALSE(Actor(b)->LINKD);
}

// The enemies stand at -100, 50 and 20, so the first target is position 1 and not the first in the
// list. With the third dead, stepping on from 1 passes 2 and wraps to 0.
TEST_F(Commit, TheTargetButtonsSkipTheDeadAndTheFirstTargetIsRightmost) {
    AddMember(Deck({K::PUNCH}));
    auto e0 = AddEnemy(Deck({K::PUNCH}));
    auto e1 = AddEnemy(Deck({K::PUNCH}));
    auto e2 = AddEnemy(Deck({K::PUNCH}));
    bm->BCHARENEMYs[0]->transform()->localPosition.x = -100;
    bm->BCHARENEMYs[1]->transform()->localPosition.x = 50;
    bm->BCHARENEMYs[2]->transform()->localPosition.x = 20;
    bm->StartCoroutine(bm->InitTarget());
    // InitTarget is a coroutine, so its choice can be read only after the engine has run.
    engine.RunSeconds(0.5f);
    EXPECT_EQ(bm->CTEnemySEQ, 1);
    EXPECT_FALSE(bm->CurrentTargetFlg);
    e2->charaData->DEATH = true;
    bm->UPDLiveSEQ();
    EXPECT_EQ(bm->LiveEnemySEQs.size(), 2u);
    bm->TouchONE();
    EXPECT_EQ(bm->CTEnemySEQ, 0) << "skips the dead third, wraps to the first";
    bm->TouchALL();
    EXPECT_EQ(bm->CurrentTargetSEQ, 1);
    // With no living enemy the search for a next target must still end, and the update of the
    // living then asks for the restart.
    e0->charaData->DEATH = e1->charaData->DEATH = true;
    bm->TouchONE();  // nobody alive: stops after one cycle
    EXPECT_EQ(bm->CTEnemySEQ, 1);
    bm->UPDLiveSEQ();
    EXPECT_TRUE(bm->RestartFLG);
}

}  // namespace

namespace {

// The first argument of UsePanel breaks the card, the second cancels it by force. Used plainly,
// HIGHGURD turns into BHIGHGURD with a count of 3 and stays in the hand, while a cancelled PARRY
// keeps its kind and is used up.
TEST_F(Commit, AUsedGuardCardStaysAsItsStandingGuardAndHighHateCardsMultiply) {
    auto member = AddMember(Deck({K::HIGHGURD, K::RGBLOW, K::PARRY, K::PUNCH, K::KICK}));
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    auto guard = Card(member, 0);
    guard->blnSelect = true;
    guard->UsePanel(false, false);
    EXPECT_EQ(guard->eSPID, K::BHIGHGURD);
    EXPECT_EQ(guard->GURD_COUNT, 3);
    EXPECT_TRUE(guard->GURD_DODGE_FLG);
    EXPECT_TRUE(guard->GURD_FLG);
    EXPECT_FALSE(guard->blnSelect);
    EXPECT_FALSE(guard->blnUsed) << "it stays in the hand";

    auto parry = Card(member, 2);
    parry->UsePanel(false, true);
    EXPECT_EQ(parry->eSPID, K::PARRY) << "a forced cancel leaves it as it was";
    EXPECT_TRUE(parry->blnUsed);

    // A start of zero would hide a multiplication, so the hate is set to 2 first.
    member->HATE = 2;
    auto blow = Card(member, 1);
    blow->Data.TotalMag = 50;
    blow->UsePanel(false, false);
    EXPECT_FLOAT_EQ(member->HATE, 140);
    blow->UsePanel(true, false);
    EXPECT_TRUE(blow->BREAK_FLG);
    EXPECT_EQ(blow->timeSelectedTime, DateTime::MaxValue()) << "sorts behind every selected card";
    // Read after the break, so the last use is measured against the hate as it stands then.
    const float hate = member->HATE;
    blow->UsePanel(false, false);
    EXPECT_FLOAT_EQ(member->HATE, hate) << "a broken card ignores further use";
}

// Twelve steps of 0.1 seconds end at 1.2. The checks at 1.1 and 1.3 leave a step's room on either
// side, so small differences in frame time don't decide the result. StandByTime leaves its
// sentinel once the actor stands by.
TEST_F(Commit, ACountdownLastsItsSteps) {
    auto member = AddMember(Deck({K::PUNCH}));
    auto actor = Actor(member);
    actor->COUNTDOWNMAX = 12;
    actor->StartCoroutine(actor->CoCountDown(false, 0.1f));
    engine.RunSeconds(1.1f);
    EXPECT_FALSE(actor->StandByFLG);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(actor->StandByFLG) << "12 steps of 0.1 s";
    EXPECT_NE(actor->StandByTime, ActionManager::StandBySentinel());
}

}  // namespace
