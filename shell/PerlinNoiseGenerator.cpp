/*
 * Samples Perlin noise and maps the result linearly onto the range, so with 2 to 4 a sample of 0.5
 * gives 3.
 */
#include "shell/PerlinNoiseGenerator.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

PerlinNoiseGenerator::PerlinNoiseGenerator(float min, float max, float rateOfChange)
    : _seed(Random::Range(0.0f, 100.0f)), _min(min), _max(max), _rateOfChange(rateOfChange) {}

float PerlinNoiseGenerator::GetNoise() const { return GetNoise(Time::time()); }

// The seed picks the line through the noise field along which x moves, so generators with
// different seeds follow different curves. A rate of 0 samples the same point for any x.
float PerlinNoiseGenerator::GetNoise(float x) const {
    return Scale(Mathf::PerlinNoise(x * _rateOfChange, _seed * _rateOfChange));
}

float PerlinNoiseGenerator::GetNoise(float x, float y) const {
    return Scale(Mathf::PerlinNoise(_rateOfChange * x, _rateOfChange * y));
}
