/*
 * Builds a row of simple houses along +X from the sculptor's origin, with random widths, depths,
 * set-backs and heights. Each house is a box with optional windows and a pitched or flat roof,
 * which is modelled with the eaves at height 0 and then lifted into place.
 */
#include "Neighbours.h"

#include "Palette.h"
#include "Walls.h"

using namespace Engine;

namespace Sample {
namespace {

constexpr float kFloorHeight = 3;
const Paint kCard = Matte(0xDFE1E0);

void AddWindows(const Sculptor& sculptor, Random& random, Vector3 from, Vector3 to, int floors) {
    // The cross product points out of the house only if the corners are passed in the order of
    // Area::Corners: from south-west to south-east it gives -Z.
    const Vector3 along = (to - from).Normalized(), outwards = Cross(kUp, along);
    const int bays = int(Distance(from, to) / 2.9f);
    // Counts through the bays of one floor after another. A wall of 12 m has 4 bays, so index 6 is
    // the third bay of the second floor, with its sill at 3.8 m. A wall under 2.9 m has none and
    // the loop does not run.
    for (int index = 0; index < bays * floors; ++index) {
        const Vector3 sill = Lerp(from, to, (float(index % bays) + 0.5f) / float(bays)) + outwards * 0.05f +
                             Up(kFloorHeight * float(index / bays) + 0.8f);
        const float glow = random.Range() < 0.25f ? random.Range(0.5f, 1.3f) : 0;
        sculptor.Upright(Matte(0xB9C1C8, glow), sill - along * 0.6f, sill + along * 0.6f, 1.7f, outwards);
    }
}

void AddPitchedRoof(const Sculptor& sculptor, const Area& area) {
    const float middle = area.Centre().z, rise = 0.3f * area.Depth();
    const Vector3 westPeak{area.west, rise, middle}, eastPeak{area.east, rise, middle};
    const auto [southWest, southEast, northEast, northWest] = area.Corners();
    sculptor.Quad(kCard.Shaded(0.88f), {southWest, southEast, eastPeak, westPeak}, kUp);
    sculptor.Quad(kCard.Shaded(0.88f), {northWest, northEast, eastPeak, westPeak}, kUp);
    // The peak is given twice to make a triangular gable from a quad.
    sculptor.Quad(kCard, {southWest, northWest, westPeak, westPeak}, -kRight);
    sculptor.Quad(kCard, {southEast, northEast, eastPeak, eastPeak}, kRight);
    // Starts 1.2 m below the ridge. The roof falls 0.6 m in the metre between ridge and block, so
    // the base stays hidden.
    sculptor.Block(kCard, {area.west + 1.5f, rise - 1.2f, middle + 1}, {0.7f, 2, 1.2f});
}

void AddFlatRoof(const Sculptor& sculptor, const Area& area) {
    // The deck is inset by the 0.35 m of the parapet, whose outer, inner and top faces follow.
    const Area deck = area.Grown(-0.35f);
    sculptor.Floor(kCard.Shaded(0.88f), deck, 0);
    sculptor.Box(kCard, area, 0, 0.5f, kSides);
    SkinWalls(sculptor, AllSides(kCard), area, -0.35f, 0.5f, {});
    CapWalls(sculptor, kCard, area, -0.35f, 0.5f);
    sculptor.Block(kCard, area.Centre() + Vector3{1, 0, 1.5f}, {0.35f * area.Width(), 1.9f, 3.5f});
}

} // namespace

void BuildHouseRow(const Sculptor& sculptor, Random& random, float length, int mostFloors, Windows windows) {
    constexpr float kNarrowest = 9;
    for (float x = 0; x + kNarrowest <= length;) {
        // Cuts the last house to the space that is left, which the loop condition keeps at 9 m or
        // more. In a row of 30 m, a house of 14 m and a gap of 4 m leave at most 12 m.
        const float width = std::min(random.Range(kNarrowest, 17), length - x);
        const float setBack = random.Range(0, 1.2f);
        const Area area{x, setBack, x + width, setBack + random.Range(10, 13)};
        const int floors = random.Integer(2, mostFloors + 1);
        const float eaves = kFloorHeight * float(floors) + 0.4f;

        sculptor.Box(kCard, area, 0, eaves, kSides);
        const std::array corners = area.Corners();
        for (int side = 0; side < 4 && windows == Windows::All; ++side)
            AddWindows(sculptor, random, corners[side], corners[(side + 1) % 4], floors);
        (random.Range() < 0.55f ? AddPitchedRoof : AddFlatRoof)(sculptor.At(Up(eaves)), area);
        x += width + (random.Range() < 0.4f ? 4 : 0.2f);
    }
}

} // namespace Sample
