/*
 * Holds a picture as one contiguous run of pixels, row after row, and gives access to pixels, rows
 * and rectangles. These go through `CheckedOffset`, which throws before any pixel is touched.
 */
#include "engine/image/Bitmap.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

static_assert(sizeof(Color32) == 4, "Codecs and GL read rows as packed RGBA bytes");

Bitmap::Bitmap(int width, int height, Color32 fill) : mWidth(width), mHeight(height) {
    // Widened before multiplying: 65536 by 65536 would overflow an `int`, but here gives
    // 4294967296, which the limit refuses.
    const long long count = static_cast<long long>(width) * height;
    if (width < 0 || height < 0 || count > kMaxPixels) {
        throw std::invalid_argument(fmt::format("A picture cannot measure {}x{} pixels", width, height));
    }
    mPixels.assign(static_cast<size_t>(count), fill);
}

Color32& Bitmap::At(int x, int y) {
    return mPixels[CheckedOffset(x, y, 1, 1)];
}

const Color32& Bitmap::At(int x, int y) const {
    return mPixels[CheckedOffset(x, y, 1, 1)];
}

std::span<Color32> Bitmap::Row(int y) {
    return Pixels().subspan(CheckedOffset(0, y, mWidth, 1), mWidth);
}

std::span<const Color32> Bitmap::Row(int y) const {
    return Pixels().subspan(CheckedOffset(0, y, mWidth, 1), mWidth);
}

Bitmap Bitmap::Block(int x, int y, int width, int height) const {
    // Checked before `block` is made, so a negative size is reported as out of range, not as an
    // invalid size.
    CheckedOffset(x, y, width, height);
    Bitmap block(width, height);
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(Row(y + row).subspan(x, width), block.Row(row).begin());
    }
    return block;
}

void Bitmap::SetBlock(int x, int y, const Bitmap& block) {
    // The whole block is checked before the first row is copied, so one that overhangs changes
    // nothing.
    CheckedOffset(x, y, block.mWidth, block.mHeight);
    for (int row = 0; row < block.mHeight; ++row) {
        std::ranges::copy(block.Row(row), Row(y + row).begin() + x);
    }
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(mPixels, [](Color32 pixel) { return pixel.a == 255; });
}

size_t Bitmap::CheckedOffset(int x, int y, int width, int height) const {
    // Subtracting avoids the overflow that `x + width` could have. In a picture 10 wide, a block
    // of 3 at x = 8 fails as 3 > 2. An empty block at x = 10 passes.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > mWidth - x || height > mHeight - y) {
        throw std::out_of_range(fmt::format("A block of {}x{} pixels at ({}, {}) leaves a picture of {}x{}", width,
                                            height, x, y, mWidth, mHeight));
    }
    return static_cast<size_t>(y) * mWidth + x;
}

} // namespace Engine
