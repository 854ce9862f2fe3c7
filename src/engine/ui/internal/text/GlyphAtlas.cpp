/*
 * Packs glyph images into one square texture and adds a textured quad to the mesh for each glyph.
 * AddGlyph picks a size and an offset within the pixel, Find looks that variant up or draws it,
 * and Store gives it room on a shelf, a horizontal strip filled from the left. New pixels wait in
 * `mChanges` until TakeChanges hands them over. When no shelf has room, everything is dropped and
 * packing starts again.
 */
#include "engine/ui/internal/text/GlyphAtlas.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// A block of full coverage at the origin. Vertices with the default texture coordinates land on
// it, so plain shapes can be drawn with the atlas bound.
constexpr int kSolidSide = 4;
constexpr int kGap = 1;
// Heights are rounded up to this step, so glyphs of similar height share shelves: 13 becomes 16.
constexpr int kShelfStep = 8;
/// Larger glyphs are drawn at this size and stretched.
constexpr float kMaxPixelsPerEm = 256;
/// Small text is drawn at several offsets within a pixel; without that its letters are spaced unevenly.
constexpr int kPhases = 4;
constexpr float kMaxPhasedPixelsPerEm = 40;

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    static PerRun<GlyphAtlas> atlas;
    return *atlas;
}

GlyphAtlas::GlyphAtlas() {
    StartAfresh();
}

void GlyphAtlas::AddGlyph(UiMesh& mesh, const Typeface& typeface, uint32_t glyph, float size, Vector2 origin,
                          Vector2 pen, Color32 color) {
    const float wanted = size / mesh.pixelSize;
    // Written this way round so that NaN is turned away too.
    if (!(wanted >= 1) || !std::isfinite(pen.x))
        return;
    const float phases = wanted <= kMaxPhasedPixelsPerEm ? kPhases : 1;
    // Rounds to the nearest phase: 10.3 pixels become 10.25, giving column 10 and phase 1. Large
    // text rounds to whole pixels and has phase 0.
    const float penPixels = std::round(pen.x / mesh.pixelSize * phases) / phases;
    const float column = std::floor(penPixels);
    // Sizes are kept in quarter pixels, so 16.1 and 16 share one entry.
    const int quarters = static_cast<int>(std::lround(std::min(wanted, kMaxPixelsPerEm) * 4));
    const Entry& entry = Find({glyph, quarters, static_cast<int>((penPixels - column) * kPhases), typeface});
    if (entry.box.width == 0)
        return;

    // Makes up for the size limit: a glyph wanted at 512 is drawn at 256 and each of its pixels
    // covers two.
    const float unit = mesh.pixelSize * std::max(1.0f, wanted / kMaxPixelsPerEm);
    // The offset within the pixel is already drawn into the image, so the quad itself sits on
    // whole pixels.
    const Vector2 at = origin + Vector2{column * mesh.pixelSize, mesh.Snap(pen.y)};
    mesh.hasGlyphs = true;
    mesh.AddRect(Rect::FromCorners(at + entry.box.Min() * unit, at + entry.box.Max() * unit), color, entry.uv);
}

GlyphAtlas::Changes GlyphAtlas::TakeChanges() {
    return std::exchange(mChanges, {});
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    if (const auto known = mEntries.find(key); known != mEntries.end())
        return known->second;
    const Typeface& typeface = key.typeface;
    // Held by value and inserted only afterwards, because Store may clear `mEntries`. Blank glyphs
    // are remembered too, and are not drawn again.
    const Entry entry =
        Store(typeface.face->Draw(key.glyph, static_cast<float>(key.quarterPixelsPerEm) / 4,
                                  static_cast<float>(key.phase) / kPhases, typeface.embolden, typeface.slant));
    return mEntries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphImage& image) {
    // A glyph without pixels, such as a space, yields a box of width 0, which AddGlyph skips.
    if (image.coverage.empty())
        return {};
    // The quad takes in the empty gap around the glyph, so that its edge stays soft when it is turned or scaled.
    const int width = image.width + 2 * kGap;
    const int height = image.height + 2 * kGap;
    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) {
        StartAfresh();
        shelf = ShelfFor(width, height);
    }
    const int x = std::exchange(shelf->used, shelf->used + width);
    // With its gap, which an older glyph may have left written.
    Piece& piece = mChanges.pieces.emplace_back(Piece{x, shelf->y, width, height, {}});
    // Filled with zeros, which leaves the gap blank around the copied rows.
    piece.coverage.resize(size_t(width) * height);
    for (ptrdiff_t row = 0; row < image.height; ++row)
        std::copy_n(image.coverage.begin() + row * image.width, image.width,
                    piece.coverage.begin() + (kGap + row) * width + kGap);

    const auto rect = [&](int left, int bottom, float scale) {
        return Rect{static_cast<float>(left) * scale, static_cast<float>(bottom) * scale,
                    static_cast<float>(width) * scale, static_cast<float>(height) * scale};
    };
    // Box and texture coordinates both include the gap and so match: a 10 by 12 glyph takes 12 by
    // 14 in each.
    return {rect(image.left - kGap, image.bottom - kGap, 1), rect(x, shelf->y, 1.0f / kSide)};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : mShelves)
        if (shelf.height == shelfHeight && shelf.used + width <= kSide)
            return &shelf;
    // New shelves go on top of the last one, so `mShelves` must not be empty; StartAfresh sees to
    // that.
    const int top = mShelves.back().y + mShelves.back().height;
    return top + shelfHeight <= kSide ? &mShelves.emplace_back(Shelf{top, shelfHeight, 0}) : nullptr;
}

void GlyphAtlas::StartAfresh() {
    // Also drops pieces not yet taken, whose places are about to be given out again.
    mChanges = {true, {}};
    mChanges.pieces.push_back({0, 0, kSolidSide, kSolidSide, std::vector<uint8_t>(kSolidSide * kSolidSide, 255)});
    // The first shelf counts its first 8 columns as used, which keeps glyphs off the solid block.
    mShelves = {{0, kShelfStep, kShelfStep}};
    mEntries.clear();
    // Texture coordinates given out earlier no longer point at their glyphs; the new number marks
    // that.
    ++mGeneration;
}

} // namespace Engine
