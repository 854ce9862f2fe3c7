#pragma once

#include "engine/base/maths/Vector.h"

namespace Engine {

/// A rotation; by default none. In `a * b`, `b` acts first.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Applies roll (Z), then pitch (X; positive looks down), then yaw (Y; positive turns +Z towards +X).
    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The shortest turn from one direction to another.
    static Quaternion FromTo(Vector3 from, Vector3 to);
    /// Points +Z along `forward` with +Y as near to `up` as can be; no rotation for a zero `forward`.
    static Quaternion Look(Vector3 forward, Vector3 up = kUp);

    /// Each in [0, 360), the pitch within a quarter turn of level.
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    Quaternion operator*(Quaternion first) const;
    Quaternion& operator*=(Quaternion first) { return *this = *this * first; }
    Vector3 operator*(Vector3 vector) const;
    bool operator==(const Quaternion&) const = default;
};

float Dot(Quaternion a, Quaternion b);
bool IsFinite(Quaternion rotation);
float Angle(Quaternion from, Quaternion to);

// Blends go the shortest way and clamp `t`.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

} // namespace Engine
