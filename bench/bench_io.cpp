// The save store on a plain record of slot size: 1,400 items of seven fields (about 200 KB of JSON), and ten
// times as many, saved and loaded. What runs on the frame (a save's text and hand-off, a load) is judged against
// the 16.7 ms frame budget, the save with its flush against the writer thread's. The real slot's save and load
// are in bench_slot.cpp.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchBudget.h"
#include "bench/ColdCaches.h"
#include "engine/io/SaveFile.h"

namespace {

struct BenchItem {
    int UID = 0;
    int ITEMID = 0;
    int AMOUNT = 0;
    int EXP = 0;
    bool NEWFLG = false;
    std::string NAME;
    std::vector<int> SOULs;
    template <class V>
    void Fields(V& v) {
        v("UID", UID);
        v("ITEMID", ITEMID);
        v("AMOUNT", AMOUNT);
        v("EXP", EXP);
        v("NEWFLG", NEWFLG);
        v("NAME", NAME);
        v("SOULs", SOULs);
    }
};

struct BenchSlot {
    int SLOT = 1;
    std::string NAME = "ヤクモ";
    std::vector<BenchItem> itemDatas;
    std::vector<std::string> LOGs;
    template <class V>
    void Fields(V& v) {
        v("SLOT", SLOT);
        v("NAME", NAME);
        v("itemDatas", itemDatas);
        v("LOGs", LOGs);
    }
};

// Today's slot (1,400 items) times `scale`.
BenchSlot MakeSlot(int scale) {
    BenchSlot s;
    for (int i = 0; i < 1400 * scale; ++i)
        s.itemDatas.push_back(
            {1000 + i, 1000 + i % 900, i % 7, 100, i % 2 == 0, "アイテム" + std::to_string(i), {i, i + 1, i + 2}});
    for (int i = 0; i < 300; ++i) s.LOGs.push_back("ENEMY," + std::to_string(i) + ",スライム,3");
    return s;
}

std::string BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "soulvessel-bench-io";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// What a save in play costs the frame: the record's text and the hand-off to the writer thread.
void BM_ItemRecordSaveOnFrame(benchmark::State& state) {
    SaveFile store(BenchDir());
    BenchSlot slot = MakeSlot(int(state.range(0)));
    for (auto _ : state) {
        auto ticket = store.SaveInBackground("SoulData1", slot, "SoulData1");
        state.PauseTiming();
        store.WaitForWrites("SoulData1");
        if (!ticket->result.ok()) state.SkipWithError("save failed");
        state.ResumeTiming();
    }
    ReportBudget(state);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store.PathOf("SoulData1")));
}
BENCHMARK(BM_ItemRecordSaveOnFrame)->ArgName("items_x")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole save with its flush to disk, what the writer thread does, against the writer's own budget.
void BM_ItemRecordSaveWithFlush(benchmark::State& state) {
    SaveFile store(BenchDir());
    BenchSlot slot = MakeSlot(int(state.range(0)));
    for (auto _ : state)
        if (!store.Save("SoulData1", slot, "SoulData1")) state.SkipWithError("save failed");
    ReportBudget(state, kSaveFlushBudgetSeconds);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store.PathOf("SoulData1")));
}
BENCHMARK(BM_ItemRecordSaveWithFlush)
    ->ArgName("items_x")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ItemRecordLoad(benchmark::State& state) {
    SaveFile store(BenchDir());
    BenchSlot slot = MakeSlot(int(state.range(0)));
    if (!store.Save("SoulData1", slot, "SoulData1")) state.SkipWithError("save failed");
    for (auto _ : state) {
        state.PauseTiming();
        EvictCaches();
        state.ResumeTiming();
        if (!store.Load("SoulData1", slot, "SoulData1")) state.SkipWithError("load failed");
    }
    ReportBudget(state);
    ReportWork(state, static_cast<double>(slot.itemDatas.size()));
}
BENCHMARK(BM_ItemRecordLoad)
    ->ArgName("items_x")
    ->Arg(1)
    ->Arg(10)
    ->Apply(ColdScaled<200>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
