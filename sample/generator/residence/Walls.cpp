/*
 * Turns areas and their openings into walls, wall tops, window frames and doors. SkinWalls makes
 * four faces from an area, and PierceFace builds each one from its start to its end around the
 * openings that OpeningsAlong finds on it. FitGlazing and HangDoor each fill one opening, and need
 * no walls to be built first.
 */
#include "Walls.h"

#include "Palette.h"

#include <algorithm>

using namespace Engine;

namespace Sample {
namespace {

/// The face of a wall, and the way from it back to the line that the wall stands on.
struct Face {
    Vector3 from;
    Vector3 to;
    // As long as the wall is thick, and opposite to the way the face looks. On a south side, a
    // thickness of 0.3 gives a step of 0.3 to the north, and -0.3 gives one to the south for a
    // face that looks inside.
    Vector3 back;
};

std::vector<Opening> OpeningsAlong(const Face& face, std::span<const Opening> openings) {
    const Vector3 along = (face.to - face.from).Normalized();
    const auto reach = [&](const Opening& opening) { return Dot(opening.Centre() - face.from, along); };
    std::vector<Opening> found;
    for (const Opening& opening : openings) {
        // An opening belongs to this face if its centre is within 1 cm of the wall's line. Only
        // the centre is tested, so the full width has to fit between the corners.
        const bool inLine = Distance(face.from + face.back + along * reach(opening), opening.Centre()) < 0.01f;
        if (inLine && reach(opening) > 0 && reach(opening) < Distance(face.from, face.to))
            found.push_back(opening);
    }
    // PierceFace builds in one direction and relies on this order.
    std::ranges::sort(found, {}, reach);
    return found;
}

void PierceFace(const Sculptor& sculptor, const Paint& paint, const Face& face, float height,
                std::span<const Opening> openings) {
    const Vector3 along = (face.to - face.from).Normalized();
    // A reveal stops at the wall's line, so a skin on the other side can line the rest of the
    // hole.
    const auto reveal = [&](Vector3 a, Vector3 b, Vector3 facing) {
        sculptor.Quad(paint, {a, b, b + face.back, a + face.back}, facing);
    };
    // Marks how far the wall is finished. For a face 10 long with an opening 2 wide centred at 4,
    // panels run from 0 to 3 and from 5 to 10. Without openings, the last panel is the whole face.
    Vector3 built = face.from;
    for (const Opening& opening : OpeningsAlong(face, openings)) {
        const Vector3 left = opening.Centre() - face.back - along * (opening.width / 2);
        const Vector3 right = left + along * opening.width;
        const Vector3 sill = Up(opening.sill), head = Up(opening.Head());
        sculptor.Upright(paint, built, left, height, -face.back);
        sculptor.Upright(paint, left + head, right + head, height - head.y, -face.back);
        reveal(left + sill, left + head, along);
        reveal(right + sill, right + head, -along);
        reveal(left + head, right + head, -kUp);
        // A door reaches the floor and has no wall or ledge below it.
        if (opening.sill > 0) {
            sculptor.Upright(paint, left, right, opening.sill, -face.back);
            reveal(left + sill, right + sill, kUp);
        }
        built = right;
    }
    sculptor.Upright(paint, built, face.to, height, -face.back);
}

} // namespace

void SkinWalls(const Sculptor& sculptor, const SidePaints& paints, const Area& area, float thickness, float height,
               std::span<const Opening> openings) {
    const std::array corners = area.Grown(thickness).Corners();
    for (int side = 0; side < 4; ++side) {
        const Vector3 outwards = Heading(180 - 90 * float(side));
        PierceFace(sculptor, paints[side], {corners[side], corners[(side + 1) % 4], outwards * -thickness}, height,
                   openings);
    }
}

void CapWalls(const Sculptor& sculptor, const Paint& paint, const Area& area, float thickness, float height) {
    // The ring lies between the area and its grown or shrunk copy: 0.2 gives Grown(0.2) without
    // Grown(0), and -0.2 gives Grown(0) without Grown(-0.2).
    for (const Area& strip : area.Grown(std::max(thickness, 0.0f)).Without(area.Grown(std::min(thickness, 0.0f))))
        sculptor.Floor(paint, strip, height);
}

void FitGlazing(const Sculptor& frames, const Sculptor& glass, const Opening& opening) {
    constexpr float kBar = 0.06f, kDepth = 0.1f, kPaneWidth = 1.2f;
    const Vector3 origin = opening.Centre() + Heading(opening.yaw) * 0.07f + Up(opening.sill);
    const Sculptor frame = frames.At(origin, opening.yaw);
    const float height = opening.Head() - opening.sill;
    // Measured between the middles of the outer bars, so that their outer faces meet the sides of
    // the opening.
    const float span = opening.width - kBar;
    const bool glazed = opening.kind == OpeningKind::Window;

    // At least one pane, since the bars' places are divided by this number. A window 2.4 wide gets
    // two panes, with bars at -1.17, 0 and 1.17.
    const int panes = glazed ? std::max(1, RoundToInt(opening.width / kPaneWidth)) : 1;
    for (int bar = 0; bar <= panes; ++bar)
        frame.Block(Paints::kBronze, {span * (float(bar) / float(panes) - 0.5f), 0, 0}, {kBar, height, kDepth}, kSides);
    frame.Block(Paints::kBronze, Up(height - kBar), {span, kBar, kDepth}, kAllFaces);
    if (!glazed)
        return;
    frame.Block(Paints::kBronze, {}, {span, kBar, kDepth});
    // One sheet for each direction, so that the glass shows from both sides.
    for (const Vector3 facing : {kForward, -kForward})
        glass.At(origin, opening.yaw).Upright(Paints::kGlass, {-span / 2, 0, 0}, {span / 2, 0, 0}, height, facing);
}

void HangDoor(const Sculptor& sculptor, const Opening& opening) {
    // The hinge is on the side nearer to the middle of the building, and on the north side in a north-south wall.
    const Vector3 swing = Heading(opening.yaw);
    // A door that swings east or west is in a north-south wall. Otherwise an opening at a positive
    // x gets its hinge to the west.
    const Vector3 toHinge = std::abs(swing.x) > 0.5f ? kForward : kRight * -Sign(opening.x);
    const Vector3 hinge = opening.Centre() + toHinge * (opening.width / 2 - 0.025f);
    const Sculptor leaf = sculptor.At(hinge, opening.yaw);
    // The leaf stands at a right angle to the wall, along its own z axis, and clears the floor by
    // 0.01.
    leaf.Box(Paints::kOak, {-0.02f, kLiningThickness, 0.02f, 0.9f}, 0.01f, opening.Head() - 0.02f);
    leaf.Box(Paints::kBronze, {-0.05f, 0.7f, 0.05f, 0.84f}, 1.02f, 1.045f, kSides);
}

} // namespace Sample
