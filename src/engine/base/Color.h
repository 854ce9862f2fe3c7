#pragma once

#include "engine/base/maths/Scalar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A colour of eight bits a channel, as pixels and vertices hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

/// An sRGB colour with straight alpha, channels from 0 to 1; by default transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Color32 c) : Color(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f) {}

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name.
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA", in upper case.
    std::string ToHex() const;
    Color32 ToColor32() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color ToLinear() const;
    Color ToGamma() const;

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kMagenta{1, 0, 1};
} // namespace Colors

} // namespace Engine
