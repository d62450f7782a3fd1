// The road from start-up to the title and the start button, played headless like a player would.
#include <algorithm>
#include <sstream>

#include "app/ScriptRunner.h"
#include "battle/CharaManager.h"
#include "dialogs/SaveSlotManager.h"
#include "engine/io/SaveFile.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/scene/Engine.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/SoulDataAssets.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {
Ref<GameManager> Shell() {
    Ref<GameObject> go = GameObject::Find(GameManager::kObjectName);
    return go ? go->GetComponent<GameManager>() : Ref<GameManager>();
}

// Frames until the game scene "Main" exists, one at a time, so the caller sees its very first frame.
bool RunUntilMainExists(Driver& play) { return play.RunUntil([] { return GameObject::Exists("GameManager"); }, 3); }
}  // namespace

TEST_F(Scenario, EveryStartRewritesTheNewGameSlotBeforeTheFirstFrameThatTakesATap) {
    // A stale template from an older build.
    {
        SaveFile old(saveDir().string());
        ASSERT_FALSE(old.SaveJson("SoulData0", OrderedJson{{"YEN", 987654}}, "SoulData0"));
    }
    Boot();
    ASSERT_TRUE(RunUntilMainExists(play()));

    // No further frame has run: the game scene was just built.
    SaveFile store(saveDir().string());
    OrderedJson slot;
    ASSERT_FALSE(store.LoadJson("SoulData0", slot, "SoulData0"));
    const SoulDataRecord& newGame = game().data().records->newGame;
    EXPECT_EQ(slot.value("YEN", -1), newGame.YEN);
    ASSERT_TRUE(slot.contains("CDats"));
    EXPECT_EQ(slot["CDats"].size(), newGame.CDats.size());
}

TEST_F(Scenario, StartButtonAppearsOnlyWhenTheTitleIntroEnds) {
    Boot();
    ASSERT_TRUE(RunUntilMainExists(play()));
    Ref<PostProcessVolume> volume = Shell()->GetComponent<PostProcessVolume>();
    float peak = 0;
    int probe = game().engine().AddSystem(FramePhase::EndOfFrame, "aberration", [&] {
        if (volume) peak = std::max(peak, volume->chromaticAberration().intensity);
    });

    play().RunSeconds(1.0f);
    EXPECT_TRUE(GameObject::Exists("UiStartButton", true));
    EXPECT_FALSE(play().IsActive("UiStartButton")) << "the intro still runs at 1.0 s";
    EXPECT_TRUE(play().RunUntilActive("UiStartButton", 0.5f)) << "the intro ends within 1.5 s";
    game().engine().RemoveSystem(probe);

    EXPECT_GT(peak, 1.0f);
    EXPECT_GT(volume->chromaticAberration().intensity, 0.1f);
    EXPECT_LE(volume->chromaticAberration().intensity, 0.18f);
}

TEST_F(Scenario, TitleMusicBeginsAFifthOfASecondAfterTheGameScene) {
    Boot();
    ASSERT_TRUE(RunUntilMainExists(play()));
    const std::string title = Shell()->TitleBGM->name();
    play().RunSeconds(0.15f);
    EXPECT_TRUE(game().soundRecord().PlaysOf(title).empty());
    play().RunSeconds(0.1f);
    auto plays = game().soundRecord().PlaysOf(title);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_TRUE(Shell()->TITLE_FLG);
}

TEST_F(Scenario, BackKeyOnTheTitleQuitsAndEndsTheScript) {
    Boot();
    std::ostringstream out, err;
    // The line after the back key would fail: the quit ends the script first.
    int status = ScriptRunner::RunText("until-active UiStartButton 3\nback\nexpect-active NoSuchObject\n", "s.txt",
                                       play(), out, err);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), "quit requested\n");
    EXPECT_TRUE(play().QuitRequested());
}

TEST_F(Scenario, BackKeyClosesTheScreenOnTopInsteadOfQuitting) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    Ref<BackManager> stack = Shell()->BackManager->GetComponent<BackManager>();
    stack->SetClose(ECLOSE::SAVEDATA);

    play().Back();
    EXPECT_FALSE(play().QuitRequested());
    EXPECT_TRUE(play().LogContains("SaveSlotManager.TouchClose"));

    stack->TouchClose(ECLOSE::SAVEDATA);
    play().Back();
    EXPECT_TRUE(play().QuitRequested());
}

TEST_F(Scenario, StartButtonOpensTheSlotScreenInLoadModeWhereTheRoadEndsForNow) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    const std::string select = Shell()->SelectSE->name();
    game().soundRecord().Clear();

    ASSERT_TRUE(play().Tap("UiStartButton"));
    ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
    EXPECT_TRUE(play().IsActive("UiLANGUAGE_BUTTON"));
    Ref<SaveSlotManager> slots = Shell()->UiSAVESLOT->GetComponent<SaveSlotManager>();
    EXPECT_FALSE(slots->SLFLG) << "load mode";
    EXPECT_TRUE(play().LogContains("SaveSlotManager.Open(true, false, false): no slot screen yet"));
    EXPECT_EQ(game().soundRecord().PlaysOf(select).size(), 1u);
    EXPECT_FALSE(game().device().vibrations().empty());

    // A second press collects the one record again instead of piling up copies.
    ASSERT_TRUE(play().Tap("UiStartButton"));
    Ref<CharaManager> hub = GameObject::Find("CharaManager")->GetComponent<CharaManager>();
    EXPECT_EQ(hub->soulDatas.size(), 1u);
}
