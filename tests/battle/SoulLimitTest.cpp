// The soul limit on a director of its own (no party, so nobody is consumed): the count as the label shows
// it, the zero reached while actors act (the party goes only after the turn's bookkeeping), the label's dip,
// a won battle that the count can no longer take; and the link bars, which screen effects switch off.
#include "engine/time/Time.h"
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

class SoulLimit : public DirectorScene {
protected:
    void SetUp() override {
        DirectorScene::SetUp();
        bm = Open();
        engine.RunFrames(1);  // the set-up finds no party and stops
        bm->SLflg = true;
        label = bm->UiSLCOUNTDOWN->GetComponent<Text>();
    }
    void Count(int from) {
        bm->SLCOUNT = from;
        bm->StartCoroutine(bm->SoulLimitCountDown());
    }
    Ref<BattleManager> bm;
    Ref<Text> label;
};

TEST_F(SoulLimit, ThirtySecondsShowAsSecondsAndHundredthsAndRunOutInSixHundredSteps) {
    Count(3000);
    EXPECT_TRUE(bm->UiSLCOUNTDOWN->activeSelf()) << "a running limit is shown";
    EXPECT_EQ(label->text, "30:00");
    EXPECT_EQ(label->color, Color(1, 0, 0.4f, 1));
    std::vector<std::string> shown{label->text};
    const float start = Time::time();
    while (bm->SLflg && Time::time() - start < 40) {
        engine.RunFrames(1);
        if (label->text != shown.back()) shown.push_back(label->text);
    }
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[1], "29:95");
    EXPECT_EQ(shown.back(), "00:00");
    EXPECT_EQ(shown.size(), 601u) << "600 steps, then zero";
    EXPECT_NEAR(Time::time() - start, 30, 0.2f) << "of game time";
    EXPECT_TRUE(bm->SOULOVERFLG);
}

TEST_F(SoulLimit, ASmallCountReachedWhileActorsActWaitsForTheTurnsBookkeeping) {
    bm->StartActionFlg = true;
    Count(7);
    EXPECT_EQ(label->text, "00:07");
    engine.RunSeconds(0.06f);
    EXPECT_EQ(label->text, "00:02");
    engine.RunSeconds(0.06f);
    EXPECT_EQ(label->text, "00:00");
    EXPECT_FALSE(bm->SLflg);
    EXPECT_TRUE(bm->SLZEROFLG);
    EXPECT_FALSE(bm->SOULOVERFLG) << "not in the middle of the turn";
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(bm->SOULOVERFLG);
    bm->StartActionFlg = false;
    bm->ActionFin = true;  // the turn's bookkeeping has run
    engine.RunFrames(2);
    EXPECT_FALSE(bm->SLZEROFLG);
    EXPECT_TRUE(bm->SOULOVERFLG);
}

TEST_F(SoulLimit, TheLabelDipsToAFifthAndComesBackInOneRun) {
    Count(5);
    engine.RunSeconds(0.06f);
    ASSERT_FALSE(bm->SLflg);
    auto group = bm->UiSLCOUNTDOWN->GetComponent<CanvasGroup>();
    const float zero = Time::time();
    float lowest = 1, lowestAt = 0;
    while (Time::time() - zero < 1.2f) {
        engine.RunFrames(1);
        if (group->alpha < lowest) {
            lowest = group->alpha;
            lowestAt = Time::time() - zero;
        }
    }
    EXPECT_NEAR(lowest, 0.2f, 0.01f);
    EXPECT_NEAR(lowestAt, 0.5f, 0.1f) << "down over half a second";
    EXPECT_NEAR(group->alpha, 1, 0.01f) << "and up again over the next";
}

TEST_F(SoulLimit, PausesDuringADriveAndStopsForAWonBattleOrADisarmedOne) {
    Count(300);
    engine.RunSeconds(0.5f);
    bm->SOULDRIVEflg = true;  // a drive: the count ends itself at its next step
    engine.RunSeconds(0.1f);
    const int paused = bm->SLCOUNT;
    engine.RunSeconds(1);
    EXPECT_EQ(bm->SLCOUNT, paused);
    bm->SOULDRIVEflg = false;
    engine.RunSeconds(1);
    EXPECT_EQ(bm->SLCOUNT, paused) << "only the drive's end starts it again";

    Count(10);
    bm->WINFLG = true;
    engine.RunSeconds(1);
    EXPECT_FALSE(bm->SOULOVERFLG) << "a won battle is not consumed";

    bm->WINFLG = false;
    Count(300);
    bm->SLflg = false;  // the battle was lost otherwise
    engine.RunSeconds(0.1f);
    EXPECT_EQ(label->color, Color(1, 0, 0.4f, 0.4f)) << "dimmed";
    EXPECT_FALSE(bm->SOULOVERFLG);
}

TEST_F(SoulLimit, TheLinkBarsCloseInForTheirTimeUnlessScreenEffectsAreOff) {
    bm->StartCoroutine(bm->LinkFade(0.3f));
    engine.RunSeconds(0.2f);
    EXPECT_NEAR(bm->OUGI_UP->transform()->localPosition.y, 1026, 0.5f);
    EXPECT_NEAR(bm->OUGI_DOWN->transform()->localPosition.y, -750, 0.5f);
    engine.RunSeconds(0.4f);
    EXPECT_NEAR(bm->OUGI_UP->transform()->localPosition.y, 2026, 0.5f);
    bm->OP_FXFLG = false;
    bm->StartCoroutine(bm->LinkFade(0.3f));
    engine.RunSeconds(0.2f);
    EXPECT_NEAR(bm->OUGI_UP->transform()->localPosition.y, 2026, 0.5f) << "no bars";
}

}  // namespace
