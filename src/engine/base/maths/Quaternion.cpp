/*
 * Builds rotations from angles, axes and directions, combines and blends them, and reads angles
 * back. Products, blends and matrix conversions pass through glm by way of two converters. Euler,
 * FromTo and Look's fallback all rest on AngleAxis, so its half-angle rule fixes the sense of
 * turning. Callers give and get degrees.
 */
#include "engine/base/maths/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include <numbers>

namespace Engine {

namespace {

// Here w goes first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// Rounding noise just below zero must read as 0, not as 359.99997.
float ToTurnDegrees(double radians) {
    const double degrees = radians * 180 / std::numbers::pi;
    if (std::abs(degrees) < 5e-5)
        return 0;
    // A negative angle moves up by a full turn: -90 becomes 270.
    return float(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3{})
        return {};
    // Half the angle in radians: 90 degrees gives pi / 4, so sine and cosine are both about 0.707.
    const double half = degrees * std::numbers::pi / 360;
    const Vector3 part = unit * float(std::sin(half));
    return {part.x, part.y, part.z, float(std::cos(half))};
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    const Vector3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    // Parallel and opposite directions have no cross product. Any perpendicular axis then serves,
    // as the angle is 0 or 180.
    return AngleAxis(Angle(from, to), axis == Vector3{} ? AnyPerpendicular(from) : axis);
}

Quaternion Quaternion::Look(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Cross(up.Normalized(), z).Normalized();
    // Happens when `forward` is zero or runs along `up`, which leaves the roll undecided.
    if (x == Vector3{})
        return FromTo(kForward, z);
    const Vector3 y = Cross(z, x);
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z))).Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // The columns are the turned axes; m[2] is where +Z ends up, and its slope and heading give
    // pitch and yaw.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = ToTurnDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: all of it is given as yaw.
    if (level < 1e-5)
        return {pitch, ToTurnDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToTurnDegrees(std::atan2(m[2].x, m[2].z)), ToTurnDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Quaternion::operator*(Quaternion first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

// Needs a unit quaternion. A quarter turn about +Y takes +Z to +X: `twice * w` adds (1, 0, 0) and
// the last term removes (0, 0, 1).
Vector3 Quaternion::operator*(Vector3 vector) const {
    const Vector3 axis{x, y, z};
    const Vector3 twice = Cross(axis, vector) * 2;
    return vector + twice * w + Cross(axis, twice);
}

float Dot(Quaternion a, Quaternion b) {
    return glm::dot(ToGlm(a), ToGlm(b));
}

bool IsFinite(Quaternion rotation) {
    return std::isfinite(Dot(rotation, rotation));
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = from.Inverse() * to;
    // q and -q are the same rotation, so the absolute w keeps the angle within 0 to 180.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * kRadiansToDegrees;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // A negative dot product flips `to`, which keeps the blend on the shorter way round.
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to)))).Normalized();
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

} // namespace Engine
