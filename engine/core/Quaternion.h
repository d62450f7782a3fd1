#pragma once
// A rotation as a quaternion (x, y, z, w). Values may be stored raw, as the game's data writes them
// ((0,0,0,0) for "no rotation", (0,180,0,0) for a half turn about the vertical axis): every operation
// works on the normalised value, and a zero quaternion counts as no rotation.
// Euler angles are degrees, applied z first, then x, then y (positive z is counter-clockwise).
#include "engine/core/Vector3.h"

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static float Angle(const Quaternion& a, const Quaternion& b);  // degrees between two rotations

    // Unit length; the zero quaternion gives identity.
    Quaternion normalized() const;
    // Degrees, each in [0, 360).
    Vector3 eulerAngles() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(const Vector3& v) const;  // rotates v
    // Same rotation (q and -q are the same rotation), compared after normalising both.
    bool operator==(const Quaternion& o) const;
    // Exact components, for tests of stored values.
    bool SameComponents(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }
};
