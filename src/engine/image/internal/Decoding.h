#pragma once

#include "engine/image/Codecs.h"

#include <fmt/format.h>

namespace Engine {

/// A size read from a file, checked before anyone asks for memory of that size.
inline ImageSize CheckedSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || uint64_t{width} * height > Bitmap::kMaxPixels) {
        throw ImageError(fmt::format("The picture claims a size of {}x{} pixels", width, height));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

/// The bitmap for a decoder to fill.
inline Bitmap BitmapToDecodeInto(uint32_t width, uint32_t height) {
    const ImageSize size = CheckedSize(width, height);
    return {size.width, size.height};
}

ImageSize ReadPngSize(ByteView file);
ImageSize ReadJpegSize(ByteView file);

} // namespace Engine
