// The touch burst, in a small scene.
#include <gtest/gtest.h>

#include "battle/TapEffect.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/core_fixture.h"

namespace {

using DisplayParts = EngineTest;

TEST_F(DisplayParts, ATouchBurstsWhereTheScreenIsPressed) {
    Input::Reset();
    EventSystem events{&engine};  // takes the input in at each frame's start
    auto g = GameObject::Create("TapEffect");
    auto ps = g->AddComponent<ParticleSystem>();
    ps->Stop();
    g->AddComponent<TapEffect>();
    engine.Step();
    EXPECT_FALSE(ps->isPlaying());
    Input::PointerDown({120, -300});
    engine.Step();
    EXPECT_EQ(g->transform()->position(), Vector3(120, -300, -100));
    EXPECT_TRUE(ps->isPlaying());
    Input::PointerUp({120, -300});
    Input::Reset();
}

}  // namespace
