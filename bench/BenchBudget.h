#pragma once
#include <benchmark/benchmark.h>

// The frame budget of a 60 Hz display.
inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Adds the counter "of_budget": time per iteration as a fraction of `budgetSeconds`.
inline void ReportBudget(benchmark::State& state, double budgetSeconds = kFrameBudgetSeconds) {
    state.counters["of_budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * budgetSeconds,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
