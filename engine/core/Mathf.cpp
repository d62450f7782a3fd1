/*
 * Provides rounding, stepping and comparison helpers for floats, and repeatable 2D gradient noise.
 * PerlinNoise looks up a permutation table built once on first use, picks a gradient for each
 * corner of the grid cell and blends the four results.
 */
#include "engine/core/Mathf.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

// std::nearbyint rounds in the current mode, which the program never changes from to-nearest-even.
float Mathf::Round(float v) { return std::nearbyint(v); }
// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Mathf::RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
double Mathf::Round(double v) { return std::nearbyint(v); }
long long Mathf::RoundToLong(double v) { return static_cast<long long>(std::nearbyint(v)); }

double Mathf::Round(double v, int digits) {
    if (digits <= 0) return std::nearbyint(v);
    if (digits > 15) return v;
    double p = std::pow(10.0, digits);
    double r = std::nearbyint(v * p) / p;
    // Scaling a huge value can overflow to infinity, as 1e300 with 10 digits does; v is then
    // returned unrounded.
    return std::isfinite(r) ? r : v;
}

float Mathf::DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // Picks the shorter way round: a wrapped difference of 340 becomes -20, while exactly 180
    // stays positive.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, a wrapped t of 4 gives 3 - 1 = 2, already on the way back.
    return length - std::fabs(t - length);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself prevents overshoot and lets repeated steps end exactly on it. A
    // negative maxDelta moves away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000; the Epsilon term takes
    // over near zero.
    float m = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * m, Epsilon * 8.0f);
}

namespace {
// A fixed permutation from a small LCG: the noise must be the same on every run.
struct Perm {
    // The 256 entries are stored twice, so the largest index in PerlinNoise, 255 + 255 + 1 = 511,
    // needs no wrapping.
    uint8_t p[512];
    Perm() {
        uint8_t base[256];
        for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
        uint32_t s = 0x9E3779B9u;
        // Shuffles by swaps, so each value 0..255 stays present once. Changing a constant changes
        // the noise everywhere.
        for (int i = 255; i > 0; --i) {
            s = s * 1664525u + 1013904223u;
            int j = static_cast<int>((s >> 8) % static_cast<uint32_t>(i + 1));
            uint8_t t = base[i];
            base[i] = base[j];
            base[j] = t;
        }
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
    }
};
const Perm& P() {
    static Perm perm;
    return perm;
}
// Maps 0 to 0 and 1 to 1 with zero slope at both, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}
}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    const auto& p = P().p;
    float fx = std::floor(x), fy = std::floor(y);
    // The mask repeats the pattern every 256 units and also handles negative cells: -1 becomes
    // 255.
    int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
    float xf = x - fx, yf = y - fy;
    float u = Fade(xf), v = Fade(yf);
    int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
    float x2 = LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
    float n = LerpUnclamped(x1, x2, v);  // about [-1, 1]
    // At whole coordinates the offsets and weights are 0, so n is 0 and the result is 0.5.
    return Clamp01(0.5f + 0.5f * n);
}
