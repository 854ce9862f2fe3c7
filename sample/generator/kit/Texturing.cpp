/*
 * Converts colours between sRGB and linear light, and paints square textures from a function of u
 * and v, with repeatable noise to draw on.
 */
#include "kit/Texturing.h"

#include <cmath>

using namespace Engine;

namespace Sample {

Rgb Hex(uint32_t srgb) {
    // The casts keep the lowest byte: 0xFF8000 gives 255, 128 and 0.
    const Color linear = Color(Color32{uint8_t(srgb >> 16), uint8_t(srgb >> 8), uint8_t(srgb)}).ToLinear();
    return {linear.r, linear.g, linear.b};
}

Color32 ToPixel(Rgb color) {
    return Color(color.x, color.y, color.z).ToGamma().ToColor32();
}

float Hash(int a, int b) {
    uint32_t bits = uint32_t(a) * 0x9E3779B1u + uint32_t(b) * 0x85EBCA77u + 0x27D4EB2Fu;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return float((bits ^ (bits >> 15)) >> 8) / (1 << 24);
}

float Noise(float u, float v, int columns, int rows) {
    const float x = (u - std::floor(u)) * float(columns);
    const float y = (v - std::floor(v)) * float(rows);
    const int column = int(x);
    const int row = int(y);
    // Wrapping the cells makes the noise tile: with 4 columns, the right neighbour of column 3 is
    // column 0. It also covers a tiny negative u, which can round to a full 1 above.
    const auto corner = [&](int right, int up) { return Hash((column + right) % columns, (row + up) % rows); };
    const float across = SmoothStep(0, 1, x - float(column));
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                SmoothStep(0, 1, y - float(row)));
}

float Clouds(float u, float v, int columns, int rows) {
    // The weights add up to 1, which keeps the range of `Noise`. Whole numbers of cells, such as
    // 4, 9 and 20 for 4 columns, let each octave repeat.
    return 0.5f * Noise(u, v, columns, rows) + 0.3f * Noise(u, v, 2 * columns + 1, 2 * rows + 1) +
           0.2f * Noise(u, v, 5 * columns, 5 * rows);
}

Bitmap PaintTexture(int size, const std::function<Rgb(float u, float v)>& colorAt) {
    Bitmap picture(size, size);
    for (int y = 0; y < size; ++y) {
        const std::span<Color32> row = picture.Row(y);
        for (int x = 0; x < size; ++x)
            row[x] = ToPixel(colorAt((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size)));
    }
    return picture;
}

} // namespace Sample
