// The opening battle's step guide: the fixed pile, the cards focused at each turn, and the wait for the
// step's tutorial page to close.
#include <gtest/gtest.h>

#include "actions/ActionManager.h"
#include "actions/rules/DamageFormula.h"
#include "cards/rules/TutorialGuide.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;

TEST(TutorialGuide, CardsFocusedByTurn) {
    struct Case {
        int turn, number;
        ESPID kind;
        ESPTYPE type;
        bool focused;
    };
    const Case cases[] = {
        {1, 1, K::SLASH, ESPTYPE::NORMAL, true},   {1, 3, K::GURD, ESPTYPE::NORMAL, true},
        {1, 4, K::SLASH, ESPTYPE::NORMAL, false},  // only the first three cards
        {1, 2, K::PUNCH, ESPTYPE::NORMAL, false},  {2, 5, K::SLASH, ESPTYPE::NORMAL, true},
        {2, 1, K::CHARGE, ESPTYPE::NORMAL, false}, {3, 1, K::KICK, ESPTYPE::HEAVY, true},
        {3, 2, K::KICK, ESPTYPE::QUICK, true},     {3, 3, K::SLASH, ESPTYPE::NORMAL, false},
        {4, 1, K::HEAT, ESPTYPE::NORMAL, true},    {4, 2, K::SLASH, ESPTYPE::NORMAL, false},
        {5, 1, K::HEAT, ESPTYPE::NORMAL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.turn) + " " + std::to_string(c.number));
        EXPECT_EQ(TutorialFocused(c.turn, c.number, c.kind, c.type), c.focused);
    }
    EXPECT_EQ(OpeningPile().size(), 9u);
    EXPECT_EQ(TutorialStepOf(2)->label, " 2");
    EXPECT_EQ(TutorialStepOf(kAlternateFormStep)->label, " 5");
    EXPECT_FALSE(TutorialStepOf(5));
}

class Guide : public CardTable {};

TEST_F(Guide, TheOpeningBattleDealsItsFixedPileAndFocusesOnceThePageCloses) {
    auto member = AddMember(Deck({K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH}));
    bm->OpeningFLG_8 = true;
    bm->FirstTutorialInfoFlg = false;
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    EXPECT_EQ(Kinds(member), (std::vector<ESPID>{K::SLASH, K::CHARGE, K::GURD, K::SLASH, K::SLASH}));
    EXPECT_EQ(member->TMPDECKs.size(), 4u);
    EXPECT_FALSE(Card(member, 0)->TUTORIAL_LOCK_FLG) << "nothing is focused while the page is open";
    EXPECT_FALSE(Card(member, 4)->TUTORIAL_LOCK_FLG);

    bm->FirstTutorialInfoFlg = true;
    engine.RunSeconds(0.3f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Card(member, i)->TUTORIAL_LOCK_FLG) << i;
    EXPECT_TRUE(Card(member, 3)->TUTORIAL_LOCK_FLG);
    EXPECT_TRUE(Card(member, 4)->TUTORIAL_LOCK_FLG);
    Card(member, 4)->TouchSoulPanel();
    EXPECT_FALSE(Card(member, 4)->blnSelect) << "a dimmed card refuses the tap";

    // Turn 2: exactly the slashes.
    bm->TurnCount = 2;
    bm->StartCoroutine(bm->ShowTutorial(0.3f));
    engine.RunSeconds(0.5f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Card(member, i)->TUTORIAL_LOCK_FLG, Card(member, i)->eSPID != K::SLASH) << i;
    // From turn 5 on the steps are over: every card is released, undimmed and takes its tap again.
    bm->TurnCount = 5;
    bm->StartCoroutine(bm->ShowTutorial(0.3f));
    engine.RunSeconds(0.5f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Card(member, i)->TUTORIAL_LOCK_FLG) << i;
        EXPECT_FALSE(Card(member, i)->UiTUTORIAL_FOCUT && Card(member, i)->UiTUTORIAL_FOCUT->activeSelf()) << i;
    }
    Bcui(0)->SELECT = 3;
    Card(member, 4)->TouchSoulPanel();
    EXPECT_TRUE(Card(member, 4)->blnSelect) << "a released card takes the tap";
}

// The third turn readies the creature's gauge so that the step's quick kick breaks it, whether or not the second
// turn's slashes broke it already (a broken gauge does not move, and without the break's point the fourth step's
// two heat cards could never be committed).
TEST_F(Guide, TheThirdTurnReadiesTheFirstEnemysGaugeForTheQuickKick) {
    struct Case {
        const char* what;
        int BREAK, BREAKTURN;
    };
    const Case cases[] = {{"unbroken", 10, 0}, {"broken by the slashes", 15, 1}, {"broken a turn ago", 15, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bm->BCHARENEMYs.clear();
        bm->BcUiEnmeyPrefabs.clear();
        auto enemy = AddEnemy(Deck({K::PUNCH}));
        auto other = AddEnemy(Deck({K::PUNCH}));
        for (const auto& s : {enemy, other}) {
            s->MAXBREAK = 14;
            s->BREAK = c.BREAK;
            s->BREAKTURN = c.BREAKTURN;
        }
        auto actor = bm->BCHARENEMYs[0]->GetComponent<ActionManager>();
        if (c.BREAKTURN > 0) actor->BREAKFX = GameObject::Create("BreakFX", bm->BCHARENEMYs[0]->transform());
        const Ref<GameObject> fx = actor->BREAKFX;

        bm->StageOpeningBreak();
        engine.RunFrames(1);
        EXPECT_EQ(enemy->BREAK, 8);
        EXPECT_EQ(enemy->BREAKTURN, 0);
        EXPECT_EQ(enemy->MAXBREAK, 14) << "the gauge keeps its size";
        EXPECT_FALSE(actor->BREAKFX);
        EXPECT_FALSE(fx) << "the break's effect is gone";
        EXPECT_EQ(other->BREAK, c.BREAK) << "only the first enemy";
        EXPECT_EQ(other->BREAKTURN, c.BREAKTURN);
        DamageHit quick;
        quick.type = ESPTYPE::QUICK;
        EXPECT_GE(enemy->BREAK + DamageFormula::BreakGain(quick, 1), enemy->MAXBREAK) << "the quick kick breaks it";
    }
}

}  // namespace
