// The title at rest in a real X window drawn by the software renderer (on the benchmarks' own Xvfb), as
// `make play` shows it on a machine without a graphics card: the game's own main loop, its frame pacing and
// its presents. The time is a frame's own work (update, layout, drawing, the present's copy to the window) on
// average, judged against the 1/60 s frame: the wait for the frame's turn to show is left out, as it fills
// whatever the work leaves of the frame. The counters give the paced interval from each frame's start to the
// next, the frames a second, the worst frame, the frames missed (half a frame or more late), the most work a
// frame took and the game's processor time a frame (every thread).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchBudget.h"
#include "bench/XServer.h"

namespace {
void BM_TitleFramesInWindow(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "sv-bench-window-title";
    std::filesystem::create_directories(dir);
    // The start button shows once the intro's aberration has settled; a second more for the prompt.
    std::ofstream(dir / "title.txt") << "until-active UiStartButton 10\nwait 1\nframe-times 5\n";
    const XServer& x = XServer::Get();
    const std::string cmd = x.environment + " SDL_AUDIODRIVER=dummy '" + std::string(SV_GAME_EXE) +
                            "' --window --save-dir '" + (dir / "saves").string() + "' --script '" +
                            (dir / "title.txt").string() + "' 2>&1";
    for (auto _ : state) {
        FILE* out = popen(cmd.c_str(), "r");
        if (!out) return state.SkipWithError("the game did not start");
        int frames = 0, missed = 0;
        double seconds = 0, worst = 0, cpu = 0, perSecond = 0, work = 0, worstWork = 0;
        bool timed = false;
        char line[4096];
        while (std::fgets(line, sizeof line, out))
            if (!timed && std::sscanf(line,
                                      "frame-times: %d frames in %lf s, %lf a second, worst %lf ms, %d missed, "
                                      "%lf ms of processor a frame, %lf ms of work a frame, worst work %lf ms",
                                      &frames, &seconds, &perSecond, &worst, &missed, &cpu, &work, &worstWork) == 8)
                timed = true;
        pclose(out);
        if (!timed || frames == 0) return state.SkipWithError("the game did not time its title frames");
        state.SetIterationTime(work / 1000.0);
        state.counters["interval_ms"] = seconds * 1000.0 / frames;
        state.counters["per_second"] = perSecond;
        state.counters["worst_ms"] = worst;
        state.counters["missed"] = missed;
        state.counters["worst_work_ms"] = worstWork;
        state.counters["cpu_ms"] = cpu;
    }
    state.SetLabel(x.label);
    ReportBudget(state);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TitleFramesInWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}  // namespace
