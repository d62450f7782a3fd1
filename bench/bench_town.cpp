// The town's busiest frame: the district's map with its event icons, the event list with its NEW marks, the
// clock and the main menu's bottom bar, one event selected and the map panned to it. Its update (goal: under
// 5 % of the 16.7 ms budget) and its drawing by the software renderer (goal: under 25 %).
#include <benchmark/benchmark.h>

#include <string>

#include "app/Driver.h"
#include "bench/SceneFrameBench.h"
#include "bench/TownBattleReach.h"

namespace {

bool ReachSelectedEvent(Driver& play) {
    std::string why;
    if (!ReachTown(play, kBenchTownBattleEvent, why)) return false;
    if (!play.Tap("EventIcon" + std::to_string(kBenchTownBattleEvent))) return false;
    play.RunSeconds(1.0f);  // the pan to the event has ended
    return true;
}

void BM_TownBusiestFrame(benchmark::State& state, bool drawn) { RunSceneFrames(state, ReachSelectedEvent, drawn); }
BENCHMARK_CAPTURE(BM_TownBusiestFrame, drawn, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TownBusiestFrame, not_drawn, false)->Unit(benchmark::kMillisecond);

}  // namespace
