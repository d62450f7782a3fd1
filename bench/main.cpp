// Runs the benchmarks and prints, for each that names a budget, its time as a share of that budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        const bool repeated =
            std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.run_type == Run::RT_Aggregate; });
        for (const Run& r : runs) {
            // With repetitions (a shared machine), a size of a scaled cost is its fastest repetition, and every
            // other figure its median.
            const bool single = !repeated && r.run_type == Run::RT_Iteration;
            if (auto work = r.counters.find("work"); work != r.counters.end() && r.iterations > 0 &&
                                                     !r.error_occurred && (single || r.aggregate_name == "min"))
                scaled_.push_back({r.run_name.function_name, work->second.value, r.GetAdjustedRealTime()});
            if (!single && r.aggregate_name != "median") continue;
            if (auto speed = r.counters.find("game_over_wall");
                speed != r.counters.end() && r.iterations > 0 && !r.error_occurred)
                speeds_.push_back({r.benchmark_name(), speed->second.value});
            auto it = r.counters.find("budget_ms");
            if (it == r.counters.end() || r.iterations == 0 || r.error_occurred) continue;
            double ms = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000.0;
            results_.push_back({r.benchmark_name(), ms, it->second.value});
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nShare of budget (real time per iteration / budget):\n");
        for (const auto& r : results_)
            std::printf("  %-60s %10.3f ms of %9.1f ms = %7.2f %%\n", r.name.c_str(), r.ms, r.budget,
                        100.0 * r.ms / r.budget);
        PrintScaling();
        if (speeds_.empty()) return;
        std::printf("\nGame time over wall time:\n");
        for (const auto& [name, ratio] : speeds_) std::printf("  %-60s %10.0f x\n", name.c_str(), ratio);
    }

private:
    // For each benchmark run at two or more sizes: each size over the one before, work against time. The sizes
    // are timed from cold caches (ColdScaled), so a small one is not flattered by fitting them.
    void PrintScaling() const {
        bool any = false;
        for (size_t i = 1; i < scaled_.size(); ++i) {
            const Scaled& small = scaled_[i - 1];
            const Scaled& large = scaled_[i];
            if (large.name != small.name || small.work <= 0 || small.time <= 0) continue;
            if (!any)
                std::printf(
                    "\nScaling (each size over the one before: work, time; linear or better when time <= "
                    "work):\n");
            any = true;
            const std::string step = small.name + " " + Count(small.work) + " -> " + Count(large.work);
            std::printf("  %-60s %7.1f x the work in %7.1f x the time\n", step.c_str(), large.work / small.work,
                        large.time / small.time);
        }
    }
    static std::string Count(double work) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", work);
        return text;
    }
    struct Scaled {
        std::string name;
        double work, time;
    };
    std::vector<Scaled> scaled_;
    struct Result {
        std::string name;
        double ms, budget;
    };
    std::vector<Result> results_;
    std::vector<std::pair<std::string, double>> speeds_;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
