// Start-up. In a real X window drawn by the software renderer (on an X server of the benchmark's own, Xvfb,
// when it is installed; else SDL's dummy video driver, which leaves the window system out): the process from
// its start until the loader is on the screen and the data's load and checks behind it are done (the loader
// shows before them, so this bounds its first frame from above; budget 400 ms); until the first frame that
// shows the title (a cold start, budget 5 s); and that same time less the loader's designed wait, which no
// speed-up may shorten: the start-up's own cost, budget 5 % of a cold start. In process: loading the game
// scene "Main" up to its first frame drawn, text laid out and drawn (fonts stay open between iterations).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Game.h"
#include "app/GameScenes.h"
#include "bench/BenchBudget.h"
#include "bench/XServer.h"
#include "engine/core/Debug.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/FontLibrary.h"
#include "shell/TitleManager.h"

namespace {
constexpr double kFirstWindowFrameSeconds = 0.4;
constexpr double kColdStartSeconds = 5.0;
constexpr double kStartUpOwnSeconds = 0.05 * kColdStartSeconds;

// Runs the game in a window on a script whose frames end with an expectation that can't hold: the game
// reports it as soon as the frames before it have run, so the time to that line is the time to those frames,
// without the process's exit. `untimed` seconds of it (a designed wait) are left out of the time. The game's
// processor time over its whole run (its exit included) is given beside it, as the machine may be shared.
void TimeWindowStart(benchmark::State& state, const std::string& frames, double budget, double untimed = 0) {
    auto dir = std::filesystem::temp_directory_path() / "sv-bench-window-start";
    std::filesystem::create_directories(dir);
    const std::string marker = "BENCH-FRAME-REACHED";
    std::ofstream(dir / "start.txt") << frames << "expect-active " << marker << "\n";
    const XServer& x = XServer::Get();
    std::string cmd = x.environment + " SDL_AUDIODRIVER=dummy '" + std::string(SV_GAME_EXE) +
                      "' --window --save-dir '" + (dir / "saves").string() + "' --script '" +
                      (dir / "start.txt").string() + "' 2>&1";
    double cpuSeconds = 0;
    auto childCpu = [] {
        rusage use{};
        ::getrusage(RUSAGE_CHILDREN, &use);
        auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        return seconds(use.ru_utime) + seconds(use.ru_stime);
    };
    for (auto _ : state) {
        const double cpuBefore = childCpu();
        auto start = std::chrono::steady_clock::now();
        FILE* out = popen(cmd.c_str(), "r");
        if (!out) {
            state.SkipWithError("the game did not start");
            break;
        }
        bool reached = false;
        double seconds = 0;
        char line[4096];
        while (std::fgets(line, sizeof line, out)) {
            if (!reached && std::string(line).find(marker) != std::string::npos) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                reached = true;
            }
        }
        pclose(out);
        cpuSeconds += childCpu() - cpuBefore;
        if (!reached) {
            state.SkipWithError("the game did not reach the frame");
            break;
        }
        state.SetIterationTime(seconds - untimed);
    }
    state.SetLabel(x.label);
    if (state.iterations() > 0) state.counters["game_cpu_ms"] = 1000.0 * cpuSeconds / double(state.iterations());
    ReportBudget(state, budget);
    std::filesystem::remove_all(dir);
}

void BM_WindowStartToLoaderAndDataChecked(benchmark::State& state) {
    TimeWindowStart(state, "", kFirstWindowFrameSeconds);
}
BENCHMARK(BM_WindowStartToLoaderAndDataChecked)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_WindowStartToTitle(benchmark::State& state) {
    TimeWindowStart(state, "until-active UiTitle 5\n", kColdStartSeconds);
}
BENCHMARK(BM_WindowStartToTitle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_WindowStartToTitleLessLoaderWait(benchmark::State& state) {
    TimeWindowStart(state, "until-active UiTitle 5\n", kStartUpOwnSeconds, TitleManager::kLoadDelay);
}
BENCHMARK(BM_WindowStartToTitleLessLoaderWait)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_LoadMainSceneToFirstDrawnFrame(benchmark::State& state) {
    Debug::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / "sv-bench-main";
    for (auto _ : state) {
        state.PauseTiming();
        AppOptions options;
        options.headless = true;
        options.saveDir = (dir / "saves").string();
        auto game = std::make_unique<Game>(options);
        auto backend = SdlRenderBackend::CreateOffscreen(540, 1000);
        std::string error;
        if (!game->Boot(error) || !backend) {
            state.SkipWithError(error.empty() ? "no offscreen renderer" : error.c_str());
            break;
        }
        FontLibrary::Instance().ClearMeasures();
        state.ResumeTiming();
        SceneManager::LoadScene(GameScenes::kMainScene);
        game->Frame();
        RenderFrame(*backend);
        state.PauseTiming();
        bool built = GameObject::Exists("GameManager");
        backend.reset();
        game.reset();
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("\"Main\" was not built");
            break;
        }
    }
    ReportBudget(state, kColdStartSeconds);
    std::filesystem::remove_all(dir);
    Debug::SetEcho(true);
}
BENCHMARK(BM_LoadMainSceneToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
