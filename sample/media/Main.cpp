// Makes the residence's media from the residence itself. `script` writes the player's script that photographs it:
// cube faces, 360 pictures, gallery pictures and the frames of two films. `make` then turns those into what the
// media screen shows: films, thumbnails, minimaps, the panoramas' records and a brochure.
#include "Brochure.h"
#include "Places.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/image/Codecs.h"
#include "engine/image/Resize.h"
#include "engine/video/FilmEncoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

using namespace Engine;
using namespace Media;

namespace {

// The script names its outputs by this relative path, while the folders are created below the
// share, so the two meet only if the player resolves relative paths against the share.
constexpr const char* kData = "content/StreamingAssets/Residence";
constexpr const char* kFrames = "media-frames";
constexpr const char* kFaces[] = {"front", "right", "back", "left", "top", "bottom"};
// Pitch and yaw for the face at the same index of `kFaces`, so both arrays must keep one order.
// Positive pitch looks down, which is why "top" has -90 and "bottom" 90.
constexpr Vector2 kFaceLooks[] = {{0, 0}, {0, 90}, {0, 180}, {0, 270}, {-90, 0}, {90, 0}};
constexpr int kSphereWidth = 2048;
constexpr int kRoundWidth = 1024;

std::string Vector(Vector3 v) {
    return fmt::format("[{}, {}, {}]", v.x, v.y, v.z);
}

/// The lines that put the camera at a place, looking as it says, by day or at dusk.
void Stand(std::FILE* script, const Place& place, Vector2 look, bool atDusk) {
    // Both objects are set each time, one on and the other off, so a stand never depends on the
    // light that the previous one left.
    fmt::print(script, "set /Day Object.active {}\nset /Dusk Object.active {}\n", !atDusk, atDusk);
    fmt::print(script, "set /Camera Object.position {}\nset /Camera Object.rotation [{}, {}, 0]\n",
               Vector(place.position), look.x, look.y);
}

// Both commands build folder names with this suffix, so `make` finds the pictures where the script
// had them saved.
const char* Variant(bool atDusk) {
    return atDusk ? "night" : "day";
}

// Creates the output folders first, then writes the commands in the order in which they are to
// run. Window size, field of view and capture resolution carry over from one command to the next,
// so moving a section means checking which settings it inherits.
void WriteScript(const std::string& share) {
    for (const Place& place : Cubes())
        for (const bool atDusk : {false, true})
            Files::MakeFolders(fmt::format("{}/{}/Panoramas/HD/{}.{}", share, kData, place.name, Variant(atDusk)));
    for (const Place& place : Spheres())
        for (const bool atDusk : {false, true})
            Files::MakeFolders(fmt::format("{}/{}/Spheres/HD/{}.{}", share, kData, place.name, Variant(atDusk)));
    for (const char* folder : {"Pictures/HD", "Pictures/LD", "Panoramas/LD", "Spheres/LD", "Films/HD", "Films/LD",
                               "Films360/HD/Forecourt", "Films360/LD", "Documents/HD", "Documents/LD"})
        Files::MakeFolders(fmt::format("{}/{}/{}", share, kData, folder));
    Files::MakeFolders(fmt::format("{}/{}/film", share, kFrames));
    Files::MakeFolders(fmt::format("{}/{}/round", share, kFrames));

    const std::string path = share + "/sample/media.script";
    std::FILE* script = std::fopen(path.c_str(), "w");
    if (!script)
        throw FileError("Cannot write " + path);
    fmt::print(script, "# Made by sample-media: photographs the residence for its media screen.\n");

    // Six square pictures of 90 degrees cover the whole sphere and meet exactly at their edges;
    // another shape or angle would leave gaps or overlaps.
    fmt::print(script, "resize 512x512\nset /Camera Camera.fieldOfView 90\n");
    for (const Place& place : Cubes())
        for (const bool atDusk : {false, true})
            for (size_t face = 0; face < 6; ++face) {
                // The place's own look is not used here: the front face has yaw 0 for every cube,
                // so yaws in a cube panorama's record count from north.
                Stand(script, place, kFaceLooks[face], atDusk);
                fmt::print(script, "screenshot {}/Panoramas/HD/{}.{}/Cube360_{}.jpg\n", kData, place.name,
                           Variant(atDusk), kFaces[face]);
            }

    // Doubled braces are fmt's way to print single ones: the line ends in [{ "size": 2048 }].
    fmt::print(script, "set /Camera CaptureCamera360Equirectangular.resolutions [{{ \"size\": {} }}]\n", kSphereWidth);
    // One file name serves all the spheres, since the folder given in each call tells them apart;
    // `make` reads Equirectangular.jpg back from those folders.
    fmt::print(script, "set /Camera CaptureCamera360Equirectangular.filename \"Equirectangular\"\n");
    for (const Place& place : Spheres())
        for (const bool atDusk : {false, true}) {
            Stand(script, place, place.look, atDusk);
            fmt::print(script, "call /Camera CaptureCamera360Equirectangular.CaptureNow \"{}/Spheres/HD/{}.{}\"\n",
                       kData, place.name, Variant(atDusk));
        }

    fmt::print(script, "resize 1280x800\n");
    for (const Place& place : Pictures()) {
        Stand(script, place, place.look, place.atDusk);
        // Set for each picture, because the cube faces left the camera at 90 degrees and the
        // gallery's angles differ.
        fmt::print(script, "set /Camera Camera.fieldOfView {}\nscreenshot {}/Pictures/HD/{}.jpg\n", place.fieldOfView,
                   kData, place.name);
    }

    fmt::print(script, "resize 640x360\n");
    for (int picture = 0; picture < kFilmPictures; ++picture) {
        const Place place = FilmPlace(picture);
        Stand(script, place, place.look, false);
        // Three digits make the order of the names as text the same as their order in time, 000 to
        // 071, which the sort in `Film` relies on.
        fmt::print(script, "set /Camera Camera.fieldOfView {}\nscreenshot {}/film/{:03}.jpg\n", place.fieldOfView,
                   kFrames, picture);
    }

    fmt::print(script, "resize 256x256\n");
    fmt::print(script, "set /Camera CaptureCamera360Equirectangular.resolutions [{{ \"size\": {} }}]\n", kRoundWidth);
    for (int picture = 0; picture < kRoundPictures; ++picture) {
        const Place place = RoundPlace(picture);
        Stand(script, place, place.look, false);
        // Replaces the fixed name used for the spheres. It has to come before the call, or a frame
        // would be saved under the name of the one before it.
        fmt::print(script, "set /Camera CaptureCamera360Equirectangular.filename \"{:03}\"\n", picture);
        fmt::print(script, "call /Camera CaptureCamera360Equirectangular.CaptureNow \"{}/round\"\n", kFrames);
    }
    std::fclose(script);
}

Bitmap Read(const std::string& path) {
    return DecodeImage(Files::Read(path));
}

/// The middle of a picture with the proportions of `width` by `height`, reduced to that size.
Bitmap Thumbnail(const Bitmap& picture, int width, int height) {
    // The smaller ratio gives the largest block of the wanted proportions that still fits. A 512 ×
    // 512 face for 320 × 200 has ratios 1.6 and 2.56, so the block is 512 × 320, taken 96 rows in.
    const float scale = std::min(float(picture.Width()) / float(width), float(picture.Height()) / float(height));
    const int w = int(float(width) * scale), h = int(float(height) * scale);
    return ResizeBox(picture.Block((picture.Width() - w) / 2, (picture.Height() - h) / 2, w, h), width, height);
}

/// The floor's plan with a dot where the place is.
Bitmap Minimap(const std::string& share, const Place& place) {
    Bitmap map = ResizeBox(Read(fmt::format("{}/sample/residence/plans/plan-{}.png", share, place.floor)), 320, 240);
    // Both fractions run from 0 to 1 across the plan's extent in metres. The hall at x = 0, z =
    // -4.5 gives u = 32 / 64 = 0.5 and down = 26.5 / 48 = 0.552.
    const float u = (place.position.x - kPlanWest) / (kPlanEast - kPlanWest);
    const float down = (kPlanNorth - place.position.z) / (kPlanNorth - kPlanSouth);
    // Rows are counted from the plan's south edge, hence 1 - down: the hall lands at column 160,
    // row 107 of the 320 × 240 map.
    const int cx = int(u * float(map.Width())), cy = int((1 - down) * float(map.Height()));
    for (int y = -9; y <= 9; ++y)
        for (int x = -9; x <= 9; ++x) {
            // Squared distances avoid a root: up to 81 is a disc of radius 9, of which up to 42,
            // about 6.5 pixels, is coloured and the rest a white rim. Pixels beyond the map are
            // skipped, so a place near its edge gets a clipped dot.
            const int distance = x * x + y * y;
            if (distance <= 81 && map.Contains(cx + x, cy + y))
                map.At(cx + x, cy + y) = distance <= 42 ? Color32{214, 92, 52, 255} : Color32{255, 255, 255, 255};
        }
    return map;
}

struct Name {
    const char* en;
    const char* fr;
};

// Any name not listed falls through to the forecourt's, which is how the 360 film gets its title.
// A new cube or sphere needs its own case here.
Name NameOf(std::string_view place) {
    if (place == "Hall")
        return {"Entrance hall", "Hall d’entrée"};
    if (place == "Living_room")
        return {"Show flat, living room", "Appartement témoin, séjour"};
    if (place == "Garden")
        return {"The garden", "Le jardin"};
    if (place == "Roof")
        return {"Roof garden", "Jardin sur le toit"};
    return {"The forecourt, all around", "Le parvis, tout autour"};
}

/// The marker that leads from one place to the panorama of another, pointing at it. A sphere's yaw counts from the
/// heading at which it was taken.
std::string PointTo(const Place& from, const Place& to, const std::string& link, float heading = 0) {
    const Vector3 d = to.position - from.position;
    // With x before z, the angle runs from north towards east. Adding 720 keeps the sum positive,
    // because `fmod` keeps the sign of its argument. From the hall to the living room d is (12.6,
    // 3.2, 0.9), so the yaw is 85.9.
    const float yaw = std::fmod(std::atan2(d.x, d.z) * kRadiansToDegrees - heading + 720, 360.f);
    // Negated because positive pitch looks down, then lowered by 12 degrees: the living room lies
    // 14.2 degrees above the hall's camera, so its marker sits at -2.2. The clamp matches the
    // range of -60 to 60 that `Record` writes for limited panoramas.
    const float pitch = std::clamp(-std::atan2(d.y, std::hypot(d.x, d.z)) * kRadiansToDegrees + 12, -60.f, 60.f);
    return fmt::format(
        R"({{ "position": {{ "x": {:.1f}, "y": {:.1f} }}, "distance": 2.5, "poiResourcePath": "markers/arrow",
      "link": "{}", "linkType": 3 }})",
        pitch, yaw, link);
}

// Here the link is an object with a text for each language, where `PointTo` gives a path. The
// texts go in as they stand, so they must not contain double quotes or backslashes.
std::string Note(Vector2 look, Name text) {
    return fmt::format(R"({{ "position": {{ "x": {}, "y": {} }}, "distance": 2.5, "poiResourcePath": "markers/note",
      "link": {{ "en": "{}", "fr": "{}" }}, "linkType": 4 }})",
                       look.x, look.y, text.en, text.fr);
}

// Builds the info.json of one panorama from ready-made markers; an empty list of points gives an
// empty array. With `limits` the gyroscope is off and the vertical range is bounded.
std::string Record(const Place& place, const std::vector<std::string>& points, bool limits) {
    const Name name = NameOf(place.name);
    std::string joined;
    for (const std::string& point : points)
        joined += (joined.empty() ? "\n    " : ",\n    ") + point;
    return fmt::format(
        R"({{ "name": {{ "entries": [{{ "language": "en", "text": "{}" }}, {{ "language": "fr", "text": "{}" }}] }},
  "layer": "3D/LAYERS/{}",
  "useGyro": {}, "focalMin": 40, "focalMax": 90, "focalDefault": 75,{}
  "pointsOfInterest": [{}] }}
)",
        name.en, name.fr, place.floor, limits ? "false" : "true",
        limits ? R"( "limitYAxis": true, "yAxisMin": -60, "yAxisMax": 60,)" : "", joined);
}

// Makes a film of whatever files the folder lists, so stray files there would become frames. Its
// length is the number of frames divided by `rate`.
Bytes Film(const std::string& folder, int rate, Samples sound) {
    std::vector<std::string> frames = Files::ListFiles(folder);
    std::ranges::sort(frames);
    for (std::string& frame : frames)
        frame = Paths::Join(folder, frame);
    if (frames.empty())
        throw FileError("No frames in " + folder);
    // Frames are decoded one at a time as the encoder asks for them, instead of being held in
    // memory together. The callback refers to `frames`, which lives until the encoder returns.
    return EncodeFilm(
        {int(frames.size()), rate, [&](int index) { return Read(frames[size_t(index)]); }, std::move(sound)});
}

/// A soft chord that swells and fades over the film.
Samples Music(float seconds) {
    Samples sound;
    const int count = int(seconds * kSampleRate);
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / kSampleRate;
        // Half a sine wave: silent at the start, full at the middle and back to silence at the
        // end, so the sound has no click at either end.
        const float envelope = std::sin(3.14159f * t / seconds);
        float sample = 0;
        for (const float pitch : {220.f, 277.2f, 329.6f})
            sample += std::sin(t * 2 * 3.14159f * pitch);
        // The same value goes to every channel, side by side. Three tones at 0.05 keep the peak
        // within 0.15.
        sound.insert(sound.end(), kSoundChannels, 0.05f * envelope * sample);
    }
    return sound;
}

// Needs the player to have run the script first, since it reads back the photographs and frames.
// The panoramas' records are written before any picture is read.
void Make(const std::string& share) {
    const std::string data = share + "/" + kData;
    // Takes text as well as encoded bytes, and puts every path below the data folder.
    const auto write = [&](const std::string& path, const auto& content) { Files::Write(data + "/" + path, content); };

    // The places are taken by position while the paths below spell out their names, so the order
    // of `Cubes` must not change without them.
    const Place hall = Cubes()[0], living = Cubes()[1];
    for (const bool atDusk : {false, true}) {
        const std::string variant = Variant(atDusk);
        // Day and dusk get the same record. The links name the target without its .day or .night
        // ending.
        write(fmt::format("Panoramas/HD/Hall.{}/info.json", variant),
              Record(hall,
                     {PointTo(hall, living, "Residence/Panoramas/HD/Living_room"),
                      Note({10, 180}, {"Front door and concierge", "Porte d’entrée et conciergerie"})},
                     false));
        write(fmt::format("Panoramas/HD/Living_room.{}/info.json", variant),
              Record(living,
                     {PointTo(living, hall, "Residence/Panoramas/HD/Hall"),
                      Note({8, 200}, {"Balcony, 9 m²", "Balcon, 9 m²"})},
                     false));
    }
    // As with the cubes, the garden must stay first and the roof second.
    const Place garden = Spheres()[0], roof = Spheres()[1];
    for (const bool atDusk : {false, true}) {
        const std::string variant = Variant(atDusk);
        write(fmt::format("Spheres/HD/Garden.{}/info.json", variant),
              Record(garden, {PointTo(garden, roof, "Residence/Spheres/HD/Roof", garden.look.y)}, true));
        write(fmt::format("Spheres/HD/Roof.{}/info.json", variant),
              Record(roof,
                     {PointTo(roof, garden, "Residence/Spheres/HD/Garden"),
                      Note({20, 0}, {"Pergola and kitchen garden", "Pergola et potager"})},
                     true));
    }
    for (const Place& place : Cubes())
        for (const bool atDusk : {false, true}) {
            const std::string folder = fmt::format("Panoramas/HD/{}.{}", place.name, Variant(atDusk));
            write(folder + "/Minimap.png", EncodePng(Minimap(share, place)));
            // One thumbnail stands for both variants, and it comes from the picture by day.
            if (!atDusk)
                write(fmt::format("Panoramas/LD/{}.jpg", place.name),
                      EncodeJpeg(Thumbnail(Read(data + "/" + folder + "/Cube360_front.jpg"), 320, 200)));
        }
    for (const Place& place : Spheres())
        for (const bool atDusk : {false, true}) {
            const std::string folder = fmt::format("Spheres/HD/{}.{}", place.name, Variant(atDusk));
            write(folder + "/Minimap.png", EncodePng(Minimap(share, place)));
            if (!atDusk) {
                const Bitmap panorama = Read(data + "/" + folder + "/Equirectangular.jpg");
                // Cuts out the middle quarter of the turn, 90 degrees wide. From 2048 × 1024 that
                // is 512 × 320 at (768, 307), already in the proportions of 320 × 200, so
                // `Thumbnail` crops nothing more.
                const Bitmap middle = panorama.Block(panorama.Width() * 3 / 8, panorama.Height() * 3 / 10,
                                                     panorama.Width() / 4, panorama.Height() * 5 / 16);
                write(fmt::format("Spheres/LD/{}.jpg", place.name), EncodeJpeg(Thumbnail(middle, 320, 200)));
            }
        }

    // The full-screen gallery shows a picture's caption as its title, in the reader's language.
    const std::pair<const char*, Name> captions[] = {
        {"Aerial", {"The residence from the river", "La résidence vue de la rivière"}},
        {"Evening", {"The residence at dusk", "La résidence au crépuscule"}},
        {"Facade", {"The south front and its balconies", "La façade sud et ses balcons"}},
        {"Garden", {"The garden", "Le jardin"}},
        {"Hall", {"The entrance hall", "Le hall d’entrée"}},
        {"Living_room", {"The show flat's living room", "Le séjour de l’appartement témoin"}},
        {"Pool", {"The pool", "La piscine"}},
    };
    // The key has to equal the picture's place name, so that the caption lies beside its .jpg
    // under the same name.
    for (const auto& [picture, caption] : captions)
        write(fmt::format("Pictures/HD/{}.json", picture),
              fmt::format(R"({{ "title": {{ "en": "{}", "fr": "{}" }} }})", caption.en, caption.fr));
    for (const Place& place : Pictures())
        write(fmt::format("Pictures/LD/{}.jpg", place.name),
              EncodeJpeg(Thumbnail(Read(fmt::format("{}/Pictures/HD/{}.jpg", data, place.name)), 320, 200)));

    const std::string frames = share + "/" + kFrames;
    // The music lasts exactly as long as the pictures: 72 / 24 = 3 seconds.
    write("Films/HD/Arrival.mp4", Film(frames + "/film", kFilmRate, Music(float(kFilmPictures) / kFilmRate)));
    // Frame 036 is about halfway through the 72 frames.
    write("Films/LD/Arrival.jpg", EncodeJpeg(Thumbnail(Read(frames + "/film/036.jpg"), 320, 200)));
    // This film has no sound, hence the empty samples.
    write("Films360/HD/Forecourt/Forecourt.mp4", Film(frames + "/round", kRoundRate, {}));
    // The dot and the record stand for the film's first position, not for the whole path.
    write("Films360/HD/Forecourt/Minimap.png", EncodePng(Minimap(share, RoundPlace(0))));
    write("Films360/HD/Forecourt/info.json", Record(RoundPlace(0), {}, true));
    const Bitmap round = Read(frames + "/round/000.jpg");
    write("Films360/LD/Forecourt.jpg", EncodeJpeg(Thumbnail(round.Block(round.Width() * 3 / 8, round.Height() / 4,
                                                                        round.Width() / 4, round.Height() / 2),
                                                            320, 200)));

    std::vector<BrochurePicture> pictures;
    for (const Place& place : Pictures())
        pictures.push_back({Read(fmt::format("{}/Pictures/HD/{}.jpg", data, place.name)), place.name});
    // Takes a full path, because the brochure is written by its own function and not through
    // `write`.
    WriteBrochure(data + "/Documents/HD/Brochure.pdf", pictures);
    // Index 1 follows the order of `Pictures`, where it is the facade; `at` throws if there are
    // fewer than two.
    write("Documents/LD/Brochure.jpg", EncodeJpeg(BrochureThumbnail(pictures.at(1).picture, 320, 200)));
}

} // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments leaves the command empty, which then fails the check below like
    // an unknown word.
    const std::string command = argc == 3 ? argv[1] : "";
    if (command != "script" && command != "make") {
        std::fputs("usage: sample-media script|make SHARE\n", stderr);
        return 2;
    }
    // Failures in either command end here as a message and exit code 1; wrong usage returns 2.
    try {
        if (command == "script")
            WriteScript(argv[2]);
        else
            Make(argv[2]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sample-media: %s\n", failure.what());
        return 1;
    }
    return 0;
}
