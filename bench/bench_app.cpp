// The game binary: start-up to the first frame, and one frame of the empty title scene.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Game.h"
#include "bench/BenchBudget.h"

namespace {
// Times a whole process run through the shell, from launch to exit after a one-frame script.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "sv-bench-start";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the script is on file before
    // the game reads it.
    std::ofstream(dir / "one.txt") << "frames 1\n";
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(SV_GAME_EXE) + "' --save-dir '" +
                      (dir / "saves").string() + "' --script '" + (dir / "one.txt").string() + "' >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game did not run");
    }
    ReportBudget(state);
    std::filesystem::remove_all(dir);
}
// Real time, because the work happens in a child process that this process's CPU time leaves out.
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_EmptySceneFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "sv-bench-frame";
    AppOptions options;
    options.headless = true;
    options.saveDir = (dir / "saves").string();  // the title writes slot 0; keep it off the player's saves
    Game game(options);
    std::string error;
    // An error set before the loop makes it run no iterations, so Frame() isn't called after a
    // failed boot.
    if (!game.Boot(error)) state.SkipWithError(error.c_str());
    for (auto _ : state) game.Frame();
    ReportBudget(state);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
