/*
 * Computes the surface textures and floor finishes, 512 pixels square, from a colour formula in u
 * and v. Patterns with joints go through PieceAt, which tells what piece a point is in. Wood adds
 * grain to that, and the timber textures differ in the counts, joints and tints around it. The
 * floor finishes carry their own colours; the others stay pale for a paint to colour.
 */
#include "Palette.h"

using namespace Engine;

namespace Sample {
namespace {

constexpr int kTextureSize = 512;

/// Where a point lies in a bond of pieces that run along v, each column shifted against the last.
struct Piece {
    float tone;  ///< From 0 to 1, the same all over the piece.
    float joint; ///< 1 in a joint, 0 clear of it.
};

Piece PieceAt(float u, float v, int columns, int rows, float jointPixels, bool evenBond = false) {
    const float x = u * float(columns);
    const int column = int(x);
    const float y = v * float(rows) + (evenBond ? 0.5f * float(column % 2) : Hash(column, 7));
    // Distances are in texture pixels: with 16 columns a piece is 32 wide, and a jointPixels of 1
    // gives a joint that is full up to 0.5 and gone at 1.5.
    const float fromSide = (x - float(column)) * kTextureSize / float(columns);
    const float fromEnd = (y - std::floor(y)) * kTextureSize / float(rows);
    // The shift can push y past the last row. The modulo gives that part the tone of the first
    // piece, so the piece runs on across the texture's edge.
    return {Hash(column, int(y) % rows),
            std::max(Clamp01(jointPixels + 0.5f - fromSide), 0.6f * Clamp01(1.5f - fromEnd))};
}

Rgb Wood(float u, float v, int boards, int lengths, float jointPixels, float jointDepth) {
    const Piece board = PieceAt(u, v, boards, lengths, jointPixels);
    // Adding the tone slides the grain along the board, so that neighbours don't share their
    // streaks.
    const float grain = Clouds(u, v + board.tone, 90, 3);
    const Rgb tone = Lerp(Rgb{0.78f, 0.74f, 0.69f}, Rgb{1, 1, 1}, board.tone);
    return tone * (0.8f + 0.26f * grain) * (1 - jointDepth * board.joint);
}

Rgb Floorboards(float u, float v) {
    return Wood(u, v, 16, 2, 1, 0.35f);
}

} // namespace

Bitmap BoardsTexture() {
    return PaintTexture(kTextureSize, Floorboards);
}

Bitmap CladdingTexture() {
    return PaintTexture(kTextureSize, [](float u, float v) { return Wood(u, v, 16, 1, 3.5f, 0.55f); });
}

Bitmap SlabsTexture() {
    return PaintTexture(kTextureSize, [](float u, float v) {
        // Swapping u and v lays the slabs along u, in 8 courses of 64 pixels with slabs 128 long.
        const Piece slab = PieceAt(v, u, 8, 4, 1.2f, true);
        return kUnitScale * (0.83f + 0.1f * slab.tone + 0.08f * Clouds(u, v, 24, 24)) * (1 - 0.3f * slab.joint);
    });
}

Bitmap GrainTexture() {
    return PaintTexture(kTextureSize, [](float u, float v) {
        const Rgb drifts = Lerp(Rgb{0.8f, 0.86f, 0.84f}, Rgb{1, 1, 0.98f}, Clouds(u, v, 5, 5));
        return drifts * (0.86f + 0.16f * Noise(u, v, 230, 230));
    });
}

Bitmap RipplesTexture() {
    return PaintTexture(kTextureSize, [](float u, float v) {
        // Peaks at 1 where the noise is 0.5 and drops fast: 0.6 gives 0.8 to the 7th, about 0.21.
        // That leaves thin bright lines.
        const auto crest = [](float noise) { return std::pow(1 - std::abs(2 * noise - 1), 7.0f); };
        const float drift = 0.05f * Noise(u, v, 9, 9);
        const float glitter = crest(Noise(u + drift, v, 19, 13)) + crest(Noise(v + drift, u + 0.3f, 17, 23));
        return Lerp(Rgb{0.58f, 0.76f, 0.8f}, kUnitScale, 0.26f * glitter + 0.45f * Clouds(u, v, 4, 4));
    });
}

Bitmap OakFinish() {
    return PaintTexture(kTextureSize, [tint = Hex(0xE0C5A0)](float u, float v) { return Floorboards(u, v) * tint; });
}

Bitmap WalnutFinish() {
    return PaintTexture(kTextureSize,
                        [tint = Hex(0x86593A)](float u, float v) { return Wood(u, v, 24, 4, 1, 0.45f) * tint; });
}

Bitmap TerrazzoFinish() {
    const Rgb cement = Hex(0xE2DFD8), clay = Hex(0xC08F74), slate = Hex(0x7F8886);
    return PaintTexture(kTextureSize, [&](float u, float v) {
        const Rgb withClay = Lerp(cement, clay, InverseLerp(0.8f, 0.86f, Noise(u, v, 83, 83)));
        const Rgb withSlate = Lerp(withClay, slate, InverseLerp(0.82f, 0.88f, Noise(v + 0.3f, u, 127, 127)));
        return withSlate * (1 - 0.25f * PieceAt(u, v, 2, 2, 1, true).joint);
    });
}

} // namespace Sample
