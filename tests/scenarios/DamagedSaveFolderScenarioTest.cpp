// A save folder damaged by a player or a disk: the game still starts, says what it refused, and repairs
// what it rewrites.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/SaveFile.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"
#include "shell/records/SoulDataAssets.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace fs = std::filesystem;

TEST_F(Scenario, ADeeplyNestedNewGameSlotIsLoggedAndRewrittenAtStartUp) {
    fs::create_directories(saveDir());
    {
        std::ofstream out(saveDir() / "SoulData0.json");
        out << "{\"Deep\": " << std::string(100000, '[') << std::string(100000, ']') << ", \"SoulData0\": {}}";
    }
    Boot();
    ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
    play().RunFrames(5);
    EXPECT_TRUE(Debug::CapturedContains("SoulData0.json: is not valid JSON: nested deeper"));

    SaveFile store(saveDir().string());
    EXPECT_FALSE(store.KeyExists("Deep", "SoulData0"));
    OrderedJson slot;
    ASSERT_TRUE(store.LoadJson("SoulData0", slot, "SoulData0"));
    EXPECT_EQ(slot.value("YEN", -1), game().data().records->newGame.YEN);
}
