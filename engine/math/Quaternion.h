#pragma once
// Rotation as a unit quaternion, in the platform's conventions: left-handed space, angles in degrees,
// Euler angles applied about z, then x, then y, and read back in 0..360.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    // Two rotations are equal when their dot product exceeds 1 - kEpsilon.
    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // The rotation b followed by this one (a * b applies b first).
    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Rotates the point v.
    constexpr Vector3 operator*(const Vector3& v) const {
        // v + 2w (q x v) + 2 q x (q x v), with q the vector part.
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    constexpr Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }
    constexpr bool operator==(const Quaternion& b) const { return Dot(*this, b) > 1.0f - kEpsilon; }
    constexpr bool operator!=(const Quaternion& b) const { return !(*this == b); }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // The Euler angles (each in 0..360) that Euler() turns back into this rotation.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }

    // Rotation by angle degrees about axis (need not be unit length); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The angle in degrees (0..360) and unit axis of this rotation; the axis is (1, 0, 0) for identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // The rotation whose forward (+z) is along forward and whose up is as close to upwards as possible.
    // A zero forward gives identity; an upwards along forward gives the shortest turn from +z to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    // Sets this to LookRotation(view, up); a zero view leaves the rotation as it is.
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up);
    // The shortest rotation that turns from into to; identity when either is zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
    // Turns from towards to by at most maxDegreesDelta, landing exactly on to; a negative step turns away
    // from it, no farther than the opposite rotation.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Interpolation along the shorter arc; the clamped forms clamp t to 0..1. Results are unit length.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Angle in degrees (0..180) between two rotations; 0 when they are equal.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& q);
    // q scaled to unit length; identity when q is (near) zero.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ, float newW) { x = newX, y = newY, z = newZ, w = newW; }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
