/*
 * Checks how the aberration set on volumes reaches the filter on the camera. A test changes a
 * volume or a switch, runs one engine step to carry the value over, and then reads the filter's
 * intensity.
 */
#include <gtest/gtest.h>

#include "engine/post/PostProcessLayer.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/post/PostProcessing.h"
#include "engine/render/ChromaticAberration.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

class PostProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = GameObject::Create("Main Camera");
        layer = camera->AddComponent<PostProcessLayer>();
        shell = GameObject::Create("GameManager");
        volume = shell->AddComponent<PostProcessVolume>();
    }
    float Filter() { return camera->GetComponent<ChromaticAberration>()->intensity; }

    // Declared first, so the engine is built before the references below and destroyed after them.
    Engine engine;
    Ref<GameObject> camera, shell;
    Ref<PostProcessLayer> layer;
    Ref<PostProcessVolume> volume;
};

TEST_F(PostProcessTest, TheVolumesAberrationReachesTheCameraFilterWhileEverySwitchIsOn) {
    ASSERT_TRUE(camera->GetComponent<ChromaticAberration>()) << "the layer brings the camera's filter";
    auto& ca = volume->chromaticAberration();
    ca.intensity = 0.1f;
    engine.Step();
    EXPECT_FLOAT_EQ(Filter(), 0.1f);

    struct Case {
        const char* what;
        bool layerOn, volumeOn, active;
        float expect;
    } cases[] = {
        {"all on", true, true, true, 0.6f},
        {"setting deactivated", true, true, false, 0},
        {"volume disabled", true, false, true, 0},
        {"layer disabled", false, true, true, 0},
    };
    // The objects are shared by all the cases, so each pass sets all the switches and the
    // intensity again. With any one switch off, the filter must drop from 0.6 to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layer->SetEnabled(c.layerOn);
        volume->SetEnabled(c.volumeOn);
        ca.active = c.active;
        ca.intensity = 0.6f;
        engine.Step();
        EXPECT_FLOAT_EQ(Filter(), c.expect);
        EXPECT_FLOAT_EQ(PostProcessing::Evaluate().chromaticAberration, c.expect);
    }
}

TEST_F(PostProcessTest, TheStrongestActiveVolumeWinsAndIntensityIsClamped) {
    auto director = GameObject::Create("BattleManager");
    auto second = director->AddComponent<PostProcessVolume>();
    volume->chromaticAberration().intensity = 0.3f;
    // Of 0.3 and 1.7 the larger is taken, not the sum, and then limited to 1.0. Deactivating its
    // object below leaves 0.3 as the strongest.
    second->chromaticAberration().intensity = 1.7f;
    engine.Step();
    EXPECT_FLOAT_EQ(Filter(), 1.0f);
    EXPECT_EQ(PostProcessing::Evaluate().volumes, 2);
    director->SetActive(false);
    engine.Step();
    EXPECT_FLOAT_EQ(Filter(), 0.3f);
}

}  // namespace
