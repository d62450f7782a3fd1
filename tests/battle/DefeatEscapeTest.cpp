// Defeat and escape on the director: the lose panel and its tap, the escape refused where a battle forbids it,
// a failed escape that plays the turn with what is left, and a successful one that empties the hands.
#include "battle/LoseManager.h"
#include "cutscenes/MessageManger.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "tests/battle/DirectorScene.h"
#include "tests/cards/CardTable.h"

namespace {

using namespace director_scene;

class Defeat : public DirectorScene {};

// Looks the panel up through bm.LOSE at each call, so it is asked for after Lose() and its result
// is checked before use.
Ref<LoseManager> Panel(const BattleManager& bm) { return ComponentOf<LoseManager>(bm.LOSE); }

TEST_F(Defeat, TheLosePanelSaysGameOverAndAnswersTapsOnlyAfterTwoAndAHalfSeconds) {
    Ref<BattleManager> bm = Open();
    ASSERT_TRUE(bm);
    engine.RunFrames(1);
    // Input is locked and SLflg raised beforehand, so that the checks below show Lose() itself
    // undoing both. Without this they could pass on the starting values.
    bm->SceneLock();
    bm->SLflg = true;
    bm->Lose();
    EXPECT_TRUE(bm->LoseFLG);
    EXPECT_FALSE(bm->SLflg) << "the soul limit stops counting";
    EXPECT_TRUE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable) << "so that the panel can be tapped";
    auto panel = Panel(*bm);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->UiGAMEOVER->text, "GAME OVER");
    EXPECT_FALSE(panel->UiABICLOSEPANEL->raycastTarget);
    EXPECT_LT(TimeScale::value(), 1) << "the defeat's slow motion";

    // The start is read after Lose(), while the slow motion is already running, so the 2.5 s are
    // measured on the game's clock. The limit of 600 frames only keeps a panel that never answers
    // from hanging the test.
    const float opened = Time::time();
    ASSERT_TRUE(engine.RunUntil([&] { return panel->UiABICLOSEPANEL->raycastTarget; }, 600));
    EXPECT_NEAR(Time::time() - opened, 2.5f, 0.05f) << "2.5 s of game time";
    EXPECT_FLOAT_EQ(TimeScale::value(), 1) << "the slow motion is over";
    EXPECT_FLOAT_EQ(bm->LOSE->GetComponent<CanvasGroup>()->alpha, 1);

    // Nothing more can flee a lost battle.
    bm->Escape();
    // The escape works through timed waits, so a check straight after the call would prove
    // nothing. In the Flight tests the draw is spent within 0.31 s, well inside this second.
    engine.RunSeconds(1);
    EXPECT_FALSE(Logged("エスケープ"));
}

TEST_F(Defeat, ASoulLimitLossSaysSoulOver) {
    Ref<BattleManager> bm = Open();
    engine.RunFrames(1);
    // Must be raised before Lose(), which chooses the caption; with the flag left alone the same
    // call says GAME OVER.
    bm->SOULOVERFLG = true;
    bm->Lose();
    ASSERT_TRUE(Panel(*bm));
    EXPECT_EQ(Panel(*bm)->UiGAMEOVER->text, "SOUL OVER");
}

TEST_F(Defeat, EscapeIsRefusedInGateAndSubCutSceneBattlesWithoutADraw) {
    // Kind 0 raises only the gate flag and kind 1 only the sub cutscene flag, so each one is shown
    // to refuse the escape by itself.
    for (int kind = 0; kind < 2; ++kind) {
        Ref<BattleManager> bm = Open();
        ASSERT_TRUE(bm);
        engine.RunFrames(1);
        bm->GATEBATTLE_FLG = kind == 0;
        bm->CUTSUB_FLG = kind == 1;
        // One value is queued and must still be there at the end: the refusal has to come before
        // the draw, not after a bad one.
        Random::Source().Script({0.0});
        bm->Escape();
        EXPECT_FALSE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable);
        ASSERT_TRUE(bm->prevmw);
        EXPECT_EQ(bm->prevmw->GetComponent<MessageManger>()->text->text, "にげられない・・・！") << kind;
        engine.RunSeconds(0.4f);
        EXPECT_TRUE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable) << "input back after 0.3 s";
        EXPECT_EQ(Random::Source().scriptedLeft(), 1u) << "no draw";
        Random::Source().ClearScript();
        // Open() finds the director by its name, so the old battle must be gone before the next
        // round. The frame lets the destruction take effect; otherwise the search could return the
        // first round's director.
        Destroy(city->BPrefab);
        city->BPrefab = {};
        engine.RunFrames(1);
    }
}

class Flight : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        // Every reading of the clock is 1 ms later than the one before, starting at 1 ms past
        // midnight, so no two moments taken in a test are equal and runs repeat exactly.
        DateTime::SetNowSource([t = DateTime(2026, 1, 1)]() mutable { return t = t.AddMilliseconds(1); });
        a = AddMember(Deck({ESPID::PUNCH, ESPID::KICK, ESPID::SLASH}));
        b = AddMember(Deck({ESPID::PUNCH, ESPID::KICK, ESPID::SLASH}));
        AddEnemy(Deck({ESPID::PUNCH}));
        bm->FirstReciveHand(0.2f, 500);
        engine.RunSeconds(1);
        Bcui(0)->SELECT = Bcui(1)->SELECT = 3;
        // Member a ends up with two selected cards and b with one. The lock goes on b's card only
        // after its touch, so the card is both selected and locked when the escape begins.
        Card(a, 0)->TouchSoulPanel();
        Card(a, 1)->TouchSoulPanel();
        Card(b, 0)->TouchSoulPanel();
        Card(b, 0)->DEBUFF_LOCK = true;  // a petrified card stays as it is
    }
    void TearDown() override {
        // The clock and the random script are shared by the whole process, so both are put back
        // here or the next test would inherit them.
        DateTime::SetNowSource({});
        Random::Source().ClearScript();
        CardTable::TearDown();
    }
    Ref<Status> a, b;
};

TEST_F(Flight, ADrawOfSeventyOneFailsDeselectsAllButLockedCardsAndPlaysTheTurn) {
    // 0.715 stands for a draw of 71, the lowest that fails, and 0.705 in the next test for 70, the
    // highest that succeeds. The extra half point keeps both clear of rounding at the boundary.
    Random::Source().Script({0.715});
    bm->Escape();
    engine.RunSeconds(0.31f);
    EXPECT_EQ(Random::Source().scriptedLeft(), 0u);
    EXPECT_FALSE(Card(a, 0)->blnSelect);
    EXPECT_FALSE(Card(a, 1)->blnSelect);
    EXPECT_TRUE(Card(b, 0)->blnSelect) << "locked by a debuff";
    engine.RunSeconds(0.15f);
    // The turn is committed with what is left: only the member with the locked card acts.
    std::vector<int> party;
    // Gathers the party numbers of the entries flagged to act. Member a lost both selections, so
    // only b, number 1, remains.
    for (const auto& e : bm->TOTALSEQs)
        if (e.FLG) party.push_back(e.SEQ);
    EXPECT_EQ(party, std::vector<int>{1});
}

TEST_F(Flight, ADrawOfSeventyEscapesAndEmptiesTheHands) {
    // The draw in this test succeeds and runs on into the battle's end, so a CharaManager is
    // supplied before the escape starts.
    bm->CharaManager = MakeCharaManager();
    Random::Source().Script({0.705});
    bm->Escape();
    engine.RunSeconds(0.8f);
    EXPECT_EQ(Random::Source().scriptedLeft(), 0u);
    // The actors outlive the director, so their hands and selection counts can still be read after
    // bm itself has gone.
    EXPECT_TRUE(a->SPPREFABs.empty());
    EXPECT_TRUE(b->SPPREFABs.empty());
    EXPECT_EQ(a->SELECTED, 0);
    EXPECT_EQ(b->SELECTADD, 0);
    EXPECT_FALSE(bm) << "the battle's end takes the director away, with no turn played";
}

TEST_F(Flight, ADefeatDuringTheEscapesWaitsKeepsTheBattle) {
    bm->CharaManager = MakeCharaManager();
    Random::Source().Script({0.0});
    bm->Escape();
    // By 0.35 s the draw has been made and won, but the battle has not ended yet, so the defeat
    // falls between the two. The further 0.6 s reach 0.95 s, past the 0.8 s in which the test
    // above sees the battle end, so an escape that ignored the defeat would show.
    engine.RunSeconds(0.35f);
    bm->LoseFLG = true;
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(a->SPPREFABs.empty()) << "the escape did not end the battle";
}

TEST_F(Flight, TheCountdownModesRefuseAnEscapeWhileCardsAreSelected) {
    // SetUp has left cards selected, which is what makes this mode refuse. The queued value stays
    // unspent and, unlike after a failed draw, the selection is kept.
    record->BATTLEMODE = EBATTLEMODE::FIRSTTOUCH;
    Random::Source().Script({0.0});
    bm->Escape();
    engine.RunSeconds(0.6f);
    EXPECT_EQ(Random::Source().scriptedLeft(), 1u) << "no draw";
    EXPECT_TRUE(Card(a, 0)->blnSelect);
    EXPECT_TRUE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable) << "input back after 0.5 s";
}

}  // namespace
