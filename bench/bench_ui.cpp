// Drawing and text: one frame of a busy screen (300 widgets and 200 sprites) drawn by the offscreen software
// renderer at 540 x 1000 (goal: under 25 % of the 16.7 ms budget), and the layout of 1,000 cached strings in
// one frame (goal: under 2 %).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchBudget.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

Ref<GameObject> Rect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    auto go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = RectTransform::Of(go.get());
    rt->SetSize(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

// 100 rows of image + label + button (300 widgets) over 200 stage sprites.
void BuildBusyScreen() {
    auto cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    for (int i = 0; i < 200; ++i) {
        auto s = GameObject::Create("Actor" + std::to_string(i));
        s->transform()->localPosition = Vector3(float(i % 20) * 50 - 500, float(i / 20) * 80 - 900, float(i % 7));
        auto sr = s->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Load("Bench/Actor" + std::to_string(i % 10));
        sr->size = {60, 90};
        sr->sortingOrder = i % 3;
    }
    auto canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    for (int i = 0; i < 100; ++i) {
        float y = 950 - float(i % 50) * 38, x = i < 50 ? -270 : 270;
        auto row = Rect("Row" + std::to_string(i), canvas->transform(), {x, y}, {520, 34});
        row->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.3f, 0.9f);
        auto label = Rect("Label", row->transform(), {-60, 0}, {380, 34})->AddComponent<Text>();
        label->text = i % 2 ? "ソウルビット Lv" + std::to_string(i) : "Soul bit <color=#FFD000>" + std::to_string(i) + "</color>";
        label->fontSize = 26;
        auto b = Rect("Button", row->transform(), {220, 0}, {70, 30});
        b->AddComponent<Image>()->sprite = Sprite::Load("Bench/ButtonFrame");
        b->AddComponent<Button>();
    }
}

void BM_UiFrameOffscreen(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    BuildBusyScreen();
    auto backend = SdlRenderBackend::CreateOffscreen(540, 1000);
    if (!backend) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine.Step();
    RenderFrame(*backend, 0);  // caches warm, as on every frame after the first
    for (auto _ : state) RenderFrame(*backend, 0);
    ReportBudget(state);
    Debug::SetEcho(true);
}
BENCHMARK(BM_UiFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_TextLayoutCached(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    auto canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    std::vector<Ref<Text>> texts;
    for (int i = 0; i < 1000; ++i) {
        auto t = Rect("T" + std::to_string(i), canvas->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
        t->text = "HP " + std::to_string(i) + " / 999 <color=#FF1010>弱点</color>";
        t->fontSize = 28;
        texts.push_back(t);
    }
    for (auto& t : texts) t->layout();
    for (auto _ : state)
        for (auto& t : texts) benchmark::DoNotOptimize(t->layout().visibleCharacterCount);
    ReportBudget(state);
    Debug::SetEcho(true);
}
BENCHMARK(BM_TextLayoutCached)->Unit(benchmark::kMicrosecond);

}  // namespace
