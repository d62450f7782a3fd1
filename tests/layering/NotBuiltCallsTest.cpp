// The "not built yet" lines of the game, checked on the real tree and on small planted trees.
#include <gtest/gtest.h>

#include "tests/layering/NotBuiltCalls.h"
#include "tests/layering/PlantedTree.h"

namespace {

// Joins the faults into one string, so that a single comparison checks their number, order and
// wording together.
class PlantedStubs : public PlantedTree {
protected:
    std::string Faults() {
        std::string all;
        for (const auto& f : FindStaleNotBuilt(root_)) all += f + "\n";
        return all;
    }
};

}  // namespace

TEST(NotBuiltCalls, NoOperationTheGameCallsNotBuiltHasBeenBuilt) {
    const auto faults = FindStaleNotBuilt(SV_SOURCE_DIR);
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST_F(PlantedStubs, ABuiltOperationStillLoggedAsMissingIsReported) {
    Write("battle/A.cpp", "void A::Touch() {\n    NotBuilt::Log(\"B.Heal\", \"nothing heals\");\n}\n");
    EXPECT_EQ(Faults(), "");
    Write("battle/B.cpp", "// B::Heal(\ncall B::Heal(1);\nvoid B::Heal(int hp) {\n    if (hp) { hp = 0; }\n}\n");
    EXPECT_EQ(Faults(), "battle/A.cpp:2: B.Heal is logged as not built yet but is defined at battle/B.cpp:3\n");
}

TEST_F(PlantedStubs, AStubThatLogsItselfIsNotADefinition) {
    // C.Open is logged inside its own body, so that definition is accepted. The second text has no
    // dot and is never collected as an operation.
    Write("menu/C.cpp",
          "void C::Open(int id) {\n    NotBuilt::Log(\"C.Open\", \"id \" + std::to_string(id));\n}\n"
          "void C::Show() { NotBuilt::Log(\"the shop's music\"); }\n");
    EXPECT_EQ(Faults(), "");
}

TEST_F(PlantedStubs, AHandWrittenNotBuiltLineIsReported) {
    Write("items/D.cpp", "// the box is not built yet\nvoid D::F() {\n    Debug::Log(\"D.G is not built yet\");\n}\n");
    EXPECT_EQ(Faults(), "items/D.cpp:3: says \"not built yet\" in its own words; log it with NotBuilt::Log\n");
}
