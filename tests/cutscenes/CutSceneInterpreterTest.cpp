// The step loop through a cut: the first run, loops, timed and tap waits, a hand-over and its resume, skip,
// the tap lock, the caption, the ending choice and the refusal of kinds nothing plays.
#include <gtest/gtest.h>

#include "CutSceneTestStage.h"
#include "cutscenes/CutInfoManager.h"
#include "cutscenes/CutStepTable.h"
#include "cutscenes/rules/EndingCut.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using CUT::EBHAVIORTYPE;
using K = CUT::EBHAVIORTYPE;

namespace {

// UseCut wraps each handler so that played collects the BSEQ of every step that runs, and BSEQ
// equals the step's position. These tests therefore read the loop's path as a list of positions,
// driven by AwakeCutScene, Tap, TouchSkip and simulated time.
class CutInterpreterTest : public CutStageTest {
protected:
    // A battle that hands the director back after 0.2 s at the step after it, as a battle's end does.
    void StandInBattle() {
        bm->CutSteps.Set(K::BATTLE, [this](BattleManager& d, CUT::Behavior& b) {
            played.push_back(b.BSEQ);
            // The handler runs with BehaviorIndex still on the battle, so the index moves on first
            // and the backup takes the new value. For the battle at 8 both become 9, which is
            // where AwakeCutScene resumes.
            d.BehaviorIndex += 1;
            d.BehaviorIndexBK = d.BehaviorIndex;
            battles += 1;
            // The delayed call holds a Ref and tests it when it fires, since the director may be
            // destroyed within the 0.2 s.
            Ref<BattleManager> back(d);
            Tween::DelayedCall(
                0.2f,
                [back] {
                    if (back) back->AwakeCutScene();
                },
                back);
        });
    }
    int battles = 0;
};

TEST_F(CutInterpreterTest, StepsPlayInOrderThroughWaitsHandOverAndSkip) {
    CUT::Behavior wait = Step(K::WAIT);
    wait.DURATION = 0.5f;
    CUT::Behavior fadein = Step(K::FADEIN);
    CUT::Behavior talk = Step(K::TALK);
    talk.TALKSCRIPT = "line";
    // Positions in this list are what played holds: 3 is SHOOTING and 4 the PLAY it passes over, 5
    // and 12 are WAIT, 7 and 16 TAPWAIT, 8 and 14 BATTLE, 10 and 11 TALK.
    UseCut({Step(K::PLAY), fadein, Step(K::PLAY), Step(K::SHOOTING), Step(K::PLAY), wait, Step(K::PLAY),
            Step(K::TAPWAIT), Step(K::BATTLE), Step(K::PLAY), talk, talk, wait, Step(K::PLAY), Step(K::BATTLE),
            Step(K::PLAY), Step(K::TAPWAIT)});
    StandInBattle();

    bm->AwakeCutScene();  // the first run stops after the tap-wait FADEIN
    EXPECT_EQ(played, (std::vector<int>{0, 1}));

    // Tap ignores a locked button, so simulated time has to outlast the last step's tap lock
    // before a tap counts.
    engine.RunSeconds(0.3f);
    Tap();  // SHOOTING passes over the step after it; WAIT stops the loop
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_TRUE(bm->BehaviorWait);

    Tap();  // taps do nothing while the wait runs
    EXPECT_EQ(played.size(), 5u);
    engine.RunSeconds(0.6f);  // the wait's end goes on by itself, up to the tap wait
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 5, 6, 7}));

    engine.RunSeconds(0.3f);
    Tap();  // the battle hands over; its end resumes at the step after it
    EXPECT_EQ(played.back(), 8);
    EXPECT_EQ(bm->BehaviorIndexBK, 9);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(bm->ActiveFukidashi);

    bm->TouchSkip();  // skip passes over talk and waits and stops at the next battle
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 13, 14}));
    EXPECT_FALSE(bm->BehaviorWait);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16}));
    EXPECT_EQ(battles, 2);
}

TEST_F(CutInterpreterTest, FirstRunStopsAfterAnimateButNotAfterWait) {
    CUT::Behavior wait = Step(K::WAIT);
    wait.DURATION = 0.2f;
    CUT::Behavior animate = Step(K::ANIMATE);
    animate.TRIGGER = "READY";
    UseCut({wait, Step(K::PLAY), animate, Step(K::PLAY), Step(K::TAPWAIT)});
    bm->AwakeCutScene();
    // WAIT at 0 does not end the first run, so 1 and 2 play in the same call, and ANIMATE at 2
    // does end it. No tap follows: the 0.2 s timer started by step 0 brings on 3 and 4.
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
    engine.RunSeconds(0.3f);  // the wait started in the first run enters the loop when it ends
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(CutInterpreterTest, SkippedStepStillLocksTaps) {
    CUT::Behavior gated = Step(K::PLAY);
    gated.EXECUTE_CLEAR_CUTID = CUT::ECUTID::CHOICE;  // not cleared: not played
    gated.WAITBUTTONDURATION = 0.5f;
    CUT::Behavior cancelled = Step(K::PLAY);
    cancelled.CANCEL_CLEAR_CUTID = CUT::ECUTID::IZUNA;
    cancelled.WAITBUTTONDURATION = 0;
    // The list holds IZUNA alone, so gated lacks the clear it requires and cancelled meets the one
    // that cancels it. The loop passes over both and goes from 0 to the tap wait at 3.
    record->CLEAREVENTs = {CUT::ECUTID::IZUNA};
    CUT::Behavior tapwait = Step(K::TAPWAIT);
    tapwait.WAITBUTTONDURATION = 0;
    // With a lock of 0 on the other steps of the first run, gated's 0.5 s is the only lock. The
    // tap at 0.3 s is ignored and the one at 0.6 s goes through.
    CUT::Behavior first = Step(K::PLAY);
    first.WAITBUTTONDURATION = 0;
    UseCut({first, gated, cancelled, tapwait, Step(K::PLAY), Step(K::TAPWAIT)});
    bm->AwakeCutScene();
    EXPECT_EQ(played, (std::vector<int>{0, 3}));
    Ref<Button> tap = bm->UiNEXTCUT->GetComponent<Button>();
    EXPECT_FALSE(tap->interactable);
    engine.RunSeconds(0.3f);
    Tap();
    EXPECT_EQ(played.size(), 2u);  // still locked by the passed-over step
    engine.RunSeconds(0.3f);
    Tap();
    EXPECT_EQ(played, (std::vector<int>{0, 3, 4, 5}));
}

TEST_F(CutInterpreterTest, OverlappingTapLocksEndWithTheFirst) {
    CUT::Behavior longLock = Step(K::PLAY);
    longLock.WAITBUTTONDURATION = 1.0f;
    CUT::Behavior shortLock = Step(K::TAPWAIT);
    shortLock.WAITBUTTONDURATION = 0.3f;
    // Both locks start in the same run. At 0.4 s the 0.3 s lock has ended and freed the button,
    // although 0.6 s of the longer one remain.
    UseCut({longLock, shortLock});
    bm->AwakeCutScene();
    Ref<Button> tap = bm->UiNEXTCUT->GetComponent<Button>();
    EXPECT_FALSE(tap->interactable);
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(tap->interactable);
}

TEST_F(CutInterpreterTest, TimedWaitTapsOnlyCloseABalloonThatDoesNotStay) {
    CUT::Behavior talk = Step(K::TALK);
    talk.TALKSCRIPT = "auto";
    // The first tap starts the talk and its 1 s wait. The second, 0.3 s later, closes the balloon
    // but leaves the cut on step 1 until the wait ends, which the last 0.8 s cover (0.3 + 0.8 =
    // 1.1).
    talk.WAITANDAUTONEXTDURATION = 1.0f;
    UseCut({Step(K::FADEIN), talk, Step(K::TAPWAIT)});
    bm->AwakeCutScene();
    engine.RunSeconds(0.3f);
    Tap();
    EXPECT_TRUE(bm->BehaviorWait);
    EXPECT_TRUE(bm->ActiveFukidashi);
    engine.RunSeconds(0.3f);
    Tap();
    engine.Step();
    EXPECT_FALSE(bm->ActiveFukidashi);
    EXPECT_EQ(played, (std::vector<int>{0, 1}));
    engine.RunSeconds(0.8f);
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
}

TEST_F(CutInterpreterTest, CutWithoutEndStepEndsWhenItRunsOut) {
    UseCut({Step(K::FADEIN)});
    bm->AwakeCutScene();
    engine.RunSeconds(0.3f);
    // This tap moves past the last step, and the loop then starts the director's end by itself.
    Tap();
    engine.RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(bm->CUTFADE->GetComponent<CanvasGroup>()->alpha, 1.0f);
    engine.RunSeconds(0.5f);  // the director's end records the cut and goes
    EXPECT_FALSE(bm);
    EXPECT_EQ(record->CLEAREVENTs, (std::vector<CUT::ECUTID>{CUT::ECUTID::OPENING}));
}

TEST_F(CutInterpreterTest, CutIdWithoutACutSceneEndsAtOnce) {
    UseCut({Step(K::TAPWAIT)});
    // The asset still holds only OPENING, so looking up the record's eCUTID finds nothing. The
    // director logs that, plays no step and is gone within 1.7 s.
    record->eCUTID = CUT::ECUTID::C_GENZO03;
    bm->AwakeCutScene();
    EXPECT_TRUE(Debug::CapturedContains("カットシーンがありません"));
    EXPECT_TRUE(played.empty());
    engine.RunSeconds(1.7f);
    EXPECT_FALSE(bm);
}

TEST_F(CutInterpreterTest, CaptionShowsAfterItsDelay) {
    UseCut({Step(K::TAPWAIT)});
    bm->AwakeCutScene();
    auto info = bm->CUTINFO->GetComponent<CutInfoManager>();
    engine.RunSeconds(0.9f);
    EXPECT_EQ(info->NAME->text, "");
    EXPECT_FLOAT_EQ(bm->CUTINFO->GetComponent<CanvasGroup>()->alpha, 0.0f);
    engine.RunSeconds(0.6f);
    EXPECT_EQ(info->NAME->text, "Opening");
    EXPECT_EQ(info->EP->text, "EPISODE");
    EXPECT_FLOAT_EQ(bm->CUTINFO->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_NEAR(bm->CUTINFO->transform()->localPosition.x, -262, 0.01);
}

TEST_F(CutInterpreterTest, CaptionSwitchedOffStaysHidden) {
    UseCut({Step(K::CUTINFOSWITCH), Step(K::TAPWAIT)}, "PROLOGUE");
    bm->AwakeCutScene();
    engine.RunSeconds(1.5f);
    EXPECT_EQ(bm->CUTINFO->GetComponent<CutInfoManager>()->EP->text, "");
}

TEST(EndingCutTest, ChoiceByAlternationsQuestsAndMode) {
    struct Case {
        int alt;
        EGAMEMODE mode;
        bool quest303, bearer10;
        CUT::ECUTID want;
    };
    // Rows sit on both sides of each bound. With quest303, NORMAL changes from C_END_00 to
    // C_END_01 between 1 and 2, HARD between 3 and 4. With neither quest, 11 gives C_END_01, 12
    // and 24 give C_END_02, 25 gives C_END_03. With bearer10 even 30 gives C_END_00.
    const Case cases[] = {
        {12, EGAMEMODE::NORMAL, false, false, CUT::ECUTID::C_END_02},
        {25, EGAMEMODE::NORMAL, false, false, CUT::ECUTID::C_END_03},
        {3, EGAMEMODE::HARD, true, false, CUT::ECUTID::C_END_00},
        {1, EGAMEMODE::NORMAL, true, false, CUT::ECUTID::C_END_00},
        {2, EGAMEMODE::NORMAL, true, false, CUT::ECUTID::C_END_01},
        {4, EGAMEMODE::HARD, true, false, CUT::ECUTID::C_END_01},
        {30, EGAMEMODE::HARD, false, true, CUT::ECUTID::C_END_00},
        {11, EGAMEMODE::EASY, false, false, CUT::ECUTID::C_END_01},
        {24, EGAMEMODE::EASY, false, false, CUT::ECUTID::C_END_02},
    };
    for (const Case& c : cases) {
        // The count is spread over characters 6, 8 and 9; others don't count.
        std::vector<std::shared_ptr<CData>> cdats;
        for (int id : {6, 8, 9, 3}) {
            auto d = std::make_shared<CData>();
            d->ID = id;
            cdats.push_back(d);
        }
        // An alt of 25 becomes 12 for character 6 and 13 for character 9. Character 3's 100 would
        // push every row past 25 if it were added in.
        cdats[0]->ALT_COUNT = c.alt / 2;
        cdats[2]->ALT_COUNT = c.alt - c.alt / 2;
        cdats[3]->ALT_COUNT = 100;
        auto cleared = [&c](CUT::ECUTID id) {
            return (id == CUT::ECUTID::C_QUEST_UNKNOWN04 && c.quest303) ||
                   (id == CUT::ECUTID::C_QUEST_NN_BEARER10 && c.bearer10);
        };
        EXPECT_EQ(EndingCut(CUT::ECUTID::C_END_03, cdats, c.mode, cleared), c.want) << "alt " << c.alt;
    }
    // An id that is not an ending comes back unchanged, even with no characters and every cut
    // reported as cleared.
    EXPECT_EQ(EndingCut(CUT::ECUTID::OPENING, {}, EGAMEMODE::NORMAL, [](CUT::ECUTID) { return true; }),
              CUT::ECUTID::OPENING);
}

TEST(CutStepTableTest, EveryKindHasAnEntryAndAMissingOneIsRefusedAtLoad) {
    CutSceneObject asset;
    CUT::CutScene cs;
    cs.CID = CUT::ECUTID::OPENING;
    // Casting 0 to kKinds - 1 puts each kind at the position of its own value, so an error's index
    // names the kind: PAN is 34.
    for (int k = 0; k < CutStepTable::kKinds; ++k) {
        CUT::Behavior b;
        b.TYPE = static_cast<EBHAVIORTYPE>(k);
        cs.BEHAVIORs.push_back(b);
    }
    asset.CSs = {cs};
    EXPECT_TRUE(CheckCutStepKinds(asset, CutStepTable::Default(), "cuts.json").empty());

    CutStepTable partial = CutStepTable::Default();
    partial.Set(K::PAN, nullptr);
    auto errors = CheckCutStepKinds(asset, partial, "cuts.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "CSs[0].BEHAVIORs[34]");
}

}  // namespace
