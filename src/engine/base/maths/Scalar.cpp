/*
 * Scalar helpers for tolerant comparison, wrapping, stepping, damping and conversion to int. The
 * rounding conversions all end in TruncateToInt, which alone handles NaN and range.
 */
#include "engine/base/maths/Scalar.h"

#include "engine/base/maths/Vector.h"

#include <algorithm>

namespace Engine {

bool Approximately(float a, float b) {
    // The second bound lets 0 equal 0, where the first is 0 and the test is strict.
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length) {
    // Rounding down wraps negatives upwards: -90 in 360 gives 270.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; the other way, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vector2 planarVelocity{velocity, 0};
    const Vector2 next = SmoothDamp(Vector2{current, 0}, Vector2{target, 0}, planarVelocity, smoothTime, deltaTime);
    velocity = planarVelocity.x;
    return next.x;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through Clamp unchanged, and casting it is undefined.
    return std::isnan(value) ? 0 : int(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

} // namespace Engine
