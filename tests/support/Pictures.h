#pragma once

#include "engine/base/Json.h"
#include "engine/image/Codecs.h"

#include <gmock/gmock.h>

namespace Testing {

/// Matches a pixel whose channels are each within `tolerance` of those of a colour given as text.
MATCHER_P2(LooksLike, text, tolerance, "") {
    const Engine::Color32 wanted = Engine::Color::Parse(text).value().ToColor32();
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= tolerance;
}

inline auto LooksLike(const char* text) {
    return LooksLike(text, 3);
}

/// Red at the top left, green at the top right, blue at the bottom left and white at the bottom right.
Engine::Bitmap Quarters(int side = 64);

/// Checks that a picture shows `Quarters`, upright and not mirrored.
void ExpectQuarters(const Engine::Bitmap& picture);

/// The share, from 0 to 1, of the pixels of two pictures of one size that differ by more than `tolerance` in any of
/// red, green and blue.
float ShareApart(const Engine::Bitmap& first, const Engine::Bitmap& second, int tolerance);

/// A GLB file of a glTF document and its one buffer.
Engine::Bytes Glb(const Engine::Json& document, Engine::ByteView buffer);

} // namespace Testing
