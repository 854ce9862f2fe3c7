#pragma once

#include "engine/base/Color.h"

#include <span>
#include <vector>

namespace Engine {

/// A picture in memory: 8-bit RGBA with straight alpha, its rows counted upwards from the bottom left corner.
class Bitmap {
public:
    /// The most pixels that a bitmap may hold; a larger size in a file is taken for corruption.
    static constexpr long long kMaxPixels = 1LL << 28;

    Bitmap() = default;
    /// Throws `std::invalid_argument` for a negative or absurd size.
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool IsEmpty() const { return mPixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    /// Pixels, rows and blocks throw `std::out_of_range` when they do not lie wholly inside the picture.
    Color32& At(int x, int y);
    const Color32& At(int x, int y) const;
    std::span<Color32> Row(int y);
    std::span<const Color32> Row(int y) const;
    Bitmap Block(int x, int y, int width, int height) const;
    void SetBlock(int x, int y, const Bitmap& block);

    std::span<Color32> Pixels() { return mPixels; }
    std::span<const Color32> Pixels() const { return mPixels; }

    bool IsOpaque() const;
    bool operator==(const Bitmap&) const = default;

private:
    /// The index of the block's first pixel.
    size_t CheckedOffset(int x, int y, int width, int height) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Color32> mPixels;
};

} // namespace Engine
