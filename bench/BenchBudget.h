#pragma once
#include <benchmark/benchmark.h>

// The frame budget of a 60 Hz display.
inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Marks a benchmark with the budget its time is judged against; the bench program prints the ratio.
inline void ReportBudget(benchmark::State& state, double budgetSeconds = kFrameBudgetSeconds) {
    state.counters["budget_ms"] = budgetSeconds * 1000.0;
}
