// The turn loop on a bare director with scripted stand-in actors: each stand-in is a battle state without an
// action runner, and the test plays its part of the protocol (it is started when CosCount passes its entry,
// and it reports back by adding 1 to TurnEndCharCount and setting StartActionFlg).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/time/Time.h"
#include "engine/time/TimeScale.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"

namespace {

class TurnLoop : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::Install(&sound);
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->GAMEMODE = EGAMEMODE::NORMAL;
        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        chara = MakeCharaManager()->GetComponent<CharaManager>();
        // Wave 1 of 1 by default. A test that needs a further wave after the last enemy falls has
        // to raise WaveALL first.
        chara->Wave = chara->WaveALL = 1;
        auto root = GameObject::Create<RectTransform>(BattleManager::kObjectName);
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasGroup>();
        bm = root->AddComponent<BattleManager>();
        bm->SceneCanvas = root;
        auto turn = GameObject::Create<RectTransform>("WaveinfoTurn", root->transform());
        bm->WaveinfoTurn = turn->AddComponent<Text>();
        engine.RunFrames(1);  // the set-up finds no party and stops
    }
    void TearDown() override {
        // The audio backend is a member of this fixture and dies with it, so the global pointer is
        // cleared first. The time scale is global too, and a test that leaves it at 0.1 would slow
        // the next one.
        Audio::Install(nullptr);
        TimeScale::Reset();
        EngineTest::TearDown();
    }

    Ref<GameObject> StandIn(bool party) {
        auto& side = party ? bm->BCHARs : bm->BCHARENEMYs;
        // Taken before the push, so PARTYSEQ is the actor's index in its own side's list: the
        // third member gets 2.
        const int seq = static_cast<int>(side.size());
        auto go = GameObject::Create((party ? "Member" : "Foe") + std::to_string(seq));
        auto s = go->AddComponent<Status>();
        s->charaData->TARGETFLG = party;
        s->charaData->PARTYSEQ = seq;
        s->charaData->HP = 10;
        side.push_back(go);
        return go;
    }
    static Ref<Status> S(const Ref<GameObject>& go) { return go->GetComponent<Status>(); }

    // What the commit does: the order, the count and the go-ahead; the input is locked meanwhile.
    void Commit(std::vector<Ref<GameObject>> order) {
        bm->SceneLock();
        // Rebuilds the live lists from the DEATH flags as they are now, so the turn starts with
        // the actors just added.
        bm->UPDLiveSEQ();
        bm->Action = std::move(order);
        // Counted from Action, because order has been moved from and its size no longer means
        // anything.
        bm->AllCharCount = static_cast<int>(bm->Action.size());
        bm->ActionFin = false;
        // ActionStartFLG marks the turn as running until its end. StartActionFlg lets one entry
        // start and has to be raised again for the next one.
        bm->ActionStartFLG = bm->StartActionFlg = true;
    }
    // Runs until the entry at `i` is started, then lets it act for half a second.
    bool ActsNow(int i) {
        // CosCount counts the entries already started, so it stands one past the entry now acting.
        // For i = 2 the wait ends at CosCount 3, and TurnEndCharCount must then be 2: the two
        // before it have reported and it has not.
        const bool started = engine.RunUntil([&] { return bm->CosCount == i + 1; }, 300);
        engine.RunSeconds(0.5f);
        return started && bm->TurnEndCharCount == i;
    }
    void ReportBack() {
        // Both steps are needed: the count tells the loop when everyone is done, and the flag lets
        // it start the next entry.
        bm->TurnEndCharCount += 1;
        bm->StartActionFlg = true;
    }
    bool InputOpen() const { return bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable; }

    NullAudioBackend sound;
    Ref<GameManager> gm;
    Ref<SoulData> record;
    Ref<CharaManager> chara;
    Ref<BattleManager> bm;
};

TEST_F(TurnLoop, EntriesActOneAtATimeInOrderAndTheTurnEndsOnTheNextStep) {
    auto m0 = StandIn(true), m1 = StandIn(true), m2 = StandIn(true);
    auto f0 = StandIn(false), f1 = StandIn(false);
    Commit({m0, f0, m1, f1, m2});
    ASSERT_EQ(bm->AllCharCount, 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(ActsNow(i)) << "entry " << i;
        EXPECT_EQ(bm->CosCount, i + 1) << "nobody else starts while entry " << i << " acts";
        ReportBack();
        if (i < 4) {
            EXPECT_EQ(bm->Action.size(), 5u);
        }
    }
    // No frame has run since the fifth report, so the turn is not over yet and the input is still
    // locked.
    EXPECT_FALSE(InputOpen());
    engine.RunFrames(1);
    EXPECT_TRUE(bm->Action.empty()) << "the turn ends at the first step after the fifth reports back";
    EXPECT_EQ(bm->TurnEndCharCount, 0);
    EXPECT_EQ(bm->CosCount, 0);
    EXPECT_FALSE(bm->ActionStartFLG);
    // The end of the turn clears the order and the counters at once, but the turn number waits for
    // the later bookkeeping.
    EXPECT_EQ(bm->TurnCount, 1);

    // The bookkeeping 0.3 s later; the input comes back 0.5 s after the end.
    engine.RunSeconds(0.35f);
    EXPECT_EQ(bm->TurnCount, 2);
    EXPECT_EQ(bm->TotalTurnCount, 2);
    EXPECT_EQ(bm->WaveinfoTurn->text, "2");
    EXPECT_TRUE(bm->ActionFin);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(InputOpen());
}

TEST_F(TurnLoop, ADeadActorIsSkippedWithoutActing) {
    auto m0 = StandIn(true), m1 = StandIn(true);
    auto f0 = StandIn(false);
    Commit({m0, m1, f0});
    ASSERT_TRUE(ActsNow(0));
    // Killed after the commit, so m1 is still in Action and the loop must notice the death when it
    // reaches the entry.
    S(m1)->charaData->DEATH = true;
    ReportBack();
    // The dead member's entry reports itself at once; the enemy is next.
    ASSERT_TRUE(ActsNow(2));
    // One report came from this test, for m0, and the other from the loop itself, for the dead m1.
    EXPECT_EQ(bm->TurnEndCharCount, 2);
}

TEST_F(TurnLoop, TheLastEnemyFallingMidTurnSkipsTheRestAndChangesTheWave) {
    // With a second wave to come, losing every enemy means a wave change and not the end of the
    // battle.
    chara->WaveALL = 2;
    auto m0 = StandIn(true), m1 = StandIn(true), m2 = StandIn(true);
    auto f0 = StandIn(false), f1 = StandIn(false);
    Commit({m0, f0, m1, f1, m2});
    ASSERT_TRUE(ActsNow(0));
    ReportBack();
    ASSERT_TRUE(ActsNow(1));
    // The second actor's action kills both enemies; the death handling rebuilds the live lists.
    S(f0)->charaData->DEATH = S(f1)->charaData->DEATH = true;
    bm->UPDLiveSEQ();
    // UPDLiveSEQ itself raises the flag on finding no living enemy. The change of wave waits until
    // the acting entry has reported back.
    ASSERT_TRUE(bm->RestartFLG);
    ReportBack();
    engine.RunFrames(1);
    EXPECT_FALSE(bm->RestartFLG);
    EXPECT_FALSE(bm->ActionStartFLG) << "the turn is over: the next wave's commit may come";
    EXPECT_EQ(bm->CosCount, 0);
    EXPECT_EQ(bm->TurnEndCharCount, 0);
    EXPECT_TRUE(bm->BCHARENEMYs.empty()) << "the cleared wave's actors are gone";
    EXPECT_EQ(bm->TurnCount, 0);

    engine.RunSeconds(2);
    EXPECT_EQ(bm->CosCount, 0) << "the three who had not acted never act";
    EXPECT_EQ(bm->AllCharCount, 3);
    // The wave change sets TurnCount to 0 and the bookkeeping then adds one, giving 1.
    // TotalTurnCount is not reset and goes from 1 to 2.
    EXPECT_EQ(bm->TurnCount, 1) << "the new wave counts its turns from 1";
    EXPECT_EQ(bm->TotalTurnCount, 2);
    EXPECT_TRUE(bm->ActionFin);
}

TEST_F(TurnLoop, ACommitWithNobodyToActEndsTheTurnAtOnce) {
    StandIn(true);
    StandIn(false);
    bm->SceneLock();
    bm->ActionStart();
    ASSERT_EQ(bm->AllCharCount, 0);
    engine.RunSeconds(0.4f);
    EXPECT_EQ(bm->TurnCount, 2);
    EXPECT_FALSE(bm->ActionStartFLG);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(InputOpen()) << "the player is not left locked out";
}

TEST_F(TurnLoop, BrokenEnemiesRecoverAtTheBookkeepingAfterTheirInterval) {
    auto m0 = StandIn(true);
    auto quick = StandIn(false), slow = StandIn(false);
    for (const auto& f : {quick, slow}) {
        S(f)->BREAK = S(f)->MAXBREAK = 12;
        S(f)->BREAKTURN = 1;  // broken during this turn
    }
    // Both foes have BREAKTURN 1. An interval of 1 is used up by this turn, while an interval of 2
    // only moves BREAKTURN on to 2.
    S(quick)->BREAKINTERVAL = 1;
    S(slow)->BREAKINTERVAL = 2;
    // Neither foe is in the order: recovery covers enemies that did not act as well.
    Commit({m0});
    ASSERT_TRUE(ActsNow(0));
    ReportBack();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(S(quick)->BREAKTURN, 0);
    EXPECT_EQ(S(quick)->BREAK, 0);
    EXPECT_EQ(S(quick)->MAXBREAK, 13) << "NORMAL grows the gauge by one";
    EXPECT_EQ(S(slow)->BREAKTURN, 2) << "still broken through the next turn";
    EXPECT_EQ(S(slow)->BREAK, 12);
}

TEST_F(TurnLoop, TheTurnsEndPutsTheTimeScaleBackToOne) {
    auto m0 = StandIn(true);
    StandIn(false);
    Commit({m0});
    ASSERT_TRUE(ActsNow(0));
    TimeScale::Set(0.1f, "a hit stop that never ended");
    ReportBack();
    // One frame is enough: the scale is restored as the turn ends, not with the bookkeeping 0.3 s
    // later.
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(TimeScale::value(), 1);
}

// Actors with their action runner and countdown gauge, ranked but never started.
class Ranks : public TurnLoop {
protected:
    Ref<GameObject> Actor(bool party, int spd) {
        auto go = StandIn(party);
        S(go)->charaData->SPD = spd;
        S(go)->charaData->PARTYinFLG = true;
        auto a = go->AddComponent<ActionManager>();
        auto gauge = GameObject::Create<RectTransform>("Gauge", go->transform());
        a->UiAutoActionSlider = gauge->AddComponent<Slider>();
        // The countdown of 7 and the gauge at 40 of 100 are markers that no ranking in the test
        // below produces, so an untouched actor can be told from a ranked one.
        a->COUNTDOWNMAX = 7;
        a->UiAutoActionSlider->SetMaxValue(100);
        a->UiAutoActionSlider->SetValue(40);
        return go;
    }
    static Ref<ActionManager> A(const Ref<GameObject>& go) { return go->GetComponent<ActionManager>(); }
};

TEST_F(Ranks, TheCountdownModesRankEveryLivingActorAndResetTheirGauges) {
    // The member's speed is rolled between 16 and 24, which always falls between the enemies' 40
    // and 10. The order is therefore fixed without scripting the draw.
    auto member = Actor(true, 20);
    auto enemy = Actor(false, 40);
    auto broken = Actor(false, 10);
    S(broken)->BREAKTURN = 1;
    auto dead = Actor(false, 99);
    S(dead)->charaData->DEATH = true;

    bm->UpdateCOUNTDOWNMAX();  // NORMAL: nothing moves
    EXPECT_EQ(A(member)->COUNTDOWNMAX, 7);
    EXPECT_EQ(A(member)->UiAutoActionSlider->value(), 40);

    record->BATTLEMODE = EBATTLEMODE::FIRSTTOUCH;
    bm->UpdateCOUNTDOWNMAX();
    // The ranks run from 0 in steps of 2: the enemy gets 52 + 0, the member 12 + 2 and the broken
    // enemy 82 + 4. Had the dead actor with speed 99 taken a rank, each of them would be 2 higher.
    EXPECT_EQ(A(enemy)->COUNTDOWNMAX, 52);
    EXPECT_EQ(A(member)->COUNTDOWNMAX, 14);
    EXPECT_EQ(A(broken)->COUNTDOWNMAX, 86);
    EXPECT_EQ(A(dead)->COUNTDOWNMAX, 7) << "the dead keep their old countdown";
    for (const auto& go : {member, enemy, broken}) {
        EXPECT_EQ(A(go)->UiAutoActionSlider->value(), 0);
        EXPECT_EQ(A(go)->UiAutoActionSlider->maxValue(), A(go)->COUNTDOWNMAX);
    }
}

}  // namespace
