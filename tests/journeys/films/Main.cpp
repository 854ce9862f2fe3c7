// Writes the data folder of the films' journey: two films, a gallery of pictures and their thumbnails, all drawn here.
#include "engine/image/Codecs.h"
#include "engine/video/FilmEncoder.h"

#include <cmath>
#include <cstdio>

using namespace Engine;

namespace {

// Blends byte by byte and makes the result opaque; 100 towards 200 at 0.25 gives 125. The fraction
// is not clamped, so callers must keep it within 0 to 1: beyond that the sum can leave the range
// of a byte and the cast would wrap it.
Color32 Mix(Color32 a, Color32 b, float t) {
    const auto mix = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
}

/// A landscape at dusk or by day: a sky, hills, and a sun whose place is a fraction of the width.
Bitmap Landscape(int width, int height, Color32 top, Color32 horizon, Color32 hills, float sun) {
    Bitmap picture(width, height);
    // Places and sizes are fractions of the picture, so the same arguments give the same scene at
    // any size of the same shape.
    const float sunX = sun * float(width);
    const float sunY = 0.35f * float(height);
    const float sunRadius = 0.07f * float(height);
    for (int y = 0; y < height; ++y) {
        // Bitmaps count rows from the bottom.
        const float down = 1 - float(y) / float(height);
        for (int x = 0; x < width; ++x) {
            const float across = float(x) / float(width);
            // Like down, the ridge is measured from the top, so a greater value lies lower. The
            // two waves keep it between 0.53 and 0.71, which leaves 1 - ridge well above zero for
            // the division below.
            const float ridge = 0.62f + 0.06f * std::sin(across * 9 + 1) + 0.03f * std::sin(across * 23);
            // The sky reaches the horizon colour at 0.62, the ridge's mean height, and the minimum
            // holds it there where the ridge dips lower.
            Color32 colour = Mix(top, horizon, std::min(1.0f, down / 0.62f));
            if (std::hypot(float(x) - sunX, down * float(height) - sunY) < sunRadius)
                colour = {255, 236, 180, 255};
            // Hills are painted after the sun, so they hide the part of it that sinks behind the
            // ridge. They darken from the ridge down to the bottom edge.
            if (down > ridge)
                colour = Mix(hills, {20, 24, 28, 255}, (down - ridge) / (1 - ridge));
            picture.At(x, y) = colour;
        }
    }
    return picture;
}

/// All around, from the inside: the ridge and the sun go round once across the width, so that the seam does not show.
Bitmap Panorama(int width, int height, float sun) {
    constexpr float kTurn = 6.28318f;
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        const float down = 1 - float(y) / float(height);
        for (int x = 0; x < width; ++x) {
            const float around = float(x) / float(width);
            // Three and eleven are whole numbers of waves per turn, so the ridge has the same
            // height at both edges. A fraction here would put a step at the seam.
            const float ridge =
                0.52f + 0.03f * std::sin(around * kTurn * 3) + 0.015f * std::sin(around * kTurn * 11 + 2);
            // The remainder takes the shorter way round: with the sun at 0.05, a column at 0.95 is
            // 0.1 away and not 0.9. A sun near one edge thus continues at the other.
            const float sunAngle = std::abs(std::remainder(around - sun, 1.0f));
            Color32 colour = Mix({40, 90, 190, 255}, {214, 228, 240, 255}, std::min(1.0f, down / 0.52f));
            if (std::hypot(sunAngle * float(width), (down - 0.32f) * float(height)) < 0.04f * float(height))
                colour = {255, 236, 180, 255};
            if (down > ridge)
                colour = Mix({70, 120, 66, 255}, {28, 40, 30, 255}, (down - ridge) / (1 - ridge));
            picture.At(x, y) = colour;
        }
    }
    return picture;
}

/// A plan of a garden: lawn, paths and a pavilion.
Bitmap Plan() {
    Bitmap plan(240, 160, {228, 232, 222, 255});
    // Later blocks cover earlier ones, so the lawn has to come first, then the two crossing paths,
    // then the pavilion.
    plan.SetBlock(16, 16, Bitmap(208, 128, {150, 190, 130, 255}));
    plan.SetBlock(16, 72, Bitmap(208, 16, {214, 200, 170, 255}));
    plan.SetBlock(112, 16, Bitmap(16, 128, {214, 200, 170, 255}));
    plan.SetBlock(150, 96, Bitmap(56, 36, {90, 96, 110, 255}));
    return plan;
}

struct View {
    const char* name;
    Color32 top, horizon, hills;
};

// The names become file names. The order matters too: main takes the second and third views for
// the films, and the index sets the sun's place in the pictures.
constexpr View kViews[] = {
    {"Morning", {96, 150, 220, 255}, {232, 214, 190, 255}, {72, 112, 70, 255}},
    {"Noon", {40, 110, 210, 255}, {170, 205, 240, 255}, {86, 130, 64, 255}},
    {"Evening", {40, 44, 96, 255}, {236, 140, 90, 255}, {58, 60, 80, 255}},
    {"Night", {8, 12, 30, 255}, {40, 52, 96, 255}, {22, 28, 40, 255}},
    {"Garden", {120, 170, 220, 255}, {220, 236, 220, 255}, {60, 130, 80, 255}},
    {"Terrace", {70, 120, 200, 255}, {250, 220, 170, 255}, {130, 100, 80, 255}},
};

void Save(const std::string& path, const Bytes& bytes) {
    Files::MakeFolders(Paths::Parent(path));
    Files::Write(path, bytes);
}

// Draws each frame on request through a callback and builds the whole sound beforehand, with as
// many seconds of samples as of frames.
Bytes Film(const View& scene, int seconds) {
    constexpr int kRate = 24;
    Samples sound;
    for (int i = 0; i < seconds * kSampleRate; ++i) {
        const float t = float(i) / float(kSampleRate);
        // A 220 Hz tone under a slow swell between silence and full strength, with peaks of at
        // most 0.15.
        const float sample = 0.15f * std::sin(t * 2 * 3.14159f * 220) * (0.5f + 0.5f * std::sin(t * 2));
        // One equal sample per channel, side by side, so the channels are interleaved and sound
        // alike.
        sound.insert(sound.end(), kSoundChannels, sample);
    }
    // The sun crosses from 0.1 to just short of 0.9 of the width. In a film of 6 seconds, which
    // has 144 frames, frame 72 puts it at 0.5.
    const auto picture = [&](int index) {
        return Landscape(640, 360, scene.top, scene.horizon, scene.hills,
                         0.1f + 0.8f * float(index) / float(seconds * kRate));
    };
    return EncodeFilm({seconds * kRate, kRate, picture, sound});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: journey-films DATA_FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 0; i < std::ssize(kViews); ++i) {
        const View& scene = kViews[i];
        // Six views put the sun at 0.2, 0.32 and so on up to 0.8, so it stays inside the picture.
        const float sun = 0.2f + 0.12f * float(i);
        Save(fmt::format("{}/Pictures/HD/{}.jpg", folder, scene.name),
             EncodeJpeg(Landscape(1280, 800, scene.top, scene.horizon, scene.hills, sun)));
        Save(fmt::format("{}/Pictures/LD/{}.jpg", folder, scene.name),
             EncodeJpeg(Landscape(320, 200, scene.top, scene.horizon, scene.hills, sun)));
    }
    // The thumbnail has the shape of the film and its sun at 0.1, so it shows the same scene as
    // the first frame.
    for (const auto& [name, scene] : {std::pair{"Day_walk", kViews[1]}, {"Sunset", kViews[2]}}) {
        Save(fmt::format("{}/Films/HD/{}.mp4", folder, name), Film(scene, 6));
        Save(fmt::format("{}/Films/LD/{}.jpg", folder, name),
             EncodeJpeg(Landscape(320, 180, scene.top, scene.horizon, scene.hills, 0.1f)));
    }
    // Sixty-four equal bytes are no film, and this one gets no thumbnail in the LD folder.
    Save(folder + "/Films/HD/Broken.mp4", Bytes(64, 7));

    // Eight seconds at 24 pictures a second. The sun goes half way round meanwhile, from 0.25 to
    // just short of 0.75.
    constexpr int kPanoramaPictures = 8 * 24;
    const auto panorama = [](int index) {
        return Panorama(1024, 512, 0.25f + 0.5f * float(index) / kPanoramaPictures);
    };
    // The empty last field leaves this film without sound.
    Save(folder + "/Films360/HD/Garden/Garden.mp4", EncodeFilm({kPanoramaPictures, 24, panorama, {}}));
    Save(folder + "/Films360/HD/Garden/Minimap.png", EncodePng(Plan()));
    const std::string info = R"({ "name": { "entries": [{ "language": "en", "text": "The garden, all around" },
        { "language": "fr", "text": "Le jardin, tout autour" }] }, "layer": "Films/GROUND_FLOOR",
        "startOffset": { "x": -5, "y": 0, "z": 0 }, "useGyro": false, "limitYAxis": true, "yAxisMin": -60, "yAxisMax": 60,
        "focalMin": 40, "focalMax": 90, "focalDefault": 75 })";
    // Written without making the folder, so it has to follow the Save calls above, which made it.
    Files::Write(folder + "/Films360/HD/Garden/info.json", info);
    // The sun stands where the first picture of the film has it, though the thumbnail is 16:9 and
    // the film 2:1.
    Save(folder + "/Films360/LD/Garden.jpg", EncodeJpeg(Panorama(448, 252, 0.25f)));
    return 0;
}
