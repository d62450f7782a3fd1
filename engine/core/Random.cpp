/*
 * Draws uniform numbers from a Mersenne Twister, or from the scripted queue while it holds values.
 * Both ranges are built on the two unit draws, and a scripted draw leaves the generator where it
 * was. The static Random calls look up their source afresh each time.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"

void RandomSource::Seed(uint32_t seed) {
    // Queued script values survive a reseed and are still used first.
    seed_ = seed;
    gen_.seed(seed);
}

double RandomSource::NextUnitExclusive() {
    if (!script_.empty()) {
        double u = std::clamp(script_.front(), 0.0, 1.0);
        script_.pop_front();
        return u;
    }
    // Together 53 bits, as many as a double holds exactly; dividing by 2^53 keeps the result below
    // 1.
    uint64_t a = gen_() >> 5, b = gen_() >> 6;                       // 27 + 26 bits
    return static_cast<double>((a << 26) | b) / 9007199254740992.0;  // [0, 1)
}

double RandomSource::NextUnitInclusive() {
    if (!script_.empty()) return NextUnitExclusive();
    constexpr uint32_t kSteps = 1u << 24;  // a float's resolution on [0, 1]
    // Draws at or above the largest multiple of kSteps + 1 are repeated, or the remainder would
    // favour low values.
    constexpr uint32_t kLimit = (0xFFFFFFFFu / (kSteps + 1)) * (kSteps + 1);
    uint32_t k;
    do k = gen_();
    while (k >= kLimit);
    return static_cast<double>(k % (kSteps + 1)) / kSteps;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    double u = NextUnitExclusive();
    // The width of a full int range does not fit in an int.
    long long span = static_cast<long long>(maxExclusive) - minInclusive;
    long long k = static_cast<long long>(std::floor(u * static_cast<double>(span)));
    // A scripted unit of exactly 1 would otherwise land on maxExclusive.
    if (k >= span) k = span - 1;
    return static_cast<int>(minInclusive + k);
}

float RandomSource::Range(float a, float b) {
    float u = static_cast<float>(NextUnitInclusive());
    float v = a * (1.0f - u) + b * u;  // exact at both ends
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

float RandomSource::value() { return Range(0.0f, 1.0f); }

void RandomSource::Script(std::initializer_list<double> units) {
    for (double u : units) script_.push_back(u);
}

RandomSource& Random::Source() {
    if (Engine* e = Engine::CurrentOrNull()) return e->random;
    static RandomSource fallback;
    return fallback;
}
int Random::Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }
float Random::value() { return Source().value(); }
void Random::InitState(uint32_t seed) { Source().Seed(seed); }
