/*
 * Grows trees, shrubs, pot plants, beds and hedges from chance draws and simple surfaces. Trees
 * and shrubs share GrowCrown, which takes a crown as a list of overlapping lobes, fills them with
 * dark balls and scatters leaves over the outside; PlantBed sets shrubs out on a grid. One Random
 * is passed by reference through all of it, so a plant depends on the draws made before it, and
 * reordering calls changes the result.
 */
#include "Planting.h"

#include "Palette.h"

#include <algorithm>

using namespace Engine;

namespace Sample {
namespace {

constexpr uint32_t kShrubColors[] = {0x6A9052, 0x789C55, 0x86A55F, 0x5C8556, 0x9AB06C};
constexpr uint32_t kBlossomColors[] = {0xB5A6D6, 0xF1EDDA, 0xE6B9C4};

struct Lobe {
    Vector3 centre;
    float radius;
};

Vector3 AnyDirection(Random& random) {
    // The added 0.15 tips the directions upwards, so a crown gets fewer leaves on its underside.
    return (random.InsideUnitSphere() + Up(0.15f)).Normalized();
}

/// A leaf lies anyhow but is shaded as if it followed the crown, which makes the crown look soft.
void AddLeaf(const Sculptor& sculptor, Random& random, const Paint& foliage, Vector3 place, Vector3 outwards,
             float size) {
    const Vector3 facing = (outwards + AnyDirection(random) * 0.7f).Normalized();
    // The cross products give two axes in the leaf's plane: along has the length size, across 0.62
    // of it.
    const Vector3 along = Cross(facing, AnyDirection(random)).Normalized() * size;
    const Vector3 across = Cross(facing, along) * 0.62f;
    const Vector3 normal = outwards + facing * 0.5f;
    // The two tips, place - along and place + along, take opposite corners of the 2 by 2 grid,
    // which makes the quad a diamond.
    const std::array corners{place - along, place + across, place - across, place + along};
    sculptor.Surface(foliage.Shaded(random.Range(0.8f, 1.2f)), 2, 2, [&](int column, int row) {
        return Vertex{corners[2 * row + column], normal};
    });
}

/// Dark cores that stop the eye, under a coat of leaves.
void GrowCrown(const Sculptor& sculptor, Random& random, const Paint& foliage, const std::vector<Lobe>& lobes,
               int leaves, const Paint* blossom = nullptr) {
    float surface = 0;
    for (const Lobe& lobe : lobes) {
        // The core ends at 0.82 of the radius and the leaves begin at 0.86, so they lie outside
        // it.
        sculptor.Ball(foliage.Shaded(0.85f), lobe.centre, kUnitScale * (lobe.radius * 0.82f),
                      leaves > 300  ? 8
                      : leaves > 20 ? 6
                                    : 5,
                      0.08f);
        surface += 4 * kPi * lobe.radius * lobe.radius;
    }
    // A leaf's size follows from the surface it has to cover, so four times the leaves are half as
    // large. The cap holds back sparse crowns: a bush of radius r with 18 leaves would get 0.38 r
    // and is kept to 0.34 r. There must be at least one lobe.
    const float leafSize = std::min(0.46f * std::sqrt(surface / float(leaves)), 0.34f * lobes.front().radius);
    // Counts leaves that are placed, not tries: a spot inside another lobe is dropped and drawn
    // again. A lobe doesn't reject its own leaves, because they start at 0.86 of its radius and
    // the test ends at 0.85.
    for (int grown = 0; grown < leaves;) {
        const Lobe lobe = Pick(random, lobes);
        const Vector3 outwards = AnyDirection(random);
        const Vector3 place = lobe.centre + outwards * (lobe.radius * random.Range(0.86f, 1.06f));
        if (std::ranges::any_of(
                lobes, [&](const Lobe& other) { return Distance(place, other.centre) < 0.85f * other.radius; }))
            continue;
        const bool inFlower = blossom && grown % 2 == 0;
        AddLeaf(sculptor, random, inFlower ? *blossom : foliage, place, outwards,
                inFlower ? 0.6f * leafSize : leafSize);
        ++grown;
    }
}

} // namespace

void GrowTree(const Sculptor& sculptor, Random& random, const TreeKind& kind, float height) {
    const Paint bark = Matte(kind.bark);
    const float spread = kind.spread * height;
    const float girth = 0.02f * height;
    const Vector3 fork = Vector3{random.Range(-0.02f, 0.02f), 0.3f, random.Range(-0.02f, 0.02f)} * height;
    sculptor.Rod(bark, {}, fork, girth, 0.75f * girth, 6);

    const bool detailed = kind.leaves > 100;
    const int boughs = kind.leaves > 300 ? 8 : detailed ? 5 : 3;
    const float firstYaw = random.Range(0, 360);
    // The top lobe ends 0.04 of the spread below the tree's full height.
    std::vector<Lobe> lobes{{Up(height - 0.6f * spread), 0.56f * spread}};
    // With few leaves one large lobe carries most of the crown, and its top is exactly at the
    // height.
    if (!detailed)
        lobes.front() = {Up(height - 0.8f * spread), 0.8f * spread};
    for (int bough = 0; bough < boughs; ++bough) {
        const float rise = float(bough) / float(boughs);
        // A turn of 137.5 degrees, the golden angle, keeps boughs from lining up above each other.
        // Later boughs sit higher and closer to the trunk.
        const Vector3 reach = Heading(firstYaw + 137.5f * float(bough)) * (spread * Lerp(0.62f, 0.42f, rise));
        lobes.push_back({reach + Up(height * Lerp(0.47f, 0.76f, rise)), spread * random.Range(0.4f, 0.54f)});
    }
    // Limbs lead to the first lobes, the top one and then the lowest boughs, so there must be no
    // more limbs than lobes: a detailed tree has at least 6 for its 4. Starting one girth below
    // the fork buries the joint in the trunk.
    for (int limb = 0; limb < (detailed ? 4 : 1); ++limb)
        sculptor.Rod(bark, fork - Up(girth), lobes[limb].centre, 0.65f * girth, 0.25f * girth, 4);
    GrowCrown(sculptor, random, Matte(kind.foliage).Shaded(random.Range(0.88f, 1.12f)), lobes, kind.leaves);
}

void GrowShrub(const Sculptor& sculptor, Random& random, float radius) {
    const Paint foliage = Matte(Pick(random, kShrubColors));
    // Drawn even for a bush without flowers, so the number of draws is the same either way.
    const Paint blossom = Matte(Pick(random, kBlossomColors));
    const bool inFlower = random.Range() < 0.3f;
    // The centre is only 0.55 of the radius up, so the ball is partly sunk in the ground and rises
    // to about 1.55 radii.
    GrowCrown(sculptor, random, foliage, {{Up(0.55f * radius), radius}}, radius > 0.6f ? 34 : 18,
              inFlower ? &blossom : nullptr);
}

void GrowPotPlant(const Sculptor& sculptor, Random& random, float height) {
    const float pot = 0.28f * height;
    sculptor.Lathe(Paints::kLinen, {}, {{0.35f * pot, 0}, {0.5f * pot, pot}}, 7);
    sculptor.Lathe(Paints::kSoil, {}, {{0.5f * pot, pot}, {0, pot}}, 7);
    constexpr int kBlades = 9;
    for (int blade = 0; blade < kBlades; ++blade) {
        const Sculptor turned = sculptor.At(Up(pot), 137.5f * float(blade));
        // The first blade adds 0.72 to the pot's 0.28 and so reaches the full height; later ones
        // stay lower.
        const Vector3 tip = Vector3{0, Lerp(0.72f, 0.35f, float(blade) / kBlades), random.Range(0.12f, 0.3f)} * height;
        const Vector3 belly = tip * Vector3{0, 0.7f, 0.5f}, side = kRight * (0.07f * height);
        // Drawn once for each side, so that a blade also shows from behind.
        for (const Vector3 facing : {kForward, -kForward})
            turned.Quad(Matte(0x4F8045), {Vector3{}, belly - side, tip, belly + side}, facing);
    }
}

void PlantBed(const Sculptor& sculptor, Random& random, const Paint& edge, const Area& area, float height) {
    constexpr float kSpacing = 0.95f;
    const Area soil = area.Grown(-0.08f);
    sculptor.Box(edge, area, 0, height, kSides);
    sculptor.Floor(Paints::kSoil, soil, height);
    for (const Area& rim : area.Without(soil))
        sculptor.Floor(edge, rim, height);

    // Even a narrow bed gets one row: 4 m by 0.6 m gives 4 columns and 1 row.
    const int columns = std::max(1, int(area.Width() / kSpacing)), rows = std::max(1, int(area.Depth() / kSpacing));
    for (int index = 0; index < columns * rows; ++index) {
        const Vector3 place{
            area.west + area.Width() * (float(index % columns) + random.Range(0.35f, 0.65f)) / float(columns), height,
            area.south + area.Depth() * (float(index / columns) + random.Range(0.35f, 0.65f)) / float(rows)};
        GrowShrub(sculptor.At(place), random, random.Range(0.36f, 0.58f));
    }
}

void PlantHedge(const Sculptor& sculptor, Random& random, Vector3 from, Vector3 to, float height) {
    constexpr float kHalfWidth = 0.45f;
    constexpr Vector2 kSection[] = {{-1, 0}, {-1, 0.82f}, {-0.55f, 1}, {0.55f, 1}, {1, 0.82f}, {1, 0}};
    // There are at least 2 stations, so stations - 1 can divide below. A hedge of 5 m gets 6,
    // spaced 1 m apart.
    const int stations = int(Distance(from, to) / 1.1f) + 2;
    const Vector3 along = (to - from).Normalized(), side = Cross(kUp, along);
    // The first and the last station are doubled and pinched, to close the ends.
    sculptor.Surface({&Materials::kGrain, Hex(0x678A52)}, stations + 2, int(std::size(kSection)),
                     [&](int column, int row) {
                         const float end = column == 0 ? -1.0f : column == stations + 1 ? 1.0f : 0.0f;
                         const Vector2 point = kSection[row];
                         const Vector3 spine = Lerp(from, to, float(column - 1) / float(stations - 1));
                         // An end column drops the side offset, so its points fold into one
                         // upright line a little lower than the hedge.
                         if (end != 0)
                             return Vertex{spine + along * (0.15f * end) + Up(0.8f * point.y * height), along * end};
                         // Scaling by point.y leaves the feet on the ground in a straight line.
                         // The normal takes the stray too, four times as strong, so that the
                         // shading shows the bumps.
                         const Vector3 stray = random.InsideUnitSphere() * (0.09f * point.y);
                         return Vertex{spine + side * (point.x * kHalfWidth) + Up(point.y * height) + stray,
                                       side * point.x + Up(point.y * point.y) + stray * 4};
                     });
}

} // namespace Sample
