#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The frame budget of a 60 Hz display.
inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// The writer thread's budget for putting a save on disk (the flush included): a save the player asked for is
// there before they could quit the game on the next screen. The frame pays only for the text and the hand-off.
inline constexpr double kSaveFlushBudgetSeconds = 0.25;

// Marks a benchmark with the budget its time is judged against; the bench program prints the ratio.
inline void ReportBudget(benchmark::State& state, double budgetSeconds = kFrameBudgetSeconds) {
    state.counters["budget_ms"] = budgetSeconds * 1000.0;
}

// The amount of work a run of a scaled benchmark does (objects, texts, items): the bench program prints, for each
// pair of sizes of one benchmark, how much more time the larger took for how much more work.
inline void ReportWork(benchmark::State& state, double units) { state.counters["work"] = units; }

// With repetitions, a scaled benchmark's sizes are compared by their fastest repetition (register it with
// ->ComputeStatistics("min", Fastest)): on a shared machine other work only ever adds time.
inline double Fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

// Registers a scaled cost timed from cold caches: a counted number of runs (each follows a sweep of the caches,
// which takes longer than the run itself), compared across sizes by the fastest repetition.
//   BENCHMARK(BM_Load)->Arg(1)->Arg(10)->Apply(ColdScaled<200>);
template <int Runs>
void ColdScaled(benchmark::internal::Benchmark* b) {
    b->Iterations(Runs)->ComputeStatistics("min", Fastest);
}
