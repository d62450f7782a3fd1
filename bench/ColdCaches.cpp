#include "bench/ColdCaches.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {
// Twice the largest last-level cache of the machines this runs on.
constexpr size_t kSweepBytes = size_t(64) << 20;
constexpr size_t kLine = 64;
}  // namespace

void EvictCaches() {
    static std::vector<unsigned char> sweep(kSweepBytes, 1);
    // Written, not only read: a dirty line elsewhere in the caches is pushed out too.
    for (size_t i = 0; i < sweep.size(); i += kLine) sweep[i] = static_cast<unsigned char>(sweep[i] + 1);
    benchmark::ClobberMemory();
}
