#pragma once
// Float maths in single precision, as the game's numbers are written. Rounding to a whole number
// goes to the even neighbour on halves (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
#include <cmath>

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;

    static float Round(float v);     // halves to even
    static int RoundToInt(float v);  // halves to even
    static double Round(double v);   // halves to even
    static long long RoundToLong(double v);
    // Rounds to `digits` decimals, halves to even on the binary value (as the standard library's Round(x, n)).
    static double Round(double v, int digits);
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float DeltaAngle(float current, float target);  // shortest signed difference in degrees
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length);
    static float MoveTowards(float current, float target, float maxDelta);
    static bool Approximately(float a, float b);
    static float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
    // Smooth 2D noise in about [0, 1]; the same arguments always give the same value.
    static float PerlinNoise(float x, float y);
};
