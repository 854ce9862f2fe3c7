/*
 * Computes gradient noise for a point in the plane. The point's lattice cell is found first, then
 * each of the cell's four corners is hashed through a constant table to pick a gradient. The
 * gradients are dotted with the offsets from the corners, and the four results are blended with
 * eased weights and moved into 0 to 1. Nothing is kept between calls.
 */
#include "engine/base/maths/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

/// A fixed shuffle of 0 to 255, written out twice so that a hash of a hash needs no wrapping.
constexpr std::array<std::uint8_t, 512> kPermutation = [] {
    constexpr std::uint8_t shuffle[256] = {
        151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
        8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
        117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
        71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
        55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
        18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
        124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
        28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
        129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
        242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
        181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
        67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
    std::array<std::uint8_t, 512> table{};
    for (int i = 0; i < 512; ++i)
        table[i] = shuffle[i & 255];
    return table;
}();

// The slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
// Fade(0.5) is 0.125 * 4 = 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

/// The dot product of the offset with one of the four diagonal gradients.
float Gradient(int hash, float x, float y) {
    // The two lowest bits choose the signs: a hash of 2 gives x - y.
    return ((hash & 1) ? -x : x) + ((hash & 2) ? -y : y);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

} // namespace

float PerlinNoise(float x, float y) {
    // NaN and infinity lie in no cell, and casting NaN to int below would be undefined.
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // The remainder is taken before the cast, so large coordinates still fit an int. It keeps its
    // sign, hence the added 256: x = -1.5 floors to -2 and gives cell 254.
    const int cellX = int(std::fmod(floorX, 256.f) + 256) & 255;
    const int cellY = int(std::fmod(floorY, 256.f) + 256) & 255;
    const float dx = x - floorX;
    const float dy = y - floorY;
    // The largest index is 255 + 255 + 1 = 511, the table's last entry.
    const auto hash = [&](int i, int j) { return kPermutation[kPermutation[cellX + i] + cellY + j]; };
    const float u = Fade(dx);
    const float v = Fade(dy);
    const float bottom = Lerp(Gradient(hash(0, 0), dx, dy), Gradient(hash(1, 0), dx - 1, dy), u);
    const float top = Lerp(Gradient(hash(0, 1), dx, dy - 1), Gradient(hash(1, 1), dx - 1, dy - 1), u);
    // Each corner's part is at most 1 where all four agree, at a cell's centre: the sum lies within -1..1.
    const float noise = Lerp(bottom, top, v);
    // The clamp takes off what rounding may add beyond the ends.
    return std::fmin(std::fmax((noise + 1) / 2, 0.f), 1.f);
}

} // namespace Engine
