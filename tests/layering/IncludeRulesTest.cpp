// The include directions between the layers, checked on the real tree and on small planted trees.
#include <gtest/gtest.h>

#include "tests/layering/IncludeRules.h"
#include "tests/layering/PlantedTree.h"

namespace fs = std::filesystem;

// Joins all faults into the failure message, so one run shows everything there is to repair and
// not just the first entry.
TEST(IncludeRules, TheSourceTreeKeepsItsLayers) {
    const auto faults = FindLayeringFaults(SV_SOURCE_DIR);
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST_F(PlantedTree, EachForbiddenDirectionIsReported) {
    // A row expects the reason given by the including file's own layer. For items/records/A.cpp
    // including app/Game.h that is the record reason, not the one about app/, because Forbidden
    // decides by the including layer first.
    const struct {
        const char* file;
        const char* include;
        const char* why;  // empty: allowed
    } cases[] = {
        {"engine/scene/A.h", "engine/core/B.h", ""},
        {"engine/scene/A.h", "shell/GameManager.h", "the engine includes only the engine"},
        {"items/records/A.h", "battle/records/CData.h", ""},
        {"items/records/A.h", "engine/io/Record.h", ""},
        {"items/records/A.h", "menu/MainManager.h", "a record includes only the engine and records"},
        {"items/records/A.cpp", "app/Game.h", "a record includes only the engine and records"},
        {"battle/A.cpp", "shell/GameManager.h", ""},
        {"battle/A.cpp", "actions/rules/DamageFormula.h", ""},
        {"actions/rules/A.h", "actions/rules/DamageFormula.h", ""},
        {"actions/rules/A.h", "battle/records/CharaData.h", ""},
        {"actions/rules/A.cpp", "engine/core/Random.h", ""},
        {"actions/rules/A.h", "engine/io/EnumTraits.h", ""},
        {"actions/rules/A.h", "battle/BattleManager.h",
         "a rule includes only engine/core, the record readers, records and rules"},
        {"world/rules/A.cpp", "engine/scene/Component.h",
         "a rule includes only engine/core, the record readers, records and rules"},
        {"world/rules/A.cpp", "engine/ui/Text.h",
         "a rule includes only engine/core, the record readers, records and rules"},
        {"world/rules/A.cpp", "engine/io/SaveFile.h",
         "a rule includes only engine/core, the record readers, records and rules"},
        {"items/records/A.h", "items/rules/StorageListing.h", "a record includes only the engine and records"},
        {"battle/A.cpp", "app/Game.h", "only app/ includes app/"},
        {"battle/A.cpp", "shell/authoring/CsvReader.h", "the game never includes authoring"},
        {"app/Game.cpp", "cards/authoring/CardAuthorTool.h", "the game never includes authoring"},
        {"app/main_author.cpp", "cards/authoring/CardAuthorTool.h", ""},
        {"shell/authoring/A.cpp", "shell/records/WordTables.h", ""},
        {"shell/authoring/A.cpp", "app/Game.h", "only app/ includes app/"},
        {"tests/battle/A.cpp", "app/Game.h", ""},
    };
    for (const auto& c : cases) {
        // Each row starts from an empty tree; files left by earlier rows would add their own
        // faults and break the count of exactly one. Write creates the root again.
        fs::remove_all(root_);
        Write(c.file, std::string("#pragma once\n#include \"") + c.include + "\"\n");
        const auto faults = FindLayeringFaults(root_);
        if (*c.why == 0) {
            EXPECT_TRUE(faults.empty()) << c.file << " -> " << c.include << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            // ASSERT leaves the test when the count is wrong, so faults[0] is never read from an
            // empty vector.
            ASSERT_EQ(faults.size(), 1u) << c.file << " -> " << c.include;
            EXPECT_EQ(faults[0], std::string(c.file) + ":2: includes " + c.include + " (" + c.why + ")");
        }
    }
}

// Needs a temporary folder on a case-sensitive file system. Elsewhere the second Write would
// replace the first file, leaving one path and nothing to report.
TEST_F(PlantedTree, PathsDifferingOnlyInCaseAreReported) {
    Write("world/BackGround.h", "#pragma once\n");
    Write("world/Background.h", "#pragma once\n");
    Write("world/records/BackGround.h", "#pragma once\n");  // another folder: no collision
    const auto faults = FindLayeringFaults(root_);
    // The third file has the key world/records/background.h, the other two share
    // world/background.h, so exactly one pair collides.
    ASSERT_EQ(faults.size(), 1u);
    // Only the phrase is checked, because the order of the directory walk decides which of the two
    // spellings is named first.
    EXPECT_NE(faults[0].find("differ only in case"), std::string::npos) << faults[0];
}

TEST_F(PlantedTree, BuildFoldersAreNotRead) {
    Write("build/engine/A.h", "#include \"shell/GameManager.h\"\n");
    EXPECT_TRUE(FindLayeringFaults(root_).empty());
}
