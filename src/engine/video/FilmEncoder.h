#pragma once

#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/image/Bitmap.h"

#include <functional>

namespace Engine {

/// What a film is made from.
struct FilmSource {
    int pictureCount = 0;
    int picturesPerSecond = 24;
    /// Asked once for each index, in order. All pictures have the same size, of even sides.
    std::function<Bitmap(int index)> picture;
    /// May be empty.
    Samples sound;
};

/// The bytes of an MP4 file with H.264 pictures and AAC sound. Throws when encoding fails.
Bytes EncodeFilm(const FilmSource& source);

} // namespace Engine
