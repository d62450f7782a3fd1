// The sine blink, in a small scene.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/Blinker.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core_fixture.h"

namespace {

using DisplayParts = EngineTest;

// The expected alpha is computed from the blinker's own clock, so the test does not depend on the
// starting phase.
TEST_F(DisplayParts, TheBlinkFollowsASineAndFreezesWhenDisabled) {
    auto g = GameObject::Create<RectTransform>("Lamp");
    auto image = g->AddComponent<Image>();
    auto blink = g->AddComponent<Blinker>();
    // The kind is settled when the Blinker is added, from the component already on the object, so
    // the Image has to come first.
    EXPECT_EQ(blink->thisObjType, Blinker::ObjType::IMAGE);
    engine.RunFrames(30);
    // Halving and shifting moves the sine from -1..1 into the alpha range 0..1.
    EXPECT_NEAR(image->color.a, std::sin(blink->time) * 0.5f + 0.5f, 1e-5f);
    // The clock gains 5 per second of fixed time, over 30 frames.
    EXPECT_NEAR(blink->time, 5 * 30 * Time::fixedDeltaTime(), 1e-3f);
    blink->SetEnabled(false);
    float frozen = image->color.a;
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(image->color.a, frozen);

    auto label = GameObject::Create<RectTransform>("Label");
    label->AddComponent<Text>();
    EXPECT_EQ(label->AddComponent<Blinker>()->thisObjType, Blinker::ObjType::TEXT);
}

}  // namespace
