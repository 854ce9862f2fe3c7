/*
 * Builds a pavilion from two plates, walls, slats and furniture, and can set it in a round garden
 * as a model of its own. BuildPavilion works in deck coordinates, with height 0 on top of the
 * deck. ModelPavilion splits building, garden and ground into separate nodes and measures from the
 * lawn, so the people on the deck need kDeckHeight added.
 */
#include "Pavilion.h"

#include "Figures.h"
#include "Furniture.h"
#include "Planting.h"
#include "Ribbon.h"
#include "Walls.h"

using namespace Engine;

namespace Sample {
namespace {

using namespace Paints;
using enum Ribbon::Facing;

constexpr float kDeckHeight = 0.16f;
constexpr Area kGardenRoom{-4.2f, -1.6f, 1.2f, 2.6f};
// An opening's x and z must lie on an edge of kGardenRoom, and its width must fit there: the first
// spans x -3.9 to -1.1 on the south side. The north side stays closed.
constexpr Opening kOpenings[] = {{OpeningKind::Window, -2.5f, -1.6f, 180, 2.8f},
                                 {OpeningKind::Passage, 0.05f, -1.6f, 180, 1.7f},
                                 {OpeningKind::Window, 1.2f, 0.5f, 90, 3.4f},
                                 {OpeningKind::Window, -4.2f, -0.4f, 270, 1.2f}};

/// A plate with round corners whose top is at height 0.
void BuildPlate(const Sculptor& sculptor, const Paint& top, const Paint& underside, const Area& area, float thickness) {
    constexpr float kRadius = 1.6f, kRim = 0.25f;
    const Ribbon edge(area, kRadius);
    // The inset equals the radius, so the corners of middle are the centres of the round corners,
    // and Around gathers each arc into one point. The area must therefore be more than 3.2 m wide
    // and deep.
    const Area middle = area.Grown(-kRadius);
    edge.Strip(sculptor, kRender, Ribbon::Parallel(0, -thickness), Ribbon::Parallel(0, 0), Outwards);
    edge.Strip(sculptor, kRender, Ribbon::Parallel(0, 0), Ribbon::Parallel(kRim, 0), Upwards);
    edge.Strip(sculptor, top, Ribbon::Parallel(kRim, 0), Ribbon::Around(middle, 0), Upwards);
    sculptor.Floor(top, middle, 0);
    edge.Strip(sculptor, underside, Ribbon::Parallel(0, -thickness), Ribbon::Around(middle, -thickness), Downwards);
    sculptor.Ceiling(underside, middle, -thickness);
}

} // namespace

void BuildPavilion(const Sculptor& sculptor) {
    const Sculptor deck = sculptor.At(Up(kDeckHeight));
    BuildPlate(deck, kDecking, kRender, {-5.6f, -4.4f, 5.8f, 3.6f}, kDeckHeight);
    // The top lies 0.26 above room height and the plate is 0.26 thick, so its underside meets the
    // walls at 2.85.
    BuildPlate(deck.At(Up(kRoomHeight + 0.26f)), kLawn, kParquet, {-5.3f, -3.1f, 5.4f, 3.5f}, 0.26f);

    SkinWalls(deck, AllSides(kTimber), kGardenRoom, kFacadeThickness, kRoomHeight, kOpenings);
    // Takes the same outline and openings as the timber so that the holes line up; the negative
    // thickness puts the lining on the room's side.
    SkinWalls(deck.Indoors(), AllSides(kPlaster), kGardenRoom, -kLiningThickness, kRoomHeight, kOpenings);
    for (const Opening& opening : kOpenings)
        FitGlazing(deck, deck, opening);
    for (float x = 1.6f; x < 4.4f; x += 0.2f)
        deck.Block(kLarch, {x, 0, 2.7f}, {0.06f, kRoomHeight, 0.12f}, kSides);
    deck.Rod(kBronze, {4.4f, 0, -2.1f}, {4.4f, kRoomHeight, -2.1f}, 0.06f, 0.06f, 8);

    AddSofaGroup(deck.Indoors().At({-2, 0, 1}), Matte(0xC98B66));
    AddDiningGroup(deck.At({3.4f, 0, 0.3f}, 90), kWhite, 3);
    AddLounger(deck.At({-3, 0, -3.2f}, -80));
}

Node ModelPavilion() {
    Node model{"Pavilion"};
    // The fixed seed repeats the same draws on each run. One draw more or less changes what is
    // grown after it.
    Random random(7);
    const Sculptor garden(model["Garden"]);
    BuildPavilion(Sculptor(model["Building"]));
    garden.Lathe(kLawn, {}, {{14, 0}, {0, 0}}, 64);
    garden.Lathe(kRender, {}, {{14.3f, 0}, {14, 0}}, 64);
    garden.Lathe(kRender, {}, {{14.3f, -0.6f}, {14.3f, 0}}, 64);
    // The squared index bends the path eastwards: x is 0.2 for the first stone and about 1.9 for
    // the eighth.
    for (int stone = 0; stone < 8; ++stone)
        garden.Block(kStone, {0.2f + 0.035f * float(stone * stone), 0, -5.1f - 1.1f * float(stone)},
                     {1.5f, 0.04f, 0.75f});

    GrowTree(garden.At({-8.4f, 0, 5.4f}), random, Trees::kOak.Finer(), 9);
    GrowTree(garden.At({3, 0, 8.6f}), random, Trees::kLime.Finer(), 8);
    GrowTree(garden.At({7.8f, 0, 6.4f}), random, Trees::kBirch.Finer(), 7.5f);
    GrowTree(garden.At({-9.6f, 0, -3.4f}), random, Trees::kCherry.Finer(), 4.8f);
    // 39 shrubs, from just north of west round by north to the south-east, which leaves the south
    // open for the path.
    for (float yaw = -70; yaw < 125; yaw += 5)
        GrowShrub(garden.At(Heading(yaw) * random.Range(11.4f, 13)), random, random.Range(0.5f, 1));
    AddPerson(garden.At({1.5f, kDeckHeight, -3.4f}, 150), random);
    AddPerson(garden.At({2.3f, kDeckHeight, -3.7f}, -70), random);
    // Level with the foot of the garden's rim.
    Sculptor(model["Ground"]).Floor(Matte(0xDDDCD6), {-500, -500, 500, 500}, -0.6f);
    return model;
}

} // namespace Sample
