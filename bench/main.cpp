// Runs the benchmarks and prints, for each that names a budget, its time as a share of that budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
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
    }

private:
    struct Result {
        std::string name;
        double ms, budget;
    };
    std::vector<Result> results_;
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
