#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SdlRenderBackend.h"
#include "tests/engine/ui_fixture.h"

namespace {

TEST_F(UiTest, TextsThatChangeEveryFrameKeepTheTextureCacheBounded) {
    auto cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto canvas = MakeCanvas("Canvas");
    std::vector<Ref<Text>> counters;
    for (int i = 0; i < 200; ++i)
        counters.push_back(MakeText("Counter", *canvas, {float(i % 4) * 260 - 390, 950 - float(i / 4) * 38}, {250, 36}, "", 24));
    auto backend = SdlRenderBackend::CreateOffscreen(540, 1000);
    ASSERT_TRUE(backend);
    size_t most = 0;
    for (int frame = 0; frame < 25; ++frame) {
        for (size_t i = 0; i < counters.size(); ++i) counters[i]->text = std::to_string(frame * 1000 + int(i));
        engine.Step();
        RenderFrame(*backend, 0);
        most = std::max(most, backend->cachedTextTextures());
    }
    // 5,000 strings drawn once each: the cache keeps a bounded share of them, and always this frame's.
    EXPECT_LE(most, 3000u);
    EXPECT_GE(backend->cachedTextTextures(), counters.size());
}

}  // namespace
