// Writes the pictures of the panorama journey's data folder: cube faces and equirectangular pictures of a few
// made-up places, day and night, with the compass points on their horizon, and their minimaps.
#include "engine/base/Files.h"
#include "engine/image/Codecs.h"
#include "engine/image/Panorama.h"
#include "support/Letters.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <iostream>

using namespace Engine;
namespace Letters = Testing::Letters;

namespace {

using Place = std::function<Color(Vector3 direction)>;

// Clamps the fraction, so callers may pass a plain ratio: an elevation of 90 over 60 gives 1.5 and
// ends at the second colour. The result is opaque whatever the alphas of the two colours.
Color Mix(Color a, Color b, float t) {
    t = Clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Throws on text that is no colour, so it is meant for the literals written here.
Color Hex(const char* text) {
    return Color::Parse(text).value();
}

// Degrees above the horizon, negative below it. Rounding can leave a unit vector's y slightly
// beyond 1, where asin would give NaN, hence the clamp.
float Elevation(Vector3 d) {
    return std::asin(Clamp(d.y, -1.f, 1.f)) * kRadiansToDegrees;
}

/// Lines on the floor, a metre apart, seen from 1.6 m above it.
float FloorLines(Vector3 d, float width) {
    // The factor that stretches the direction down to the floor: a y of -0.5 gives 3.2. Level and
    // upward directions fall back to 1e-3, which gives 1600 and so no line.
    const float reach = 1.6f / std::max(-d.y, 1e-3f);
    // Far away the lines would only shimmer.
    if (reach > 10)
        return 0;
    const float x = d.x * reach, z = d.z * reach;
    const float fx = std::abs(x - std::round(x)), fz = std::abs(z - std::round(z));
    // The threshold grows with the distance, so that far lines do not thin away: a width of 0.6 at
    // a reach of 5 marks 6 cm on either side of the line.
    return (std::min(fx, fz) < width * reach * 0.02f) ? 1.f : 0.f;
}

/// A room of 6 by 6 metres and 2.8 high, seen from its middle at 1.6 m: a wooden floor, a pale ceiling, four walls
/// of their own colours, each with a window onto the garden.
Color Hall(Vector3 d, bool night) {
    constexpr float kHalf = 3, kBelow = 1.6f, kAbove = 1.2f;
    // Both factors stretch the direction to a surface, this one to the nearer pair of walls and
    // the next to floor or ceiling; the smaller is met first. For (0.6, -0.8, 0) they are 5 and 2,
    // so the floor is seen, at x = 1.2. The small lower bounds avoid dividing by zero.
    const float toSide = std::min(kHalf / std::max(std::abs(d.x), 1e-4f), kHalf / std::max(std::abs(d.z), 1e-4f));
    const float toFlat = d.y < 0 ? kBelow / -d.y : kAbove / std::max(d.y, 1e-4f);
    Color colour;
    if (toFlat < toSide) {
        const Vector3 p = d * toFlat;
        if (d.y < 0) {
            const Color wood = night ? Hex("#4A3A2C") : Hex("#A07850");
            // Joints lie a metre apart along x and 25 cm apart along z. Dividing by 4 turns the
            // second distance back into metres, so both thresholds are in metres.
            const float fx = std::abs(p.x - std::round(p.x)), fz = std::abs(p.z * 4 - std::round(p.z * 4)) / 4;
            colour = (fx < 0.015f || fz < 0.008f) ? wood * 0.75f : wood;
        } else {
            colour = night ? Hex("#2A2A33") : Hex("#F2EFE8");
            if (std::abs(p.x) < 0.4f && std::abs(p.z) < 0.4f)
                colour = night ? Hex("#FFE9B0") : Hex("#FFFFFF");
        }
    } else {
        const Vector3 p = d * toSide;
        static const char* walls[] = {"#E8DCC4", "#B9C7B0", "#D9A48C", "#A9B8C8"};
        const bool alongX = std::abs(p.x) > std::abs(p.z) ? true : false;
        // The larger coordinate tells which wall was met: 0 to 3 stand for +z, +x, -z and -x. The
        // other coordinate then runs across that wall.
        const int side = alongX ? (p.x > 0 ? 1 : 3) : (p.z > 0 ? 0 : 2);
        const float across = alongX ? p.z : p.x;
        // Heights count from the eye, so a wall runs from -1.6 at the floor to 1.2 at the ceiling,
        // and the board below takes the lowest 15 cm.
        colour = Hex(walls[side]);
        // Skirting board, and a window in the middle of the wall.
        if (p.y < -1.45f)
            colour = Hex("#F7F5F0");
        else if (std::abs(across) < 0.9f && p.y > -0.7f && p.y < 0.9f)
            colour = std::abs(across) > 0.85f || p.y > 0.85f || p.y < -0.65f
                         ? Hex("#FAFAFA")
                         : Mix(Hex("#7FA86A"), Hex("#CFE3F2"), (p.y + 0.2f) / 0.6f);
        // Walls and windows are dimmed here as a whole; floor and ceiling have already chosen
        // colours of their own for the night.
        if (night)
            colour = colour * 0.45f;
    }
    // Keeps the picture opaque whatever the scaling above did to alpha.
    colour.a = 1;
    return colour;
}

Color Outside(Vector3 d, bool night, const char* groundColour) {
    const float elevation = Elevation(d);
    if (elevation >= 0) {
        if (night) {
            // The product passes 0.995 only where all three sines are near 1 or -1, which leaves
            // few, small stars. It depends on the direction alone, so each run draws the same sky.
            const float star = std::sin(d.x * 913.f) * std::sin(d.y * 701.f) * std::sin(d.z * 557.f);
            return star > 0.995f ? Hex("#FFFFFF") : Mix(Hex("#1C2B4F"), Hex("#070B18"), elevation / 60);
        }
        return Mix(Hex("#DCE9F2"), Hex("#5E97CF"), elevation / 50);
    }
    Color ground = Hex(groundColour);
    if (night)
        ground = ground * 0.4f;
    // Lines are a fifth darker than the ground, and the whole darkens towards the point straight
    // below. Mix also restores the full alpha after the scaling.
    return Mix(Mix(ground, ground * 0.8f, FloorLines(d, 0.6f)), ground * 0.6f, -elevation / 90);
}

/// The compass point of each face, as the cube's faces are read.
constexpr std::pair<const char*, char> kFaces[] = {{"front", 'N'}, {"right", 'E'}, {"back", 'S'},
                                                   {"left", 'W'},  {"top", 0},     {"bottom", 0}};

// Casts a ray through the centre of each pixel of a square half a unit ahead, then turns it to the
// face. The index must be the same for the rotation and for kFaces, or the letters would land on
// the wrong sides.
Bitmap Face(const Place& place, size_t face, int side) {
    const Quaternion rotation = CubeFaceRotation(face);
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vector3 local((x + 0.5f) / side - 0.5f, (y + 0.5f) / side - 0.5f, 0.5f);
            picture.At(x, y) = place((rotation * local).Normalized()).ToColor32();
        }
    // Top and bottom hold a zero and get no letter. At a side of 384 the letter starts at 168 and
    // is 48 high, which centres it on the horizon.
    if (const char letter = kFaces[face].second)
        Letters::Draw(picture, letter, side / 2 - side / 16, side / 2 - side / 16, side / 8, {250, 250, 250, 255});
    return picture;
}

Bitmap Equirectangular(const Place& place, int width) {
    Bitmap picture(width, width / 2);
    for (int y = 0; y < width / 2; ++y)
        for (int x = 0; x < width; ++x)
            picture.At(x, y) =
                place(EquirectangularDirection((x + 0.5f) / width, (y + 0.5f) / (width / 2))).ToColor32();
    const int letter = width / 36;
    // North is in the middle and south falls on the seam, so S is drawn at both ends, half of it
    // outside the picture each time. At a width of 2048 the letter is 56 wide and starts at -28
    // and at 2020.
    const std::pair<float, char> points[] = {{0.5f, 'N'}, {0.75f, 'E'}, {0.f, 'S'}, {1.f, 'S'}, {0.25f, 'W'}};
    for (const auto& [u, name] : points)
        Letters::Draw(picture, name, int(u * width) - letter / 2, width / 4 - letter / 2, letter, {250, 250, 250, 255});
    return picture;
}

/// A plan of rooms with a dot where the panorama stands.
Bitmap Minimap(Vector2 dot) {
    Bitmap picture(240, 160, {246, 244, 238, 255});
    // Draws an outline three pixels thick, with both corners included, and skips what falls
    // outside the picture.
    const auto box = [&](int x0, int y0, int x1, int y1, Color32 ink) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if ((x - x0 < 3 || x1 - x < 3 || y - y0 < 3 || y1 - y < 3) && picture.Contains(x, y))
                    picture.At(x, y) = ink;
    };
    box(10, 10, 150, 150, {60, 60, 60, 255});
    box(150, 10, 230, 90, {60, 60, 60, 255});
    box(10, 10, 90, 80, {60, 60, 60, 255});
    // A disc of radius 7, drawn last so that it lies over the walls. Its pixels are not checked
    // against the edges, so the dot must keep at least 7 pixels from them.
    for (int y = -7; y <= 7; ++y)
        for (int x = -7; x <= 7; ++x)
            if (x * x + y * y <= 49)
                picture.At(int(dot.x) + x, int(dot.y) + y) = {214, 92, 52, 255};
    return picture;
}

// Makes the folder as well, which is why the minimaps are written after the cubes.
void WriteCube(const std::string& folder, const Place& place, int side) {
    Files::MakeFolders(folder);
    for (size_t face = 0; face < 6; ++face)
        Files::Write(Paths::Join(folder, fmt::format("Cube360_{}.jpg", kFaces[face].first)),
                     EncodeJpeg(Face(place, face, side), 88));
}

void WriteSphere(const std::string& folder, const Place& place, int width) {
    Files::MakeFolders(folder);
    Files::Write(Paths::Join(folder, "Equirectangular.jpg"), EncodeJpeg(Equirectangular(place, width), 88));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: panorama-journey-pictures DATA_FOLDER\n";
        return 2;
    }
    // Not everything goes inside this folder: the older resources at the end go to a resources
    // folder beside it.
    const std::string data = argv[1];
    for (const bool night : {false, true}) {
        const std::string variant = night ? "night" : "day";
        WriteCube(
            data + "/Panoramas/Hall." + variant, [night](Vector3 d) { return Hall(d, night); }, 384);
        Files::Write(data + "/Panoramas/Hall." + variant + "/Minimap.png", EncodePng(Minimap({60, 110})));
    }
    WriteCube(
        data + "/Panoramas/Garden", [](Vector3 d) { return Outside(d, false, "#6E8E4A"); }, 384);
    Files::Write(data + "/Panoramas/Garden/Minimap.png", EncodePng(Minimap({190, 120})));
    WriteSphere(
        data + "/Spheres/Terrace", [](Vector3 d) { return Outside(d, false, "#B8A58A"); }, 2048);
    // The one sphere at night, and the one without a minimap.
    WriteSphere(
        data + "/Spheres/Roof", [](Vector3 d) { return Outside(d, true, "#7A7A80"); }, 2048);
    Files::Write(data + "/Spheres/Terrace/Minimap.png", EncodePng(Minimap({190, 50})));
    // The built-in resources of the older cube loader.
    WriteCube(
        data + "/../resources/Older", [](Vector3 d) { return Hall(d, false); }, 256);
    return 0;
}
