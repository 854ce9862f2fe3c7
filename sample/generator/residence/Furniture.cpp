/*
 * Builds furniture for rooms, balconies and terraces from blocks, cushions, rods and turned
 * shapes. Each function works in metres about the sculptor's origin on the floor, and seats and
 * cupboards face -Z with their backs to +Z. Single pieces come first, and the groups at the end
 * place and turn them with At. Parts that would share a plane are set a few millimetres apart or
 * sunk into each other, so that surfaces don't flicker and joints don't gape.
 */
#include "Furniture.h"

using namespace Engine;

namespace Sample {
namespace {

using namespace Paints;

// The feet stand on the corners and the tops lean in by a tenth: for a width of 0.4 m, from 0.2 to
// 0.18 m off the middle. Callers make the legs 1 cm longer than the height of the underside, so
// that they end inside the seat or table top.
void AddLegs(const Sculptor& sculptor, const Paint& paint, float width, float depth, float height) {
    for (const Vector3 foot : Area{-width / 2, -depth / 2, width / 2, depth / 2}.Corners())
        sculptor.Rod(paint, foot, foot * 0.9f + Up(height), 0.016f, 0.026f, 3);
}

void AddCounter(const Sculptor& sculptor, const Paint& fronts, const Area& area) {
    sculptor.Box(fronts, area, 0, 0.86f, kSides);
    sculptor.Box(kWhite, area.Grown(0.02f), 0.86f, 0.9f);
}

} // namespace

// The seats come to 0.68 m each, so three make 2.04 m, and the arms bring the whole to 2.36 m.
// Each arm overlaps the seat by 2 cm to close the joint. Only sofas for three or more get the
// loose cushion.
void AddSofa(const Sculptor& sculptor, const Paint& fabric, int seats) {
    constexpr float kSeat = 0.68f;
    const float width = kSeat * float(seats);
    sculptor.Block(kWalnut, {}, {width + 0.1f, 0.12f, 0.7f}, kSides);
    sculptor.Cushion(fabric, {0, 0.12f, -0.05f}, {width, 0.32f, 0.8f}, 0.08f);
    sculptor.Cushion(fabric.Shaded(0.92f), {0, 0.12f, 0.34f}, {width + 0.1f, 0.68f, 0.26f}, 0.09f, {0, 0.02f});
    for (const float side : {-1.0f, 1.0f})
        sculptor.Cushion(fabric.Shaded(0.92f), {side * (width / 2 + 0.07f), 0.12f, 0}, {0.18f, 0.48f, 0.88f}, 0.07f);
    if (seats > 2)
        sculptor.At({-0.3f * width, 0.42f, 0.08f}, -12).Pitched(18).Cushion(kLinen, {}, {0.44f, 0.38f, 0.14f}, 0.06f);
}

void AddChair(const Sculptor& sculptor, const Paint& paint) {
    AddLegs(sculptor, kWalnut, 0.4f, 0.4f, 0.43f);
    sculptor.Block(paint, Up(0.42f), {0.44f, 0.04f, 0.44f});
    sculptor.At({0, 0.44f, 0.2f}).Pitched(10).Block(paint, {}, {0.42f, 0.38f, 0.035f});
}

void AddLowTable(const Sculptor& sculptor, float radius) {
    sculptor.Rod(kBronze, {}, Up(0.34f), 0.45f * radius, 0.2f * radius, 6);
    sculptor.Drum(kOak, Up(0.34f), radius, 0.035f);
}

// Lies 1.5 cm up, clear of the floor beneath it.
void AddRug(const Sculptor& sculptor, const Paint& paint, float width, float depth) {
    sculptor.Floor(paint, {-width / 2, -depth / 2, width / 2, depth / 2}, 0.015f);
}

void AddFloorLamp(const Sculptor& sculptor) {
    sculptor.Rod(kBronze, {}, Up(1.35f), 0.025f, 0.012f, 3);
    sculptor.Lathe(kLampShade, Up(1.3f), {{0, 0}, {0.21f, 0.01f}, {0.15f, 0.3f}, {0, 0.31f}}, 8);
}

// The head is at +Z. The blanket is 1.5 cm proud of the mattress at the top and on both sides, so
// it seems to wrap round it. The bedside tables end at 1.25 m from the middle, level with the
// headboard's ends.
void AddBed(const Sculptor& sculptor, const Paint& blanket) {
    sculptor.Block(kOak, {0, 0, 1.03f}, {2.5f, 0.95f, 0.05f});
    sculptor.Cushion(kWhite, {}, {1.6f, 0.5f, 2}, 0.08f);
    sculptor.Block(blanket, {0, 0.2f, -0.45f}, {1.63f, 0.315f, 0.75f});
    for (const float side : {-1.0f, 1.0f}) {
        sculptor.Cushion(kLinen, {0.39f * side, 0.5f, 0.74f}, {0.64f, 0.12f, 0.4f}, 0.1f);
        sculptor.Block(kOak, {1.05f * side, 0.2f, 0.83f}, {0.4f, 0.25f, 0.35f});
    }
}

void AddSideboard(const Sculptor& sculptor, float width) {
    sculptor.Block(kWalnut, Up(0.15f), {width, 0.45f, 0.4f});
    sculptor.Block(kBronze, {0, 1.1f, 0.18f}, {1.1f, 0.8f, 0.03f});
    const auto picture = [&](const Paint& paint, float halfWidth, float bottom, float height, float z) {
        sculptor.Upright(paint, {-halfWidth, bottom, z}, {halfWidth, bottom, z}, height, -kForward);
    };
    // The layers step towards the viewer, who looks along +Z: the frame's front is at 0.165, the
    // linen at 0.16 and the two colour fields at 0.15.
    picture(kLinen, 0.53f, 1.12f, 0.76f, 0.16f);
    picture(Matte(0xC8794F), 0.38f, 1.26f, 0.2f, 0.15f);
    picture(Matte(0x6F8F9C), 0.38f, 1.48f, 0.26f, 0.15f);
}

// The counter starts 2 cm short of the tall unit because its top overhangs by as much and then
// just meets it. The dark and the steel plate are placed from opposite ends, so they stay apart
// only from a width of 2.4 m.
void AddKitchen(const Sculptor& sculptor, const Paint& fronts, float width) {
    const float west = -width / 2, east = width / 2;
    AddCounter(sculptor, fronts, {west + 0.62f, -0.3f, east, 0.3f});
    sculptor.Box(kOak, {west, -0.32f, west + 0.6f, 0.3f}, 0, 2.25f);
    sculptor.Box(kWhite, {west + 0.6f, -0.05f, east, 0.3f}, 1.55f, 2.25f, kAllFaces);
    sculptor.Floor(kWallCut, {east - 0.95f, -0.22f, east - 0.35f, 0.2f}, 0.91f);
    sculptor.Floor(kSteel, {west + 0.9f, -0.2f, west + 1.45f, 0.18f}, 0.91f);
    // Thin strips 5 mm in front of the doors stand for the joints between units 0.6 m wide. A
    // kitchen 3 m wide gets three, at x = -0.3, 0.3 and 0.9.
    for (float x = west + 1.2f; x < east - 0.2f; x += 0.6f) {
        sculptor.Upright(fronts.Shaded(0.4f), {x, 0, -0.305f}, {x + 0.012f, 0, -0.305f}, 0.86f, -kForward);
        sculptor.Upright(kSteel, {x, 1.55f, -0.055f}, {x + 0.012f, 1.55f, -0.055f}, 0.7f, -kForward);
    }
}

void AddIsland(const Sculptor& sculptor, const Paint& fronts) {
    AddCounter(sculptor, fronts, {-1.1f, -0.4f, 1.1f, 0.4f});
    for (const float x : {-0.55f, 0.55f}) {
        sculptor.Rod(kBronze, {x, 0, -0.7f}, {x, 0.62f, -0.7f}, 0.05f, 0.02f, 4);
        sculptor.Drum(kOak, {x, 0.62f, -0.7f}, 0.18f, 0.04f, 8);
        // The cord ends 2 cm inside the lamp, whose top is at 2.12 m. Its upper end is at a fixed
        // 2.84 m, so the sculptor's origin has to be on the floor.
        sculptor.Rod(kBronze, {x, 2.1f, 0}, {x, 2.84f, 0}, 0.006f, 0.006f, 3);
        sculptor.Ball(kLampShade, {x, 2, 0}, kUnitScale * 0.12f, 8);
    }
}

void AddBath(const Sculptor& sculptor) {
    sculptor.Block(kWhite, {}, {1.7f, 0.55f, 0.72f});
    sculptor.Floor(Matte(0xC5DDE2), {-0.75f, -0.27f, 0.75f, 0.27f}, 0.56f);
}

void AddBasin(const Sculptor& sculptor) {
    sculptor.Block(kOak, Up(0.4f), {0.8f, 0.4f, 0.44f});
    sculptor.Block(kWhite, Up(0.8f), {0.5f, 0.1f, 0.34f});
}

void AddLounger(const Sculptor& sculptor) {
    sculptor.Block(kLarch, {0, 0, -0.05f}, {0.68f, 0.22f, 1.9f});
    sculptor.Block(kLinen, {0, 0.22f, -0.35f}, {0.62f, 0.08f, 1.25f});
    // The backrest hinges where the mattress ends, and the negative pitch lifts its far end by
    // about 0.37 m.
    sculptor.At({0, 0.22f, 0.28f}).Pitched(-32).Box(kLinen, {-0.31f, 0, 0.31f, 0.7f}, 0, 0.08f, kAllFaces);
}

void AddParasol(const Sculptor& sculptor) {
    sculptor.Rod(kLarch, {}, Up(2.45f), 0.03f, 0.03f, 4);
    // The order of a profile's points decides which side is seen. This one runs from the rim up to
    // the tip and faces up; the next runs from the middle out to the rim and faces down. The pole
    // ends between the two, at 2.45 m.
    sculptor.Lathe(kLinen, {}, {{1.4f, 2.1f}, {0.6f, 2.32f}, {0, 2.55f}}, 8);
    sculptor.Lathe(kLinen, {}, {{0, 2.4f}, {1.4f, 2.1f}}, 8);
}

void AddBench(const Sculptor& sculptor) {
    sculptor.Block(kLarch, Up(0.38f), {2, 0.07f, 0.5f});
    for (const float x : {-0.75f, 0.75f})
        sculptor.Block(kConcrete, {x, 0, 0}, {0.14f, 0.38f, 0.44f}, kSides);
}

void AddSofaGroup(const Sculptor& sculptor, const Paint& fabric) {
    AddRug(sculptor.At({0, 0, -0.15f}), kLinen, 3, 2.2f);
    AddSofa(sculptor.At({0, 0, 0.85f}), fabric, 3);
    AddLowTable(sculptor.At({0.1f, 0, -0.4f}), 0.45f);
    AddFloorLamp(sculptor.At({1.48f, 0, 1.05f}));
}

void AddArmchairGroup(const Sculptor& sculptor, const Paint& fabric) {
    // A round rug: a profile that runs inwards at one height makes a flat disc that faces up.
    sculptor.Lathe(kLinen, {}, {{1.4f, 0.015f}, {0, 0.015f}}, 20);
    AddSofa(sculptor.At({-0.85f, 0, 0.45f}, -40), fabric, 1);
    AddSofa(sculptor.At({0.85f, 0, 0.45f}, 40), fabric, 1);
    AddLowTable(sculptor.At({0, 0, -0.45f}), 0.36f);
    AddFloorLamp(sculptor.At({0, 0, 1.1f}));
}

void AddDiningGroup(const Sculptor& sculptor, const Paint& chairs, int chairsPerSide) {
    constexpr float kPlace = 0.65f;
    const float length = kPlace * float(chairsPerSide) + 0.2f;
    AddLegs(sculptor, kOak, length - 0.1f, 0.8f, 0.72f);
    sculptor.Block(kOak, Up(0.71f), {length, 0.04f, 0.9f}, kAllFaces);
    for (int place = 0; place < chairsPerSide; ++place) {
        // Centres the row on the table: three chairs stand at -0.65, 0 and 0.65 m, two at -0.325
        // and 0.325 m. The row on the -Z side is turned half round to face the table.
        const float x = kPlace * (float(place) - float(chairsPerSide - 1) / 2);
        AddChair(sculptor.At({x, 0, 0.55f}), chairs);
        AddChair(sculptor.At({x, 0, -0.55f}, 180), chairs);
    }
}

void AddBistroGroup(const Sculptor& sculptor) {
    sculptor.Rod(kBronze, {}, Up(0.7f), 0.06f, 0.025f, 4);
    sculptor.Drum(kWhite, Up(0.7f), 0.38f, 0.03f, 10);
    AddChair(sculptor.At({0.62f, 0, 0}, 75), kWhite);
    AddChair(sculptor.At({-0.62f, 0, 0}, -75), kWhite);
}

} // namespace Sample
