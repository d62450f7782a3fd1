// A save slot saved and loaded the way the shell does it, against the frame budget. A save in play is written
// off the frame: the frame pays for the text and the hand-off (BM_SlotSave, under a tenth of a frame), the
// writer thread for the flush (BM_SlotSaveToDisk, what the disk takes). A load should cost no more than the
// frame's share of a save.
// "Today" is the new-game template holding one of each catalogue item; "ten times" holds ten of each.
#include <benchmark/benchmark.h>

#include <filesystem>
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

void BM_SlotSaveToDisk(benchmark::State& state) {
    if (!Data().ok) return state.SkipWithError("the shipped data doesn't load");
    SaveFile store(BenchDir());
    const SoulDataRecord slot = SlotWith(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!store.Save("SoulData1", slot, "SoulData1")) state.SkipWithError("save failed");
    ReportBudget(state);
}
BENCHMARK(BM_SlotSaveToDisk)->Arg(1)->Arg(10)->ArgName("copies")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SlotLoad(benchmark::State& state) {
    if (!Data().ok) return state.SkipWithError("the shipped data doesn't load");
    SaveFile store(BenchDir());
    if (!store.Save("SoulData1", SlotWith(static_cast<int>(state.range(0))), "SoulData1"))
        return state.SkipWithError("save failed");
    SoulDataRecord live = Data().records.newGame;
    for (auto _ : state) {
        // What the shell's slot load does: read the file, then read and check the record.
        FlatJson doc;
        if (!store.ReadDocument("SoulData1", doc)) state.SkipWithError("read failed");
        if (!ReadSoulData(doc.root().find("SoulData1"), live, store.PathOf("SoulData1"), &Data().items).empty())
            state.SkipWithError("load failed");
    }
    ReportBudget(state);
}
BENCHMARK(BM_SlotLoad)->Arg(1)->Arg(10)->ArgName("copies")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
