/*
 * Builds people, cars and boats from a few simple solids, with sizes in metres. AddPerson and
 * AddCar draw their colours from the tables at the top through the caller's Random, so the order
 * of draws decides who looks like what. AddCar is put together from AddCarBody and AddWheel, which
 * also serve alone when the wheels need to be separate from the body. Left and right parts come
 * from loops over a side of -1 and 1 that mirror the X coordinate.
 */
#include "Figures.h"

#include "Palette.h"
#include "Planting.h"

using namespace Engine;

namespace Sample {
namespace {

constexpr uint32_t kSkins[] = {0xE8C3A4, 0xD7A783, 0x9A6A4A, 0xF0D2B8};
constexpr uint32_t kHair[] = {0x3A2C24, 0x6B4A2F, 0xB8975F, 0x222226};
constexpr uint32_t kTops[] = {0xF4F2EC, 0xC8664A, 0x4D6E94, 0xE0B552, 0x7C9A86, 0xEDE3D2};
constexpr uint32_t kTrousers[] = {0x35435C, 0x3D3D42, 0xCDBFA5, 0x5C7089};
// The first colour is listed twice, which gives it two of the six places in a draw.
constexpr uint32_t kCarColors[] = {0xF2F2F0, 0xB9BEC4, 0x3E4A5A, 0xF2F2F0, 0x8C3B36, 0x6F8798};

} // namespace

void AddPerson(const Sculptor& sculptor, Random& random, float stride) {
    const Sculptor body = sculptor.Scaled(kUnitScale * random.Range(0.94f, 1.04f));
    const Paint skin = Matte(Pick(random, kSkins)), top = Matte(Pick(random, kTops)),
                trousers = Matte(Pick(random, kTrousers));
    for (const float side : {-1.0f, 1.0f}) {
        const float step = side * stride / 2;
        const Vector3 elbow{0.235f * side, 1.12f, -0.3f * step - 0.02f};
        body.Rod(trousers, {0.09f * side, 0, step}, {0.075f * side, 0.95f, 0}, 0.05f, 0.088f);
        body.Rod(top, elbow, {0.175f * side, 1.43f, 0}, 0.042f, 0.055f, 4);
        body.Rod(skin, {0.225f * side, 0.82f, 0.05f - 0.7f * step}, elbow, 0.028f, 0.04f, 4);
    }
    body.Scaled({1, 1, 0.68f}).Lathe(top, {}, {{0.195f, 0.9f}, {0.17f, 1.12f}, {0.205f, 1.42f}, {0.04f, 1.52f}}, 8);
    body.Ball(skin, Up(1.62f), {0.085f, 0.115f, 0.095f}, 6);
    body.Ball(Matte(Pick(random, kHair)), {0, 1.66f, -0.025f}, {0.098f, 0.1f, 0.1f}, 6);
}

void AddCar(const Sculptor& sculptor, Random& random) {
    const Paint paint{&Materials::kLacquer, Hex(Pick(random, kCarColors))};
    AddCarBody(sculptor, paint);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float axle : {-kAxle, kAxle})
            AddWheel(sculptor.At({kTrack * side, kWheelRadius, axle}), side);
    }
}

void AddCarBody(const Sculptor& sculptor, const Paint& paint) {
    const Paint windows{&Materials::kLacquer, Hex(0x27313A)};
    // The parts overlap in height so that no gap shows between them: the lower body spans 0.22 to
    // 0.9 m, the windows 0.86 to 1.4 m and the roof 1.34 to 1.44 m.
    sculptor.Cushion(paint, Up(0.22f), {1.8f, 0.68f, 4.3f}, 0.32f, {0.02f, 0.05f});
    sculptor.Cushion(windows, {0, 0.86f, -0.35f}, {1.64f, 0.54f, 3}, 0.16f, {0.15f, 0.58f});
    sculptor.Cushion(paint, {0, 1.34f, -0.35f}, {1.34f, 0.1f, 1.86f}, 0.16f);
    for (const float side : {-1.0f, 1.0f}) {
        sculptor.Rod(paint, {0.81f * side, 0.86f, -0.35f}, {0.66f * side, 1.36f, -0.35f}, 0.04f, 0.04f, 3);
        sculptor.Block(Paints::kWhite, {0.52f * side, 0.6f, 2.1f}, {0.34f, 0.09f, 0.08f});
        sculptor.Block(Matte(0xA8302C), {0.52f * side, 0.62f, -2.1f}, {0.34f, 0.08f, 0.08f});
    }
}

void AddWheel(const Sculptor& sculptor, float side, bool withSpoke) {
    // The pitch lays the drum's upright axis along +Z, and the turn then points it outwards, along
    // +X or -X. Heights below are therefore distances outwards: the tyre ends at 0.22, the hub cap
    // lies between 0.225 and 0.24, and the spoke reaches 0.25 to stand clear of it.
    const Sculptor wheel = sculptor.At({}, 90 * side).Pitched(90);
    wheel.Drum(Matte(0x26272A), {}, kWheelRadius, 0.22f, 10);
    wheel.Lathe(Paints::kSteel, {}, {{0.2f, 0.225f}, {0, 0.24f}}, 8);
    if (withSpoke)
        wheel.Block(Paints::kSteel, Up(0.2f), {0.34f, 0.05f, 0.07f});
}

void AddBoat(const Sculptor& sculptor) {
    constexpr int kRibs = 7;
    // The top edge of the hull, from the stern at rib 0 to the bow at rib 6. Both sides close to x
    // = 0 at the bow, where the edge has risen from 0.55 to 0.8 m. Rib 3 lies at z = 0, about 1.01
    // m from the middle and 0.61 m up.
    const auto gunwale = [](int rib, float side) {
        const float along = float(rib) / (kRibs - 1);
        return Vector3{side * 1.15f * (1 - along * along * along), 0.55f + 0.25f * along * along, 7 * along - 3.5f};
    };
    for (const float side : {-1.0f, 1.0f}) {
        // Row 0 is the same edge drawn in and flattened to y = 0, so the hull narrows towards the
        // water; row 1 is the edge itself, which the deck below shares.
        sculptor.Surface(Paints::kWhite, kRibs, 2, [&](int rib, int row) {
            return Vertex{gunwale(rib, side) * (row == 0 ? Vector3{0.75f, 0, 0.92f} : kUnitScale),
                          {side, -0.2f, 0.1f * float(rib)}};
        });
    }
    sculptor.Surface(Paints::kOak, kRibs, 2, [&](int rib, int row) {
        return Vertex{gunwale(rib, row == 0 ? -1 : 1), kUp};
    });
    sculptor.Upright(Paints::kWhite, {-1.1f, 0, -3.5f}, {1.1f, 0, -3.5f}, 0.55f, -kForward);
    sculptor.Cushion(Matte(0x3B4A56), {0, 0.55f, -0.4f}, {1.5f, 0.7f, 2.6f}, 0.15f, {0.1f, 0.25f});
    sculptor.Cushion(Paints::kWhite, {0, 1.2f, -0.6f}, {1.5f, 0.1f, 2.6f}, 0.15f);
}

} // namespace Sample
