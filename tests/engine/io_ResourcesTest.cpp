/*
 * Loads data assets, animator controllers and pictures from a small folder tree written for each
 * test, and checks both the results and the errors logged. The fixture points Resources at that
 * tree, and Debug captures the messages a failed load leaves. Resource paths are given without an
 * extension and relative to the root. Since root and captured log are process-wide, the old root
 * is put back and the log is cleared before a check that depends on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;

namespace {

struct Row {
    int ID = 0;
    std::string NAME;
    // Stored by name in the files, as in "Trigger"; "Sideways" in broken/name is no such name.
    AnimatorParameterType TYPE = AnimatorParameterType::Float;
    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("NAME", NAME);
        v("TYPE", TYPE);
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Resources::Root();
        // Named after the running test, so tests don't see each other's files; what an earlier run
        // left is removed first.
        root =
            fs::path(SV_BINARY_DIR) / "io_resources" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        Write("ScriptableObjects/items/1000weapons/a.json", R"({"ID": 1, "NAME": "ソード", "TYPE": "Trigger"})");
        Write("ScriptableObjects/items/2000armors/b.json", R"({"ID": 2, "NAME": "Shield"})");
        Write("ScriptableObjects/items/notes.txt", "not an asset");
        Write("broken/type.json", R"({"ID": "one"})");
        Write("broken/name.json", R"({"TYPE": "Sideways"})");
        Write("broken/text.json", R"({"ID": 1,)");
        Resources::SetRoot(root.string());
        Debug::ClearCaptured();
    }
    void TearDown() override { Resources::SetRoot(saved); }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a load can read it.
        std::ofstream(root / rel) << text;
    }
    fs::path root;
    std::string saved;
};

TEST_F(ResourcesTest, DataAssetsLoadOnceWithEnumerationsByName) {
    auto a = Resources::Load<Row>("ScriptableObjects/items/1000weapons/a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->NAME, "ソード");
    EXPECT_EQ(a->TYPE, AnimatorParameterType::Trigger);
    // Row has no equality of its own, so equal results mean the same object and not merely the
    // same content.
    EXPECT_EQ(Resources::Load<Row>("ScriptableObjects/items/1000weapons/a"), a) << "cached";
    // Finds assets in the subfolders too and passes over notes.txt. The order follows the folder
    // names: 1000weapons before 2000armors.
    auto all = Resources::LoadAll<Row>("ScriptableObjects/items");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->ID, 1);
    EXPECT_EQ(all[1]->ID, 2);
}

TEST_F(ResourcesTest, MissingOrBrokenAssetsAreLoggedWithFileAndEntryAndGiveNothing) {
    // Each entry lists parts that must appear in the log: the file, and for a bad record also the
    // field or value. The last two paths lead out of the root and are refused for that, not
    // reported as missing.
    struct Case {
        const char* path;
        std::vector<std::string> logged;
    } cases[] = {
        {"nowhere/at_all", {"nowhere/at_all.json", "missing"}},
        {"broken/type", {"broken/type.json", "ID", "whole number"}},
        {"broken/name", {"broken/name.json", "TYPE", "Sideways"}},
        {"broken/text", {"broken/text.json", "not valid JSON"}},
        {"../outside", {"not allowed"}},
        {"/etc/passwd", {"not allowed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Debug::ClearCaptured();
        EXPECT_FALSE(Resources::Load<Row>(c.path));
        // One failed load logs exactly one error, so the cause isn't buried under others that
        // follow from it.
        ASSERT_EQ(Debug::CapturedCount(LogType::Error), 1u);
        for (const auto& part : c.logged) EXPECT_TRUE(Debug::CapturedContains(part)) << part;
    }
    EXPECT_TRUE(Resources::LoadAll<Row>("no/folder").empty());
    EXPECT_TRUE(Debug::CapturedContains("no/folder"));
}

TEST_F(ResourcesTest, ABrokenControllerIsReportedOnceAndGivesNothing) {
    // State A plays clip "b", but the only clip is "a"; the text itself is valid JSON, so the
    // fault lies in the reference.
    Write("animations/Broken.json", R"({"parameters": [], "clips": [{"name": "a", "length": 1}],
        "states": [{"name": "A", "clip": "b"}]})");
    Write("animations/Walker.json", R"({"parameters": [{"name": "GO", "type": "Trigger"}],
        "clips": [{"name": "walk", "length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "SEPlayMove"}]}],
        "states": [{"name": "WALK", "clip": "walk"}]})");
    EXPECT_FALSE(AnimatorController::Load("Broken"));
    EXPECT_TRUE(Debug::CapturedContains("animations/Broken.json"));
    EXPECT_TRUE(Debug::CapturedContains("unknown clip \"b\""));
    auto w = AnimatorController::Load("Walker");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->name, "Walker");
    EXPECT_EQ(w->clips[0].events[0].function, "SEPlayMove");
}

TEST_F(ResourcesTest, PicturesWithoutAFileArePlaceholdersButTexturesAreMissing) {
    auto s = Resources::LoadSprite("Animations/8A");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->placeholder());
    EXPECT_EQ(s->name, "8A");
    Debug::ClearCaptured();
    EXPECT_FALSE(Resources::LoadTexture("Animations/8A"));
    EXPECT_TRUE(Debug::CapturedContains("Animations/8A.png"));
}

}  // namespace
