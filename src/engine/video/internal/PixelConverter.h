#pragma once

#include "engine/audio/Ffmpeg.h"
#include "engine/image/Bitmap.h"

struct SwsContext;

namespace Engine {

/// Converts between a codec's frames and bitmaps.
class PixelConverter {
public:
    PixelConverter() = default;
    PixelConverter(const PixelConverter&) = delete;
    ~PixelConverter();

    Bitmap ToBitmap(const AVFrame& frame);
    /// The frame must have its buffers, and the bitmap's size.
    void ToFrame(const Bitmap& picture, AVFrame& frame);

private:
    SwsContext* mContext = nullptr;
};

} // namespace Engine
