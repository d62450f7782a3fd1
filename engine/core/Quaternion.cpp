/*
 * Combines, blends and measures rotations, returning new values and leaving the operands as
 * stored. normalized() stands in front of the arithmetic, so differences in stored length do not
 * reach the results. Euler multiplies three AngleAxis turns and eulerAngles undoes exactly that
 * order, so the two must change together. Equality and Angle both rest on Dot and drop its sign.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

Quaternion Quaternion::normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    // NaN components, or squares that overflow, fail the finite test and also give identity.
    if (n < 1e-12f || !std::isfinite(n)) return identity();
    return {x / n, y / n, z / n, w / n};
}

// The right operand acts first: (a * b) * v equals a * (b * v).
Quaternion Quaternion::operator*(const Quaternion& o) const {
    Quaternion a = normalized(), b = o.normalized();
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    Quaternion q = normalized();
    // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// The dot product is the cosine of half the angle between the two, so this limit accepts a
// difference of about 0.16 degrees.
bool Quaternion::operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    Quaternion p = a.normalized(), q = b.normalized();
    return p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    Quaternion n = q.normalized();
    // For unit length the conjugate is the inverse, so no division is needed.
    return {-n.x, -n.y, -n.z, n.w};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 a = axis.normalized();
    if (a.sqrMagnitude() == 0) return identity();
    // A quaternion holds half the angle: 180 degrees about y gives sin 90 = 1 in y and about 0 in
    // w.
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(const Vector3& d) {
    // z first, then x, then y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion p = a.normalized(), q = b.normalized();
    float d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (d < 0) {
        q = {-q.x, -q.y, -q.z, -q.w};
        d = -d;
    }
    // Close together, sin(th) nears zero and the division below loses accuracy, so a straight
    // blend is used and brought back to unit length.
    if (d > 0.9995f) {
        Quaternion r{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t, p.w + (q.w - p.w) * t};
        return r.normalized();
    }
    float th = std::acos(d);
    float s0 = std::sin((1 - t) * th) / std::sin(th), s1 = std::sin(t * th) / std::sin(th);
    return {p.x * s0 + q.x * s1, p.y * s0 + q.y * s1, p.z * s0 + q.z * s1, p.w * s0 + q.w * s1};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Rounding can push the product just above 1, where acos would return NaN.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input, so -90 arrives as -90 and becomes 270.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0;  // so a full turn reads 0, not 359.9999
    return r;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Inverse of q = qy * qx * qz (rotation matrix R = Ry Rx Rz).
    float sx = 2.0f * (q.w * q.x - q.y * q.z);
    sx = std::clamp(sx, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x at 90 or -90 degrees, y and z turn about the same line and the formulas below would
    // take atan2 of two values near zero.
    if (std::fabs(sx) > 0.99999f) {
        // Gimbal lock: put all of the remaining turn into y.
        ex = std::copysign(90.0f, sx);
        ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sx) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}
