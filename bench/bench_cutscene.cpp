// The busiest frame of the opening cut scene: every one of its objects on the stage (prop, main character,
// vessel with its soul, effect, enemy, shadows, rain and smoke) and a talk balloon showing. Its update
// (goal: under 5 % of the 16.7 ms budget) and its drawing by the offscreen software renderer at 540 x 1000
// (goal: under 25 %).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/Game.h"
#include "battle/BattleManager.h"
#include "bench/BenchBudget.h"
#include "bench/TownBattleReach.h"
#include "cutscenes/records/CutSceneObject.h"
#include "engine/core/Debug.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/GameObject.h"

namespace {

// A new game started from the title, its opening played by taps up to the enemy's first line.
struct OpeningAtItsBusiest {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sv-bench-cutscene";
    std::unique_ptr<Game> game;
    std::unique_ptr<Driver> play;
    Ref<BattleManager> bm;
    std::string error;

    bool Start() {
        AppOptions options;
        options.headless = true;
        options.saveDir = (dir / "saves").string();
        game = std::make_unique<Game>(options);
        if (!game->Boot(error)) return false;
        play = std::make_unique<Driver>(*game);
        // A new game from the title: its opening plays in the event's director.
        if (!StartNewGame(*play, error)) return false;
        if (!play->RunUntil([] { return GameObject::Exists(BattleManager::kObjectName); }, 10))
            return Fail("the new game's opening never started");
        bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
        // Taps until the enemy has spoken.
        for (int i = 0; i < 200 && !EnemyTalks(); ++i) {
            play->Tap("UiNEXTCUT");
            play->RunSeconds(0.4f);
        }
        if (!EnemyTalks()) return Fail("the opening never reached the enemy's line");
        play->RunSeconds(1);
        return true;
    }
    bool EnemyTalks() const {
        int i = bm->BehaviorIndex - 1;
        return bm && bm->CUTDATA && i >= 0 && i < static_cast<int>(bm->CUTDATA->BEHAVIORs.size()) &&
               bm->CUTDATA->BEHAVIORs[i].TYPE == CUT::EBHAVIORTYPE::TALK &&
               bm->CUTDATA->BEHAVIORs[i].ENEMYID != ENEMYID::NONE;
    }
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    ~OpeningAtItsBusiest() {
        play.reset();
        game.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_CutSceneBusiestFrameUpdate(benchmark::State& state) {
    Debug::SetEcho(false);
    OpeningAtItsBusiest cut;
    if (!cut.Start()) {
        state.SkipWithError(cut.error.c_str());
        Debug::SetEcho(true);
        return;
    }
    for (auto _ : state) cut.game->Frame();
    ReportBudget(state);
    Debug::SetEcho(true);
}
BENCHMARK(BM_CutSceneBusiestFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_CutSceneBusiestFrameDrawOffscreen(benchmark::State& state) {
    Debug::SetEcho(false);
    OpeningAtItsBusiest cut;
    if (!cut.Start()) {
        state.SkipWithError(cut.error.c_str());
        Debug::SetEcho(true);
        return;
    }
    auto backend = SdlRenderBackend::CreateOffscreen(540, 1000);
    if (!backend) {
        state.SkipWithError("no offscreen renderer");
        Debug::SetEcho(true);
        return;
    }
    RenderFrame(*backend, 0);  // caches warm, as on every frame after the first
    for (auto _ : state) RenderFrame(*backend, 0);
    ReportBudget(state);
    Debug::SetEcho(true);
}
BENCHMARK(BM_CutSceneBusiestFrameDrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
