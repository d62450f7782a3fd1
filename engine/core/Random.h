#pragma once
// The game's one uniform random source: seedable, and scriptable so tests can fix the draws.
// Range(int a, int b) gives a..b-1 (a when the range is empty); Range(float a, float b) gives a..b with
// both ends included. The static calls use the current engine's source.
#include <cstdint>
#include <deque>
#include <random>

class RandomSource {
public:
    explicit RandomSource(uint32_t seed = 5489u) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t seed() const { return seed_; }

    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float value();  // 0..1 inclusive

    // Scripted unit values u in [0, 1] are used first, one per draw: an int draw gives
    // min + floor(u * (max - min)) (clamped below max), a float draw min + u * (max - min).
    void Script(std::initializer_list<double> units);
    void ClearScript() { script_.clear(); }
    size_t scriptedLeft() const { return script_.size(); }

private:
    double NextUnitInclusive();
    double NextUnitExclusive();
    std::mt19937 gen_;
    uint32_t seed_ = 0;
    std::deque<double> script_;
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static void InitState(uint32_t seed);
    static RandomSource& Source();  // the current engine's source (a process-wide one when none exists)
};
