/*
 * Reads colours from text, writes them as bytes or hex digits, and converts between sRGB and
 * linear light. `Parse` brings digits and names alike to one packed number with red in the top
 * byte and alpha in the lowest, which `FromRgba` takes apart. `ToHex` and `ToColor32` share the
 * clamping and rounding of `ToByte`.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},   {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"maroon", 0x800000}, {"magenta", 0xFF00FF}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080}, {"red", 0xFF0000},     {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00}};

Color FromRgba(std::uint32_t rgba) {
    return Color(
        Color32{std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8), std::uint8_t(rgba)});
}

std::optional<Color> ParseDigits(std::string_view digits) {
    std::string full;
    // Up to four digits are the short form, each standing for a pair: "F80" becomes "FF8800", then
    // "FF8800FF" with the opaque alpha added below.
    for (char digit : digits)
        full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 3 || digits.size() == 6)
        full += "FF";
    std::uint32_t rgba = 0;
    // Other lengths never reach eight digits. `from_chars` stops at the first character that is
    // not hexadecimal, so the end pointer must be checked too.
    if (full.size() != 8 || std::from_chars(full.data(), full.data() + 8, rgba, 16).ptr != full.data() + 8)
        return std::nullopt;
    return FromRgba(rgba);
}

std::uint8_t ToByte(float channel) {
    // Clamping comes first, as a channel of 1.2 would give 306 and not fit a byte.
    return std::uint8_t(RoundToInt(Clamp01(channel) * 255));
}

// The sRGB curve, straight near black and a power above. 0.04045 / 12.92 is about 0.0031308, the
// limit in `Encode`, so the two undo each other.
float Decode(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Encode(float channel) {
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        return ParseDigits(text.substr(1));
    // Setting bit 0x20 lowers an ASCII capital, so "Red" matches; the names in the table must
    // therefore be in lower case.
    for (const auto& [name, rgb] : kNames)
        if (std::ranges::equal(name, text, [](char lower, char any) { return lower == (any | 0x20); }))
            return FromRgba(rgb << 8 | 0xFF);
    return std::nullopt;
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Color::ToLinear() const {
    // Alpha is coverage rather than light, so it passes through unchanged.
    return {Decode(r), Decode(g), Decode(b), a};
}

Color Color::ToGamma() const {
    return {Encode(r), Encode(g), Encode(b), a};
}

} // namespace Engine
