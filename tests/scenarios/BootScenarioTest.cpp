#include "tests/scenarios/ScenarioFixture.h"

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
