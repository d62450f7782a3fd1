// Start-up against a phone's slow-start threshold of 5 s: the process from its start to the first drawn
// frame of the title, and the load of the game scene "Main" (data, checks and scene assembly) in process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Game.h"
#include "app/GameScenes.h"
#include "bench/BenchBudget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr double kSlowStartSeconds = 5.0;

void BM_ProcessStartToFirstDrawnTitle(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "sv-bench-title";
    std::filesystem::create_directories(dir);
    // The title is up once "Main" exists; the screenshot draws that frame.
    std::ofstream(dir / "title.txt") << "until-active UiTitle 5\nscreenshot " << (dir / "title.png").string() << "\n";
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(SV_GAME_EXE) + "' --save-dir '" +
                      (dir / "saves").string() + "' --script '" + (dir / "title.txt").string() + "' >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game did not reach the title");
    }
    ReportBudget(state, kSlowStartSeconds);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToFirstDrawnTitle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_LoadMainScene(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "sv-bench-main";
    for (auto _ : state) {
        AppOptions options;
        options.headless = true;
        options.saveDir = (dir / "saves").string();
        Game game(options);
        std::string error;
        if (!game.Boot(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        SceneManager::LoadScene(GameScenes::kMainScene);
        if (!GameObject::Exists("GameManager")) {
            state.SkipWithError("\"Main\" was not built");
            break;
        }
    }
    ReportBudget(state, kSlowStartSeconds);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadMainScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
}  // namespace
