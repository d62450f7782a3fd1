// One frame of the engine core under a busy scene: 2,000 active behaviours, 500 running step routines
// and 500 tweens. Reported as a share of the 16.7 ms frame budget (goal: under 5 %).
#include <benchmark/benchmark.h>

#include "bench/BenchBudget.h"
#include "bench/ColdCaches.h"

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"

namespace {

class Busy : public Behaviour {
public:
    float acc = 0;
    void Update() override { acc += Time::deltaTime(); }
    void LateUpdate() override { acc *= 0.999f; }
    Routine Tick(int n) {
        for (;;) {
            acc += static_cast<float>(n);
            if (n % 2)
                co_await NextFrame();
            else
                co_await Wait(0.05f);
        }
    }
};

void BM_CoreFrame(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    std::vector<Ref<Busy>> all;
    all.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        auto g = GameObject::Create("Busy");
        all.push_back(g->AddComponent<Busy>());
    }
    for (int i = 0; i < 500; ++i) all[static_cast<size_t>(i)]->StartCoroutine(all[static_cast<size_t>(i)]->Tick(i));
    for (int i = 0; i < 500; ++i) {
        Transform* t = all[static_cast<size_t>(1000 + i)]->transform();
        Tween::LocalMove(t, {100, 50, 0}, 1.0f + 0.001f * static_cast<float>(i)).SetLoops(-1, LoopType::Yoyo);
    }
    engine.Step();  // Start for everyone
    for (auto _ : state) engine.Step();
    ReportBudget(state);
    state.counters["routines"] = static_cast<double>(engine.routines.RunningCount());
    state.counters["tweens"] = static_cast<double>(Tween::PlayingCount());
    Debug::SetEcho(true);
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

class Dies : public Behaviour {
public:
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

// A big panel: a root with rows of 50 cells, each with a behaviour, every tenth cell tweening.
Ref<GameObject> BuildPanel(int rows, int& destroyed) {
    auto add = [&destroyed](GameObject* g) { g->AddComponent<Dies>()->destroyed = &destroyed; };
    Ref<GameObject> root = GameObject::Create("Panel");
    add(root.get());
    for (int r = 0; r < rows; ++r) {
        auto row = GameObject::Create("Row", root->transform());
        add(row.get());
        for (int c = 0; c < 50; ++c) {
            auto cell = GameObject::Create("Cell", row->transform());
            add(cell.get());
            if (c % 10 == 0) Tween::LocalMove(cell->transform(), {10, 0, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
        }
    }
    return root;
}

// The panel going away in one frame (40 rows: 2,041 objects; 400 rows: 20,401; 4,000 rows: 204,001). Timed:
// the frame that destroys it, from cold caches.
void BM_DestroyTree(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    int destroyed = 0;
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Ref<GameObject> root = BuildPanel(rows, destroyed);
        engine.Step();
        Destroy(root);
        EvictCaches();
        state.ResumeTiming();
        engine.Step();
    }
    ReportBudget(state);
    ReportWork(state, rows * 51 + 1);
    state.counters["left"] = static_cast<double>(engine.objectCount());
    Debug::SetEcho(true);
}
// The largest tree takes long to build before each run: it gets fewer runs.
BENCHMARK(BM_DestroyTree)->ArgName("rows")->Arg(40)->Arg(400)->Apply(ColdScaled<300>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestroyTree)->ArgName("rows")->Arg(4000)->Apply(ColdScaled<40>)->Unit(benchmark::kMicrosecond);

// The least a destroy must do, on the same tree built the same way: visit each object down the hierarchy and
// read each of its components once, from cold caches. What the memory alone costs at each size, to hold the
// destroy's figures against.
void BM_TreeWalk(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    int destroyed = 0;
    const int rows = static_cast<int>(state.range(0));
    uint64_t seen = 0;
    auto walk = [&seen](auto& self, GameObject* g) -> void {
        for (const auto& c : g->components()) seen += c->id().index;
        for (Transform* t : g->transform()->children()) self(self, t->gameObject());
    };
    for (auto _ : state) {
        state.PauseTiming();
        Ref<GameObject> root = BuildPanel(rows, destroyed);
        engine.Step();
        EvictCaches();
        state.ResumeTiming();
        walk(walk, root.get());
        state.PauseTiming();
        Destroy(root);
        engine.Step();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(seen);
    ReportBudget(state);
    ReportWork(state, rows * 51 + 1);
    Debug::SetEcho(true);
}
BENCHMARK(BM_TreeWalk)
    ->ArgName("rows")
    ->Arg(40)
    ->Arg(400)
    ->Arg(4000)
    ->Apply(ColdScaled<100>)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
