// The road from start-up to the title and the start button, played headless like a player would.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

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
#include "shell/records/SoulDataAssets.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {
Ref<GameManager> Shell() {
    Ref<GameObject> go = GameObject::Find(GameManager::kObjectName);
    return ComponentOf<GameManager>(go);
}

// Gold pixels (the title's text colour) in a band of rows of a screenshot.
int GoldPixelsInRows(const std::string& png, int top, int bottom) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return -1;
    int gold = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, s->h); ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            if (p[0] > 170 && p[1] > 110 && p[2] < 90) ++gold;
        }
    SDL_FreeSurface(s);
    return gold;
}

// Frames until the game scene "Main" exists, one at a time, so the caller sees its very first frame.
bool RunUntilMainExists(Driver& play) {
    return play.RunUntil([] { return GameObject::Exists("GameManager"); }, 3);
}
}  // namespace

TEST_F(Scenario, EveryStartRewritesTheNewGameSlotBeforeTheFirstFrameThatTakesATap) {
    // A stale template from an older build.
    {
        SaveFile old(saveDir().string());
        ASSERT_TRUE(old.SaveJson("SoulData0", OrderedJson{{"YEN", 987654}}, "SoulData0"));
    }
    Boot();
    ASSERT_TRUE(RunUntilMainExists(play()));

    // No further frame has run: the game scene was just built.
    SaveFile store(saveDir().string());
    OrderedJson slot;
    ASSERT_TRUE(store.LoadJson("SoulData0", slot, "SoulData0"));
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

    // Nine rises of 0.1 each 0.03 s (2 frames) and seventeen falls of 0.05 each 0.05 s (3 frames).
    const int introFrames = 9 * Driver::FramesFor(0.03f) + 17 * Driver::FramesFor(0.05f);
    play().RunFrames(introFrames - 1);
    EXPECT_TRUE(GameObject::Exists("UiStartButton", true));
    EXPECT_FALSE(play().IsActive("UiStartButton")) << "the intro still runs a frame before its end";
    play().RunFrames(1);
    EXPECT_TRUE(play().IsActive("UiStartButton")) << "the intro ends with its last wait";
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
    EXPECT_TRUE(stack->eCLOSEs.empty()) << "the slot screen's close took its own entry";

    stack->TouchClose(ECLOSE::SAVEDATA);
    play().Back();
    EXPECT_TRUE(play().QuitRequested());
}

TEST_F(Scenario, StartButtonOpensTheSlotScreenInLoadMode) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    const std::string select = Shell()->SelectSE->name();
    game().soundRecord().Clear();

    ASSERT_TRUE(play().Tap("UiStartButton"));
    ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
    EXPECT_TRUE(play().IsActive("UiLANGUAGE_BUTTON"));
    Ref<SaveSlotManager> slots = Shell()->UiSAVESLOT->GetComponent<SaveSlotManager>();
    EXPECT_FALSE(slots->SLFLG) << "load mode";
    EXPECT_EQ(play().TextOf("UiSAVE_TEXT").value_or(""), "SELECT DATA");
    EXPECT_EQ(game().soundRecord().PlaysOf(select).size(), 1u);
    EXPECT_FALSE(game().device().vibrations().empty());

    // A second press collects the one record again instead of piling up copies.
    ASSERT_TRUE(play().Tap("UiStartButton"));
    Ref<CharaManager> hub = GameObject::Find("CharaManager")->GetComponent<CharaManager>();
    EXPECT_EQ(hub->soulDatas.size(), 1u);
}

TEST_F(Scenario, TitleShowsItsNameThenTheTapPromptWhenTheIntroEnds) {
    Boot();
    ASSERT_TRUE(RunUntilMainExists(play()));
    play().RunSeconds(0.5f);
    const std::string during = (saveDir() / "intro.png").string();
    std::string why;
    ASSERT_TRUE(play().Screenshot(during, why)) << why;
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 1));
    const std::string after = (saveDir() / "title.png").string();
    ASSERT_TRUE(play().Screenshot(after, why)) << why;

    // 540 x 1000 pixels: the name sits about 300 px from the top, the prompt about 750 px, nothing else is gold.
    const int h = game().options().height;
    EXPECT_GT(GoldPixelsInRows(during, h * 26 / 100, h * 34 / 100), 500);
    EXPECT_EQ(GoldPixelsInRows(during, h * 72 / 100, h * 78 / 100), 0) << "no prompt during the intro";
    EXPECT_GT(GoldPixelsInRows(after, h * 72 / 100, h * 78 / 100), 200);
    EXPECT_EQ(GoldPixelsInRows(after, h * 40 / 100, h * 70 / 100), 0);
}
