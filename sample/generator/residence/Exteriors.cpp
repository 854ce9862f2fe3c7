/*
 * Builds the outside of one storey as painted shapes under that storey's node. BuildExterior leads
 * the way: it sets up one sculptor for each group of parts, puts up the facade, and goes on to the
 * balcony and its furnishings only above the ground floor. The roof takes its own branch, and the
 * other upper storeys get a terrace at each end where the slab reaches past the footprint. Deck,
 * parapet and rail all follow the outline from BalconyEdge, which keeps them in line. One Random
 * runs through it all, so adding or reordering a draw changes what later draws give.
 */
#include "Exteriors.h"

#include "Figures.h"
#include "Furniture.h"
#include "Planting.h"
#include "Walls.h"

using namespace Engine;

namespace Sample {
namespace {

using namespace Paints;
using enum Ribbon::Facing;
using Station = Ribbon::Station;

// The ceiling of the storey below, measured from this storey's floor, which is height 0 for the
// sculptors here.
constexpr float kSoffit = kRoomHeight - kStoreyHeight;
constexpr float kBandThickness = 0.2f;
constexpr float kRailHeight = 1.1f;
constexpr float kPlanterSwell = 0.62f; ///< Where the balcony bulges more than this, its parapet holds plants.

/// The sculptors for the parts of a storey's outside, all with their origin on its floor.
struct Crew {
    Sculptor facade;
    Sculptor glass;
    Sculptor furniture;
    Sculptor plants;
    Sculptor people;
    Random& random;
};

// Grows with the square of the swell, so the straighter stretches keep a low kerb: 0.14 m at a
// swell of 0, 0.265 m at 0.5 and 0.64 m at 1. It has to stay below kRailHeight, as the glass fills
// what is left.
float ParapetHeight(const Station& station) {
    return 0.14f + 0.5f * station.swell * station.swell;
}

void BuildFacade(const Crew& crew, const Storey& storey) {
    const SidePaints paints = storey.level == kBasement ? AllSides(kConcrete)
                              : storey.level == 0       ? AllSides(kStone)
                                                        : SidePaints{kTimber, kTimber, kRender, kTimber};
    SkinWalls(crew.facade, paints, storey.footprint, kFacadeThickness, kRoomHeight, storey.openings);
    CapWalls(crew.facade.Indoors(), kWallCut, storey.footprint, kFacadeThickness, kRoomHeight);
    // Only openings in the outer walls are glazed here. Their centres lie on the footprint's edge
    // and so outside the footprint shrunk by 1 cm, while the centre of a door between rooms lies
    // inside it.
    for (const Opening& opening : storey.openings)
        if (!storey.footprint.Grown(-0.01f).Contains(opening.Centre()))
            FitGlazing(crew.facade, crew.glass, opening);
}

/// The white band at the slab's edge rises into a parapet where the balcony bulges; glass makes up the rail's height.
void BuildBalcony(const Crew& crew, const Storey& storey, const Ribbon& edge) {
    // Looks up the height at each station, so that the outer face, the top and the inner face meet
    // along the same line while the parapet rises and falls.
    const auto crest = [](float inwards) -> Ribbon::Line {
        return [inwards](const Station& station) { return station.Offset(inwards, ParapetHeight(station)); };
    };
    LayDeck(crew.facade, kDecking, storey);
    edge.Strip(crew.facade, kRender, Ribbon::Parallel(0, kSoffit), Ribbon::Around(storey.slab, kSoffit), Downwards);
    edge.Strip(crew.facade, kRender, Ribbon::Parallel(0, kSoffit), crest(0), Outwards);
    edge.Strip(crew.facade, kRender, crest(0), crest(kBandThickness), Upwards);
    edge.Strip(crew.facade, kRender, Ribbon::Parallel(kBandThickness, 0), crest(kBandThickness), Inwards);

    const auto handrail = [](float inwards, float drop) { return Ribbon::Parallel(inwards, kRailHeight - drop); };
    // A strip is seen from one side, so the pane is laid twice. It stands in the middle of the 0.2
    // m band and ends at 1.07 m, 5 mm above the lower edge of the handrail's sides, which hide its
    // top.
    for (const Ribbon::Facing facing : {Outwards, Inwards})
        edge.Strip(crew.glass, kRailGlass, crest(0.1f), handrail(0.1f, 0.03f), facing);
    edge.Strip(crew.facade, kSteel, handrail(0.075f, 0), handrail(0.125f, 0), Upwards);
    edge.Strip(crew.facade, kSteel, handrail(0.075f, 0.035f), handrail(0.075f, 0), Outwards);
    edge.Strip(crew.facade, kSteel, handrail(0.125f, 0.035f), handrail(0.125f, 0), Inwards);

    for (const Station& station : edge.Stations()) {
        if (station.swell < kPlanterSwell)
            continue;
        crew.facade.Lathe(kRender, station.Offset(0.55f, 0), {{0.22f, 0}, {0.3f, 0.5f}}, 5);
        GrowShrub(crew.plants.At(station.Offset(0.5f, 0.5f)), crew.random,
                  station.swell * crew.random.Range(0.42f, 0.6f));
    }
}

/// Upright timber slats along +Z, from floor to soffit.
void BuildScreen(const Sculptor& sculptor, float length) {
    for (float z = 0.05f; z < length; z += 0.19f)
        sculptor.Block(kLarch, {0, 0, z}, {0.1f, kRoomHeight, 0.06f});
}

void FurnishBalconies(const Crew& crew, const Storey& storey) {
    constexpr float kFront = kFootprint.south - kFacadeThickness;
    // Half a turn points the screen's +Z south, away from the facade and across the balcony.
    for (const float x : {-9.0f, 0.0f, 9.0f})
        if (x > storey.footprint.west && x < storey.footprint.east)
            BuildScreen(crew.facade.At({x, 0, kFront}, 180), 1.35f);
    for (int bay = 0; const float x : {-13.3f, -2.2f, 2.2f, 13.3f}) {
        if (x < storey.footprint.west || x > storey.footprint.east)
            continue;
        const Vector3 place{x, 0, kFront - 0.65f};
        // Bays beyond a set-back footprint are skipped before they are counted, so the alternation
        // has no gaps. Level 1 has bistro tables in bays 1 and 3 and loungers in 2 and 4; level 2
        // has them the other way round. The rule below puts a person in bay 3 on level 1 (3 + 2 =
        // 5) and in bay 1 on level 2 (1 + 4 = 5).
        if ((++bay + storey.level) % 2 == 0)
            AddBistroGroup(crew.furniture.At(place));
        else
            AddLounger(crew.furniture.At(place, 90 * Sign(x)));
        if ((bay + 2 * storey.level) % 5 == 0)
            AddPerson(crew.people.At(place + Vector3{-1.7f * Sign(x), 0, -0.3f}, 170), crew.random);
    }
}

void BuildPergola(const Sculptor& sculptor, const Area& area) {
    constexpr float kHeight = 2.55f;
    for (const Vector3 foot : area.Grown(-0.15f).Corners())
        sculptor.Block(kRender, foot, {0.14f, kHeight, 0.14f}, kSides);
    for (const Area& beam : area.Without(area.Grown(-0.22f)))
        sculptor.Box(kRender, beam, kHeight, kHeight + 0.22f, kAllFaces);
    for (float x = area.west + 0.45f; x < area.east - 0.3f; x += 0.36f)
        sculptor.Box(kLarch, {x - 0.035f, area.south + 0.22f, x + 0.035f, area.north - 0.22f}, kHeight + 0.03f,
                     kHeight + 0.19f, kAllFaces);
}

/// The terrace over a corner flat; `side` is 1 in the east and -1 in the west.
void FurnishTerrace(const Crew& crew, float side) {
    // All positions below are written for the east; a scale of -1 along X mirrors them to the
    // west. Whatever is added here has to go through a mirrored sculptor, or it lands in the east
    // for both sides.
    const Vector3 mirror{side, 1, 1};
    const Sculptor furniture = crew.furniture.Scaled(mirror), plants = crew.plants.Scaled(mirror);
    BuildPergola(crew.facade.Scaled(mirror), {11, -6.4f, 15.6f, -1.6f});
    AddDiningGroup(furniture.At({13.3f, 0, -4}, 90), kWhite, 3);
    AddLounger(furniture.At({14.4f, 0, 0.4f}, -90));
    AddLounger(furniture.At({14.4f, 0, 1.7f}, -90));
    PlantBed(plants, crew.random, kRender, {11.4f, 4.4f, 16.4f, 6.8f}, 0.5f);
    GrowTree(plants.At({14.8f, 0.5f, 5.5f}), crew.random, Trees::kOlive, 3.9f);
    GrowTree(plants.At({12.4f, 0.5f, 5.7f}), crew.random, Trees::kOlive, 2.9f);
    AddPerson(crew.people.Scaled(mirror).At({16.3f, 0, -1}, 110), crew.random);
}

void FurnishRoof(const Crew& crew, const Storey& storey) {
    const Area lid = storey.footprint.Grown(0.55f);
    crew.facade.Box(kRender, lid, kRoomHeight, kRoomHeight + 0.25f, kAllFaces);
    for (int panel = 0; panel < 12; ++panel) {
        // Two rows of six, 8 cm above the lid. Panel 7 is in column 1 of row 1, at x = -1.77 and z
        // = 4.3. The spacing of 1.18 m leaves 8 cm between panels 1.1 m wide.
        const Vector3 foot{-2.95f + 1.18f * float(panel % 6), kRoomHeight + 0.33f, 1.7f + 2.6f * float(panel / 6)};
        crew.facade.At(foot).Pitched(-12).Box({&Materials::kLacquer, Hex(0x34465E)}, {-0.55f, 0, 0.55f, 1.9f}, 0, 0.05f,
                                              kAllFaces);
    }

    BuildPergola(crew.facade, {-8.2f, -6.2f, -2, -1.4f});
    AddSofaGroup(crew.furniture.At({-5.1f, 0, -3.7f}), Matte(0xD8CDBB));
    for (const float x : {3.4f, 4.6f, 6.8f})
        AddLounger(crew.furniture.At({x, 0, -5.2f}));
    AddParasol(crew.furniture.At({5.7f, 0, -4.4f}));
    for (const float side : {-1.0f, 1.0f}) {
        const Sculptor plants = crew.plants.Scaled({side, 1, 1});
        plants.Box(kLawn, {4.6f, -0.4f, 9.4f, 3.6f}, 0, 0.08f);
        PlantBed(plants, crew.random, kRender, {4.6f, 3.6f, 9.4f, 6.6f}, 0.5f);
        GrowTree(plants.At({7.4f, 0.5f, 5}), crew.random, side > 0 ? Trees::kBirch : Trees::kOlive, 4.2f);
    }
    AddPerson(crew.people.At({0.6f, 0, -6.9f}, 160), crew.random);
    AddPerson(crew.people.At({1.3f, 0, -7}, 215), crew.random);
}

} // namespace

// The swell is a sine wave between 0 and 1 along X, shifted from level to level so that the bulges
// don't stack up. Its crest is near x = 0.07 on level 1 and near x = -7.6 on level 2. The phase is
// captured by value because the ribbon may call the function after this one has returned.
Ribbon BalconyEdge(const Storey& storey) {
    constexpr float kWavelength = 21, kShiftPerLevel = 2.3f;
    const Area& slab = storey.slab;
    const float phase = kShiftPerLevel * float(storey.level) - 0.75f;
    return Ribbon({slab.west - 1.6f, slab.south - 1.9f, slab.east + 1.6f, slab.north + 1.2f}, 2.4f, 1.5f,
                  [phase](float x) { return 0.5f + 0.5f * std::sin(2 * kPi * x / kWavelength + phase); });
}

void LayDeck(const Sculptor& sculptor, const Paint& paint, const Storey& storey) {
    // The deck runs 0.1 m in from the edge, under the 0.2 m parapet band, so its rim is out of
    // sight.
    BalconyEdge(storey).Strip(sculptor, paint, Ribbon::Parallel(0.1f, 0), Ribbon::Around(storey.slab, 0), Upwards);
    for (const Area& terrace : storey.slab.Without(storey.footprint))
        sculptor.Floor(paint, terrace, 0);
}

void BuildExterior(Node& floor, const Storey& storey, Random& random) {
    const Sculptor facade =
        Sculptor(floor[storey.level == kRoof ? "EXT_TOIT" : "EXT_FACADE"]).At(Up(storey.Elevation()));
    // The other sculptors are derived from the facade's, after it has been raised to the storey's
    // elevation, so that they share its origin and differ only in the node they fill.
    const Crew crew{facade,
                    facade.Into(floor["VITRES_BAIES"]),
                    facade.Into(floor["MOBS_TERRASSES"]),
                    facade.Into(floor["VEGET_JARDIN"]),
                    facade.Into(floor["PERSOS_HABITANTS"]),
                    random};
    BuildFacade(crew, storey);
    if (storey.level <= 0)
        return;

    BuildBalcony(crew, storey, BalconyEdge(storey));
    if (storey.level == kRoof)
        return FurnishRoof(crew, storey);
    FurnishBalconies(crew, storey);
    if (storey.slab.east > storey.footprint.east)
        FurnishTerrace(crew, 1);
    if (storey.slab.west < storey.footprint.west)
        FurnishTerrace(crew, -1);
}

} // namespace Sample
