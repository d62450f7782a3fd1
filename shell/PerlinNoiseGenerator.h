#pragma once
// Smooth noise scaled into [min, max]: over game time, or at given coordinates.
class PerlinNoiseGenerator {
public:
    float _seed = 0;
    float _min = 0;
    float _max = 1;
    float _rateOfChange = 1;

    // The seed is drawn from [0, 100].
    PerlinNoiseGenerator(float min, float max, float rateOfChange);

    void SetSeed(float seed) { _seed = seed; }

    float GetNoise() const;                  // at the current game time
    float GetNoise(float x) const;           // at x in place of the time
    float GetNoise(float x, float y) const;  // at (x, y) scaled by the rate, without the seed

private:
    float Scale(float n) const { return _min + n * (_max - _min); }
};
