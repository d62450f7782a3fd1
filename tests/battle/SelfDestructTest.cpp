// Objects that remove themselves, in a small scene.
#include <gtest/gtest.h>

#include "battle/SelfDestruct.h"
#include "tests/engine/core_fixture.h"

namespace {

using DisplayParts = EngineTest;

TEST_F(DisplayParts, SelfDestructTakesItsObjectAfterItsTime) {
    auto g = GameObject::Create("Spark");
    g->AddComponent<SelfDestruct>();
    engine.RunSeconds(3.9f);
    EXPECT_TRUE(g);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(g);
}

}  // namespace
