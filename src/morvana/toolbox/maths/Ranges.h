#pragma once

#include "engine/reflect/Type.h"

namespace Morvana {

/// A closed interval. Nothing keeps `min` below `max`.
template <class T>
struct RangeTemplate {
    T min{};
    T max{};

    constexpr RangeTemplate() = default;
    constexpr RangeTemplate(T lowest, T highest) : min(lowest), max(highest) {}

    constexpr bool InRange(T value) const { return value >= min && value <= max; }
    constexpr T Clamp(T value) const { return Engine::Clamp(value, min, max); }
    bool operator==(const RangeTemplate&) const = default;

    static void Describe(Engine::Type<RangeTemplate>& type) {
        type.Setting("min", &RangeTemplate::min).Setting("max", &RangeTemplate::max);
    }
};

struct RangeFloat : RangeTemplate<float> {
    using RangeTemplate::RangeTemplate;

    constexpr float Range() const { return max - min; }

    /// For angles, which are first brought one turn nearer to zero if they lie beyond half a turn.
    bool InRange180(float angle) const;
    float Clamp180(float angle) const;

    /// `min` when the range has no width.
    float Repeat(float value) const { return min + Engine::Repeat(value - min, Range()); }
    float Lerp(float t) const { return Engine::Lerp(min, max, t); }
    float InverseLerp(float value) const { return Engine::InverseLerp(min, max, value); }
    /// `Lerp` that eases in and out.
    float Slerp(float t) const { return Engine::SmoothStep(min, max, t); }
    float Map(float value, const RangeFloat& newRange) const { return newRange.Lerp(InverseLerp(value)); }

    /// Into (-360, 360), keeping the sign.
    static float ClampAngle360(float angle);
    /// Into [0, 360).
    static float ClampAnglePositive360(float angle);
    /// Into [-180, 180].
    static float ClampAngle180(float angle);
};

struct RangeInt : RangeTemplate<int> {
    using RangeTemplate::RangeTemplate;

    constexpr int Range() const { return int(unsigned(max) - unsigned(min)); }
    /// Never gives `max`, unless the range has no width.
    int Repeat(int value) const;
};

} // namespace Morvana
