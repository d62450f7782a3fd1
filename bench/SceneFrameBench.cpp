/*
 * Times whole frames of a headless game in a chosen scene, with or without offscreen drawing. The
 * game boots on a temporary save directory, reach drives it to the scene, and the timed loop then
 * runs one game frame and, if drawn, one render per iteration. A failed setup or a message logged
 * during the loop marks the benchmark as an error.
 */
#include "bench/SceneFrameBench.h"

#include <filesystem>
#include <string>

#include "app/Driver.h"
#include "app/Game.h"
#include "bench/BenchBudget.h"
#include "engine/core/Debug.h"
#include "engine/render/SdlRenderBackend.h"

void RunSceneFrames(benchmark::State& state, const SceneReach& reach, bool drawn,
                    const std::function<void()>& betweenFrames) {
    Debug::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / "sv-bench-scene";
    std::filesystem::remove_all(dir);
    {
        AppOptions options;
        options.headless = true;
        options.saveDir = (dir / "saves").string();  // the title writes slot 0; keep it off the player's saves
        Game game(options);
        std::string error;
        Driver play(game);
        auto backend = drawn ? SdlRenderBackend::CreateOffscreen(540, 1000) : nullptr;
        if (!game.Boot(error)) {
            state.SkipWithError(error.c_str());
        } else if (drawn && !backend) {
            state.SkipWithError("no offscreen renderer");
        } else if (!reach(play)) {
            state.SkipWithError("the game did not reach the scene");
        } else {
            if (backend) RenderFrame(*backend);  // caches warm, as on every frame after the first
            std::string firstLogged;
            int logged = 0;
            // Registered after boot and reach, so only messages from the loop count; removed again
            // before the captured locals go out of scope.
            int id = Debug::AddLogCallback([&](const std::string& message, const std::string&, LogType) {
                if (logged++ == 0) firstLogged = message;
            });
            for (auto _ : state) {
                if (betweenFrames) {
                    // The clock stops here so the caller's preparation is not counted in the
                    // frame.
                    state.PauseTiming();
                    betweenFrames();
                    state.ResumeTiming();
                }
                game.Frame();
                if (backend) RenderFrame(*backend);
            }
            Debug::RemoveLogCallback(id);
            if (logged > 0) state.SkipWithError(("a timed frame logged: " + firstLogged).c_str());
            ReportBudget(state);
        }
    }
    // The block above has ended, so the game and the backend are destroyed before the directory is
    // removed.
    std::filesystem::remove_all(dir);
    Debug::SetEcho(true);
}
