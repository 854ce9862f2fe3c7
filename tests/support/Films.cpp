/*
 * Encodes a small two-part film on the first call and keeps the bytes, so that later calls share
 * one encoding.
 */
#include "support/Films.h"

#include "engine/video/FilmEncoder.h"

using namespace Engine;

namespace Testing {

const Bytes& TwoSecondFilm() {
    static const Bytes film = [] {
        const auto picture = [](int index) {
            Bitmap bitmap(66, 34, {0, 0, 255, 255});
            // Rows count from the bottom, so a block from row 17 up is the top half.
            bitmap.SetBlock(0, 17, Bitmap(66, 17, index < 10 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255}));
            return bitmap;
        };
        Samples sound(kSampleRate * kSoundChannels);
        for (int frame = 0; frame < kSampleRate; ++frame)
            sound.insert(sound.end(), kSoundChannels, 0.5f * std::sin(float(frame) * 0.05f));
        return EncodeFilm({20, 10, picture, sound});
    }();
    return film;
}

} // namespace Testing
