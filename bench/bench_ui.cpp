// Drawing and text, by the offscreen software renderer at 540 x 1000 (goal: a busy screen under 25 % of the
// 16.7 ms budget).
// - A busy screen: 100 rows of panel, label and button over 200 stage sprites, each frame laid out, walked
//   into a draw list and drawn, or only listed (what the drawing costs on top). "plain" as it is; "effects" with what
//   the game's screens add: rows tinted and half faded by a group, a pressed tint on the buttons, a light's glow, the
//   colour split at its resting intensity and the old TV filter.
// - Text: 1,000 texts whose layout is cached (the frames where nothing changes), 1,000 texts that all
//   change every frame (laid out only), and a frame of 300 texts that all change, laid out and drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchBudget.h"
#include "bench/ColdCaches.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/ChromaticAberration.h"
#include "engine/render/Light.h"
#include "engine/render/OldTVFilter.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

Ref<GameObject> MainCamera() {
    auto cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    return cam;
}

Ref<GameObject> ScreenCanvas() {
    auto canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    return canvas;
}

// 100 rows of image + label + button (300 widgets) over 200 stage sprites.
void BuildBusyScreen(bool effects) {
    auto cam = MainCamera();
    if (effects) {
        cam->AddComponent<ChromaticAberration>()->intensity = 0.15f;
        cam->AddComponent<OldTVFilter>();
        auto light = GameObject::Create("Light");
        light->transform()->localPosition = Vector3(0, 380, 0);
        auto glow = light->AddComponent<Light>();
        glow->color = Color(0.45f, 0.3f, 0.12f, 1);
        glow->intensity = 2;
        glow->range = 600;
        glow->sortingOrder = 5;
    }
    for (int i = 0; i < 200; ++i) {
        auto s = GameObject::Create("Actor" + std::to_string(i));
        s->transform()->localPosition = Vector3(float(i % 20) * 50 - 500, float(i / 20) * 80 - 900, float(i % 7));
        auto sr = s->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Load("Bench/Actor" + std::to_string(i % 10));
        sr->size = {60, 90};
        sr->sortingOrder = i % 3;
    }
    auto canvas = ScreenCanvas();
    for (int i = 0; i < 100; ++i) {
        float y = 950 - float(i % 50) * 38, x = i < 50 ? -270 : 270;
        auto row = Rect("Row" + std::to_string(i), canvas->transform(), {x, y}, {520, 34});
        row->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.3f, 0.9f);
        if (effects && i % 4 == 0) row->AddComponent<CanvasGroup>()->alpha = 0.5f;
        auto label = Rect("Label", row->transform(), {-60, 0}, {380, 34})->AddComponent<Text>();
        label->text =
            i % 2 ? "ソウルビット Lv" + std::to_string(i) : "Soul bit <color=#FFD000>" + std::to_string(i) + "</color>";
        label->fontSize = 26;
        if (effects) label->color = Color(0.925f, 0.7f, 0, 1);
        auto b = Rect("Button", row->transform(), {220, 0}, {70, 30});
        auto frame = b->AddComponent<Image>();
        frame->sprite = Sprite::Load("Bench/ButtonFrame");
        if (effects && i % 3 == 0) frame->tint = Color(0.78f, 0.78f, 0.78f, 1);
        b->AddComponent<Button>();
    }
}

// Drawn: laid out, walked into a draw list and drawn; listed: the same up to the draw list, drawn by nothing.
void BM_BusyScreen(benchmark::State& state, bool effects, bool drawn) {
    Debug::SetEcho(false);
    Engine engine;
    BuildBusyScreen(effects);
    std::unique_ptr<RenderBackend> backend;
    if (drawn)
        backend = SdlRenderBackend::CreateOffscreen(540, 1000);
    else
        backend = std::make_unique<NullRenderBackend>(540, 1000);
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
BENCHMARK_CAPTURE(BM_BusyScreen, plain_drawn, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyScreen, effects_drawn, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyScreen, effects_listed, true, false)->Unit(benchmark::kMillisecond);

std::vector<Ref<Text>> MakeTexts(Transform* canvas, int count, float spacing) {
    std::vector<Ref<Text>> texts;
    for (int i = 0; i < count; ++i) {
        Vector2 at(float(i % 3) * 360 - 360, 980 - float(i / 3) * spacing);
        auto t = Rect("T" + std::to_string(i), canvas, at, {340, 60})->AddComponent<Text>();
        t->text = "HP " + std::to_string(i) + " / 999 <color=#FF1010>弱点</color>";
        t->fontSize = 28;
        texts.push_back(t);
    }
    return texts;
}

// A string never shown before for every text, as counters running on each of them would give.
void ChangeAll(std::vector<Ref<Text>>& texts, int frame) {
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i]->text = "HP " + std::to_string(size_t(frame) * texts.size() + i) + " <color=#FF1010>弱点</color>";
}

// Every text asked for its layout with nothing changed, from cold caches as a frame asks after the last one's
// drawing: the cost grows in line with the texts.
void BM_TextLayoutCacheHits(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    auto canvas = ScreenCanvas();
    const int count = static_cast<int>(state.range(0));
    std::vector<Ref<Text>> texts = MakeTexts(canvas->transform(), count, 0);
    for (auto& t : texts) t->layout();
    for (auto _ : state) {
        state.PauseTiming();
        EvictCaches();
        state.ResumeTiming();
        for (auto& t : texts) benchmark::DoNotOptimize(t->layout().visibleCharacterCount);
    }
    ReportBudget(state);
    ReportWork(state, count);
    Debug::SetEcho(true);
}
BENCHMARK(BM_TextLayoutCacheHits)
    ->ArgName("texts")
    ->Arg(1000)
    ->Arg(10000)
    ->Apply(ColdScaled<300>)
    ->Unit(benchmark::kMicrosecond);

void BM_TextLayoutEveryTextChanges(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    auto canvas = ScreenCanvas();
    std::vector<Ref<Text>> texts = MakeTexts(canvas->transform(), 1000, 0);
    int frame = 0;
    for (auto _ : state) {
        ChangeAll(texts, ++frame);
        for (auto& t : texts) benchmark::DoNotOptimize(t->layout().visibleCharacterCount);
    }
    ReportBudget(state);
    Debug::SetEcho(true);
}
BENCHMARK(BM_TextLayoutEveryTextChanges)->Unit(benchmark::kMicrosecond);

void BM_TextFrameEveryTextChangesDrawn(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    MainCamera();
    auto canvas = ScreenCanvas();
    std::vector<Ref<Text>> texts = MakeTexts(canvas->transform(), 300, 19.5f);
    auto backend = SdlRenderBackend::CreateOffscreen(540, 1000);
    if (!backend) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine.Step();
    RenderFrame(*backend, 0);
    int frame = 0;
    for (auto _ : state) {
        ChangeAll(texts, ++frame);
        engine.Step();
        RenderFrame(*backend, 0);
    }
    ReportBudget(state);
    state.counters["text_textures"] = double(backend->cachedTextTextures());
    Debug::SetEcho(true);
}
BENCHMARK(BM_TextFrameEveryTextChangesDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
