#include "tests/scenarios/ScenarioFixture.h"

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"

TEST_F(Scenario, TitleSceneLoadsMainThenTheTitleShowsVersionAndBuildId) {
    Boot();
    play().RunFrames(1);
    EXPECT_TRUE(play().IsActive("LORDPER")) << "the title scene shows its progress bar while it loads";
    ASSERT_TRUE(play().RunUntilActive("GameManager", 2));
    EXPECT_FALSE(play().IsActive("LORDPER")) << "the loaded game scene replaces the title scene";

    ASSERT_TRUE(play().IsActive("BUIDNO"));
    auto label = play().TextOf("BUIDNO");
    ASSERT_TRUE(label);
    EXPECT_EQ(*label, game().device().ApplicationVersion() + game().device().BuildId());
}

TEST(GameLifetime, TheDeviceAndTheSoundBackendGoWithTheGame) {
    // What runs after a game (the next test, a second boot) must not reach the freed ones.
    const Device* device = nullptr;
    const AudioBackend* sound = nullptr;
    {
        AppOptions options;
        options.headless = true;
        Game game(options);
        device = &Device::Current();
        sound = &Audio::Backend();
        EXPECT_EQ(device, &game.device());
        EXPECT_EQ(sound, &game.soundRecord());
    }
    EXPECT_NE(&Device::Current(), device);
    EXPECT_NE(&Audio::Backend(), sound);
}

TEST(GameLifetime, AHeadlessGameStartsOnItsOwnScreenWhateverWasDrawnBefore) {
    // A picture taken at twice the size, as a look check takes, must not leave the next game laid out for it.
    Viewport large;
    large.pixelWidth = 1080;
    large.pixelHeight = 2000;
    SceneRenderer::SetViewport(large);
    AppOptions options;
    options.headless = true;
    Game game(options);
    EXPECT_EQ(SceneRenderer::viewport().pixelWidth, options.width);
    EXPECT_EQ(SceneRenderer::viewport().pixelHeight, options.height);
}
