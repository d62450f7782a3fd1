#pragma once
// Frames of the real game at a scene's busiest moment. The game boots headless with a fresh save folder and
// a fixed seed, a driver takes it to the moment, then each timed iteration is one game frame: the engine's
// frame alone ("not drawn", what headless play costs) or with its drawing by the software renderer at
// 540 x 1000 ("drawn", what a window without a graphics card costs). Nothing may log inside the timed part:
// a frame that does is reported as an error, since it would time the log.
//
// A new scene adds one file with its way there and one line per variant:
//
//   bool ReachTown(Driver& play) { return play.RunUntilActive("UiStartButton", 10) && play.Tap(...) ...; }
//   void BM_TownFrame(benchmark::State& state, bool drawn) { RunSceneFrames(state, ReachTown, drawn); }
//   BENCHMARK_CAPTURE(BM_TownFrame, drawn, true)->Unit(benchmark::kMillisecond);
//   BENCHMARK_CAPTURE(BM_TownFrame, not_drawn, false)->Unit(benchmark::kMillisecond);
#include <benchmark/benchmark.h>

#include <functional>

class Driver;

// Drives the booted game to the moment to time; false (the benchmark is skipped) when it can't get there.
using SceneReach = std::function<bool(Driver& play)>;

// `betweenFrames`, when given, runs before each timed frame outside the timing (a scene that must be kept
// at its busiest, say).
void RunSceneFrames(benchmark::State& state, const SceneReach& reach, bool drawn,
                    const std::function<void()>& betweenFrames = {});
