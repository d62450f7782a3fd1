// The title at rest after its intro: the night backdrop, the flickering title light's glow over the title
// canvas, the chromatic aberration at its resting intensity and the blinking start prompt.
#include <benchmark/benchmark.h>

#include "app/Driver.h"
#include "bench/SceneFrameBench.h"

namespace {
bool ReachTitleAtRest(Driver& play) {
    // The start button shows once the intro's aberration has settled; a second more for the prompt.
    if (!play.RunUntilActive("UiStartButton", 10)) return false;
    play.RunSeconds(1);
    return true;
}

void BM_TitleFrame(benchmark::State& state, bool drawn) { RunSceneFrames(state, ReachTitleAtRest, drawn); }
BENCHMARK_CAPTURE(BM_TitleFrame, drawn, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleFrame, not_drawn, false)->Unit(benchmark::kMillisecond);
}  // namespace
