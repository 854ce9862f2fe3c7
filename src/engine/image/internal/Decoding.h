#pragma once

#include "engine/image/Codecs.h"

#include <fmt/format.h>

namespace Engine {

/// The bitmap for a decoder to fill. The size comes from the file, so it is checked before memory is asked for.
inline Bitmap BitmapToDecodeInto(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || uint64_t{width} * height > Bitmap::kMaxPixels) {
        throw ImageError(fmt::format("The picture claims a size of {}x{} pixels", width, height));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace Engine
