#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace Engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 57.29578f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Tests the lower bound first, and so tolerates `low` > `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// For numbers, vectors and colours.
template <class T>
constexpr auto LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

template <class T, class = std::enable_if_t<std::is_class_v<T>>>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// How far an animation has come, from 0 to 1. One without duration is over at once.
constexpr float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return from + (to - from) * t * t * (3 - 2 * t);
}

/// Equal but for rounding errors: within a millionth of the larger.
bool Approximately(float a, float b);

/// Wraps into [0, length]; 0 when there is no length.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);

/// One step of a critically damped spring that reaches `target` in about `smoothTime`, without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Conversions to int saturate, and give 0 for NaN. Halves round to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

} // namespace Engine
