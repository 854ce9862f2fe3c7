/*
 * Implements the vector operations that are not inline. Most Vector2 versions that need more than
 * simple arithmetic lift their arguments into the plane z = 0, call the Vector3 version and drop z
 * again, so a change to the latter reaches both. Directional work relies on Normalized returning
 * exactly zero for a negligible vector, which callers test for.
 */
#include "engine/base/maths/Vector.h"

#include "engine/base/maths/Quaternion.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr float kNegligibleLength = 1e-5f;
}

Vector2 Vector2::Normalized() const {
    return Vector3(*this).Normalized().XY();
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    // Without the threshold a zero vector would divide by zero and spread NaN.
    return length > kNegligibleLength ? *this / length : Vector3{};
}

float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

Vector2 Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector2 Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Abs(Vector3 vector) {
    return Max(vector, -vector);
}

bool IsFinite(Vector2 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

bool IsFinite(Vector3 vector) {
    return IsFinite(vector.XY()) && std::isfinite(vector.z);
}

bool Approximately(Vector2 a, Vector2 b) {
    return Distance(a, b) < kNegligibleLength;
}

bool Approximately(Vector3 a, Vector3 b) {
    return Distance(a, b) < kNegligibleLength;
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(Vector3(from), Vector3(to));
}

float Angle(Vector3 from, Vector3 to) {
    if (from.Length() * to.Length() < 1e-15f)
        return 0;
    // The arc tangent needs no unit vectors and stays accurate near 0 and 180, where an arc cosine
    // does not. The minimum stops rounding from passing 180.
    return std::min(std::atan2(Cross(from, to).Length(), Dot(from, to)) * kRadiansToDegrees, 180.f);
}

float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Sign(Cross(from, to));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Sign gives 1 for zero, so exactly opposite vectors come out as positive 180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 vector, Vector3 onto) {
    const float squaredLength = onto.SquaredLength();
    // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) is 6 /
    // 4 of it, (3, 0, 0).
    return squaredLength > 0 ? onto * (Dot(vector, onto) / squaredLength) : Vector3{};
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector2 ClampLength(Vector2 vector, float maxLength) {
    return ClampLength(Vector3(vector), maxLength).XY();
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    return vector.Length() > maxLength ? vector.Normalized() * maxLength : vector;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    // Returning `target` itself within the last step prevents overshoot and ends the motion
    // exactly.
    return Distance(current, target) <= maxStep ? target : current + (target - current).Normalized() * maxStep;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    const Vector3 unit = direction.Normalized();
    // Up is no use for a direction close to vertical, as its projection would nearly vanish; right
    // replaces it there. A zero direction yields up.
    return ProjectOnPlane(std::abs(unit.y) < 0.9f ? kUp : kRight, unit).Normalized();
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    t = Clamp01(t);
    // The ends are returned untouched, free of rounding.
    if (t == 0 || t == 1)
        return t == 0 ? from : to;
    const Vector3 start = from.Normalized();
    const Vector3 end = to.Normalized();
    // A zero vector has no direction to turn from or to, so the blend runs straight.
    if (start == Vector3{} || end == Vector3{})
        return Lerp(from, to, t);
    // Turns `start` part of the way, then sets the length: (1, 0, 0) to (0, 3, 0) at 0.5 points at
    // 45 degrees with length 2.
    return Slerp(Quaternion{}, Quaternion::FromTo(start, end), t) * start * Lerp(from.Length(), to.Length(), t);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    Vector3 spatialVelocity(velocity);
    const Vector3 next = SmoothDamp(Vector3(current), Vector3(target), spatialVelocity, smoothTime, deltaTime);
    velocity = spatialVelocity.XY();
    return next.XY();
}

// Solves the spring exactly for the step instead of adding up small ones. From 0 to 10 at rest,
// with a smooth time of 1 and a step of 0.5, the frequency is 2, the decay 0.368 and the next
// offset -20 * 0.368, giving about 2.64.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    // The lower limit avoids a division by zero.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const Vector3 offset = current - target;
    const Vector3 drift = (velocity + offset * frequency) * deltaTime;
    const Vector3 nextOffset = (offset + drift) * decay;
    // A negative product means that the step crossed to the far side of the target; it stops there
    // at rest.
    if (Dot(offset, nextOffset) < 0) {
        velocity = {};
        return target;
    }
    // Must use the incoming velocity, as `drift` was worked out from it.
    velocity = (velocity - drift * frequency) * decay;
    return target + nextOffset;
}

} // namespace Engine
