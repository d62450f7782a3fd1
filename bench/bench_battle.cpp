// Battles, reached as a player reaches them: a new game's town battle (the first district's, three enemies in
// its first wave, the largest a new game meets).
// - The whole battle from its first turn to its result, played by taps on the cards and the ACTION button
//   through the real turn loop, headless and as fast as the machine allows: the battle's game time over its
//   wall time (goal: above 500).
// - Its busiest frame: the party, the full wave and a side-wide hit showing everything a hit shows (the card's
//   banner, the hit counter, a number with its weakness caption and a debuff label over every enemy, each
//   enemy's flinch), struck again every half second so that pop-ups are always on their way. The frame's update
//   (goal: under 5 % of the 16.7 ms budget) and with its software drawing at 540 x 1000 (goal: under 25 %).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "actions/ActionManager.h"
#include "app/BattlePlayer.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "battle/BattleManager.h"
#include "bench/BenchBudget.h"
#include "bench/SceneFrameBench.h"
#include "bench/TownBattleReach.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace {

Ref<BattleManager> Director() {
    Ref<GameObject> d = GameObject::Find(BattleManager::kObjectName);
    return ComponentOf<BattleManager>(d);
}

void BM_TownBattleToItsResult(benchmark::State& state) {
    Debug::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / "sv-bench-battle";
    std::filesystem::remove_all(dir);
    double gameSeconds = 0, wallSeconds = 0;
    int turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AppOptions options;
        options.headless = true;
        options.saveDir = (dir / "saves").string();
        auto game = std::make_unique<Game>(options);
        Driver play(*game);
        std::string why;
        if (!game->Boot(why) || !ReachTownBattle(play, kBenchTownBattleEvent, why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        BattlePlayer::Options playing;
        playing.recordNumbers = false;  // the player's own watch for numbers is not the game's cost
        BattlePlayer player(play, playing);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const BattlePlayer::Outcome outcome = player.Play();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        gameSeconds += player.framesRun() / 60.0;
        turns = player.turnsPlayed();
        if (outcome != BattlePlayer::Outcome::Won && outcome != BattlePlayer::Outcome::Lost) {
            state.SkipWithError(("the battle did not reach its result: " + player.why()).c_str());
            break;
        }
        game.reset();
        state.ResumeTiming();
    }
    state.counters["game_over_wall"] = gameSeconds / std::max(wallSeconds, 1e-9);
    state.counters["turns"] = turns;
    std::filesystem::remove_all(dir);
    Debug::SetEcho(true);
}
BENCHMARK(BM_TownBattleToItsResult)->Unit(benchmark::kMillisecond)->Iterations(3);

// A side-wide hit's show, through the same calls as a real hit's: the first member's pop-ups over every enemy.
void SideWideHit() {
    auto bm = Director();
    if (!bm || bm->BCHARs.empty()) return;
    auto striker = bm->BCHARs[0]->GetComponent<ActionManager>();
    if (!striker) return;
    BattleManager::MessageOptions banner;
    bm->ShowMessage("CRIMSON WAVE", banner);
    bm->ShowHitCounter(static_cast<int>(bm->BCHARENEMYs.size()), 3750, false, 1.5f, false);
    for (size_t i = 0; i < bm->BCHARENEMYs.size(); ++i) {
        ActionManager::DamagePopup hit;
        hit.flg = false;
        hit.seq = static_cast<int>(i);
        hit.Dmg = std::to_string(1250 + 7 * static_cast<int>(i));
        hit.WR = "WEAK";
        hit.DS = "ATK DOWN";
        striker->PopDamge(hit);
    }
}

bool ReachBusiestBattleFrame(Driver& play) {
    std::string why;
    if (!ReachTownBattle(play, kBenchTownBattleEvent, why)) return false;
    SideWideHit();
    play.RunFrames(6);  // the pop-ups are on their way
    return true;
}

void BM_BattleBusiestFrame(benchmark::State& state, bool drawn) {
    int frame = 0;
    RunSceneFrames(state, ReachBusiestBattleFrame, drawn, [&frame] {
        if (++frame % 30 == 0) SideWideHit();
    });
}
BENCHMARK_CAPTURE(BM_BattleBusiestFrame, drawn, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BattleBusiestFrame, not_drawn, false)->Unit(benchmark::kMillisecond);

}  // namespace
