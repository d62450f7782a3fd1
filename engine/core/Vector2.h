/*
 * Pairs two floats with the arithmetic and interpolation used for flat positions and sizes. It
 * converts implicitly to and from Vector3, so the two mix freely in expressions. Fields hands the
 * components to a visitor for storage.
 */
#pragma once
// A 2D point or size: two 32-bit floats. Stored in files as {"x","y"}.
#include <cmath>

#include "engine/core/Vector3.h"

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2(const Vector3& v) : x(v.x), y(v.y) {}  // drops z, as assigning a position to a 2D value does
    // Fills z with 0, so a round trip loses depth: (1, 2, 3) becomes (1, 2), then (1, 2, 0).
    constexpr operator Vector3() const { return {x, y, 0}; }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2& o) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    // Clamps t to 0..1 first: from (0, 0) to (10, 4) at t = 1.5 this gives (10, 4), while
    // LerpUnclamped gives (15, 6).
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }

    // Passes the members by reference, so a visitor can read or assign them.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }
