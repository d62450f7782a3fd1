// A save slot saved and loaded the way the shell does it, against the frame budget. A save in play is written
// off the frame: the frame pays for the text and the hand-off (BM_SlotSave, under a tenth of a frame), the
// writer thread for the flush (BM_SlotSaveToDisk, what the disk takes). A load should cost no more than the
// frame's share of a save: the title reads the slot files ahead, off the frame, so the slot screen's load
// pays for the record (BM_SlotLoad); a file changed since is read and parsed on the frame (BM_SlotLoadCold).
// "Today" is the new-game template holding one of each catalogue item; "ten times" holds ten of each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchBudget.h"
#include "engine/core/Debug.h"
#include "engine/io/SaveFile.h"
#include "items/records/ItemObjects.h"
#include "items/records/ItemObjectsAssets.h"
#include "shell/records/SoulDataAssets.h"

namespace {

struct Shipped {
    ITEM::ItemObjects items;
    RecordAssets records;
    bool ok = false;
};

const Shipped& Data() {
    static const Shipped data = [] {
        Debug::SetEcho(false);
        Shipped d;
        auto errors = ITEM::LoadItemObjects(SV_SOURCE_DIR "/assets", d.items);
        if (errors.empty()) errors = LoadRecordAssets(SV_SOURCE_DIR "/assets", d.items, d.records);
        d.ok = errors.empty();
        return d;
    }();
    return data;
}

SoulDataRecord SlotWith(int copies) {
    SoulDataRecord slot = Data().records.newGame;
    std::int64_t uid = 1;
    for (int c = 0; c < copies; ++c)
        for (const auto& entry : Data().items.ALLITEMs) {
            ITEM::ItemData owned;
            owned.UID = uid++;
            owned.ITEMID = entry->item.ITEMID;
            owned.NAME = entry->item.NAME;
            owned.TYPE = entry->item.TYPE;
            owned.AMOUNT = 1;
            slot.itemDatas.push_back(owned);
        }
    return slot;
}

std::string BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "soulvessel-bench-slot";
    std::filesystem::create_directories(dir);
    return dir.string();
}

void BM_SlotSave(benchmark::State& state) {
    if (!Data().ok) return state.SkipWithError("the shipped data doesn't load");
    SaveFile store(BenchDir());
    const SoulDataRecord slot = SlotWith(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_SlotSave)->Arg(1)->Arg(10)->ArgName("copies")->Unit(benchmark::kMillisecond)->UseRealTime();

// The first save of a session over the slot a previous session wrote. A store that hasn't read or written
// the file reads and checks it for the keys it keeps beside the slot, on the frame; after the session's load
// of that slot, or the title's read ahead of it, it has them already.
enum class Before { Nothing, ItsLoad, ItsReadAhead };
void BM_SlotFirstSave(benchmark::State& state, Before before) {
    if (!Data().ok) return state.SkipWithError("the shipped data doesn't load");
    const SoulDataRecord slot = SlotWith(static_cast<int>(state.range(0)));
    if (!SaveFile(BenchDir()).Save("SoulData1", slot, "SoulData1")) return state.SkipWithError("save failed");
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SaveFile>(BenchDir());
        FlatJson doc;
        if (before == Before::ItsLoad && !store->ReadDocument("SoulData1", doc)) state.SkipWithError("read failed");
        if (before == Before::ItsReadAhead) {
            store->ReadAhead("SoulData1");
            store->KeyExists("SoulData1", "SoulData1");  // the title's frames pass while it reads
        }
        state.ResumeTiming();
        auto ticket = store->SaveInBackground("SoulData1", slot, "SoulData1");
        state.PauseTiming();
        store->WaitForWrites("SoulData1");
        if (!ticket->result.ok()) state.SkipWithError("save failed");
        store.reset();
        state.ResumeTiming();
    }
    ReportBudget(state);
}
BENCHMARK_CAPTURE(BM_SlotFirstSave, over_old_file, Before::Nothing)
    ->Arg(1)
    ->Arg(10)
    ->ArgName("copies")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SlotFirstSave, after_its_load, Before::ItsLoad)
    ->Arg(1)
    ->Arg(10)
    ->ArgName("copies")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SlotFirstSave, after_its_read_ahead, Before::ItsReadAhead)
    ->Arg(1)
    ->Arg(10)
    ->ArgName("copies")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SlotSaveToDisk(benchmark::State& state) {
    if (!Data().ok) return state.SkipWithError("the shipped data doesn't load");
    SaveFile store(BenchDir());
    const SoulDataRecord slot = SlotWith(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!store.Save("SoulData1", slot, "SoulData1")) state.SkipWithError("save failed");
    ReportBudget(state, kSaveFlushBudgetSeconds);
}
BENCHMARK(BM_SlotSaveToDisk)->Arg(1)->Arg(10)->ArgName("copies")->Unit(benchmark::kMillisecond)->UseRealTime();

// What the shell's slot load does: read the file (or take the one read ahead), then read and check the record.
void LoadOnce(benchmark::State& state, const SaveFile& store, SoulDataRecord& live) {
    std::shared_ptr<const FlatJson> doc;
    if (!store.ReadDocument("SoulData1", doc)) state.SkipWithError("read failed");
    if (!ReadSoulData(doc->root().find("SoulData1"), live, store.PathOf("SoulData1"), &Data().items).empty())
        state.SkipWithError("load failed");
}

void BM_SlotLoad(benchmark::State& state) {
    if (!Data().ok) return state.SkipWithError("the shipped data doesn't load");
    if (!SaveFile(BenchDir()).Save("SoulData1", SlotWith(static_cast<int>(state.range(0))), "SoulData1"))
        return state.SkipWithError("save failed");
    SoulDataRecord live = Data().records.newGame;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SaveFile>(BenchDir());
        store->ReadAhead("SoulData1");
        store->KeyExists("SoulData1", "SoulData1");  // the title's frames pass while it reads
        state.ResumeTiming();
        LoadOnce(state, *store, live);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    ReportBudget(state);
    ReportWork(state, static_cast<double>(live.itemDatas.size()));
}
BENCHMARK(BM_SlotLoad)
    ->Arg(1)
    ->Arg(10)
    ->ArgName("copies")
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SlotLoadCold(benchmark::State& state) {
    if (!Data().ok) return state.SkipWithError("the shipped data doesn't load");
    if (!SaveFile(BenchDir()).Save("SoulData1", SlotWith(static_cast<int>(state.range(0))), "SoulData1"))
        return state.SkipWithError("save failed");
    SoulDataRecord live = Data().records.newGame;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SaveFile>(BenchDir());
        state.ResumeTiming();
        LoadOnce(state, *store, live);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    ReportBudget(state);
}
BENCHMARK(BM_SlotLoadCold)->Arg(1)->Arg(10)->ArgName("copies")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
