/*
 * Supplies the three-component arithmetic that positions, directions and scales share. Most
 * operations return new values, and only the compound assignments change the object. The
 * length-based helpers build on magnitude() and handle zero length themselves, while plain
 * division leaves a zero divisor to the caller.
 */
#pragma once
// A position, direction or scale: three 32-bit floats. Stored in files as {"x","y","z"}.
#include <cmath>

// Only a forward declaration, because Vector2.h includes this header and needs Vector3 complete.
struct Vector2;

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Exact component equality; use Approximately for computed values.
    constexpr bool operator==(const Vector3& o) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Skips the square root; compare it with a squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // Lengths up to 1e-5 give zero instead of a division by almost nothing. (3, 0, 4) has
        // length 5 and gives (0.6, 0, 0.8).
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(right(), up()) is (0, 0, 1), which is forward(), and swapping the
    // arguments negates it.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float m = v.magnitude();
        // Shortens but never lengthens: (3, 4, 0) with a limit of 2.5 is scaled by 0.5 to (1.5, 2,
        // 0).
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
    static Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDelta) {
        Vector3 d = to - from;
        float m = d.magnitude();
        // Returns the target itself once it is within reach, so repeated steps neither overshoot
        // nor stop just short. The zero test avoids dividing by a zero distance.
        return (m <= maxDelta || m == 0) ? to : from + d * (maxDelta / m);
    }
    static bool Approximately(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
        // The tolerance applies to each axis separately, not to the distance, and a difference
        // equal to eps passes.
        return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
    }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
