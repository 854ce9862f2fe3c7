/*
 * Models the surroundings of the residence as a tree of named nodes, along with a list of lamps in
 * site coordinates. SiteBuilder::Build runs its steps in a fixed order, and the steps add geometry
 * to nodes of mSite through Sculptors. Ground is first planned flat in a Patchwork, where later
 * pieces replace earlier ones, and is then turned into floors. The streets leave a hole the size
 * of kPlot, which the garden fills, leaving in turn a hole for kFootprint. Several steps draw from
 * the shared mRandom, so adding or moving a draw changes what the later steps get.
 */
#include "Site.h"

#include "Figures.h"
#include "Furniture.h"
#include "Neighbours.h"
#include "Pavilion.h"
#include "Plan.h"
#include "Planting.h"
#include "Walls.h"

using namespace Engine;

namespace Sample {
namespace {

using namespace Paints;

// Areas are written west, south, east, north, with x growing to the east and z to the north.
// Paving and lawn lie at y = 0, and the levels below are measured from there.
constexpr float kHorizon = 900;
constexpr float kRoadLevel = -0.12f;
constexpr float kRiverLevel = -1.3f;
constexpr Area kRiver{-kHorizon, -72, kHorizon, -40};
constexpr Area kQuayStreet{-kHorizon, -32, kHorizon, -25.5f};
constexpr Area kEastStreet{33, -25.5f, 39, kHorizon};
constexpr Area kBackStreet{-kHorizon, 27, kHorizon, 33};
// The south edge is the river wall at z = -40. The other edges are the far sides of the pavements,
// 3 beyond the asphalt: 39 + 3 = 42 to the east and west, 33 + 3 = 36 to the north.
constexpr Area kWalkable{-42, -40, 42, 36};
constexpr Area kPool{4.5f, -18.6f, 16.5f, -13.4f};
constexpr Vector3 kPavilionPlace{17, 0, 17.6f};

/// A level piece of ground.
struct Cover {
    Paint paint;
    Area area;
    float y = 0;
};

/// Level pieces of ground that never overlap: each new one replaces what was there.
class Patchwork {
public:
    // Every cover that touches the hole is replaced by the pieces left around it, which keep its
    // paint and height. A cover that lies wholly inside the hole disappears.
    void Cut(const Area& hole) {
        std::vector<Cover> rest;
        for (const Cover& cover : mCovers)
            for (const Area& piece : cover.area.Without(hole))
                rest.push_back({cover.paint, piece, cover.y});
        mCovers = std::move(rest);
    }

    void Lay(const Paint& paint, const Area& area, float y = 0) {
        // The cut has to come before the new cover is added, or the cover would cut itself away.
        Cut(area);
        mCovers.push_back({paint, area, y});
    }

    /// Pieces are split at the district's edge, since only those inside it get a fine lightmap.
    void Build(const Sculptor& sculptor) const {
        for (const Cover& cover : mCovers) {
            // A cover may lie wholly outside the district, and then there is no near piece to
            // build.
            if (const Area near = cover.area.Within(kDistrict); !near.IsEmpty())
                sculptor.Floor(cover.paint, near, cover.y);
            for (const Area& far : cover.area.Without(kDistrict))
                sculptor.Floor(cover.paint, far, cover.y);
        }
    }

private:
    std::vector<Cover> mCovers;
};

/// The sides of a hollow in the ground.
void LineHollow(const Sculptor& sculptor, const Paint& paint, const Area& area, float bottom) {
    // `bottom` is below zero, so the walls start there and rise by -bottom to end at ground level:
    // with -0.12 they are 0.12 high. The tiny negative thickness makes them face into the hollow.
    // It can't be zero, because SkinWalls takes the facing from it.
    SkinWalls(sculptor.At(Up(bottom)), AllSides(paint), area, -0.001f, -bottom, {});
}

// Good for a single Build, which moves the finished site out of the builder.
class SiteBuilder {
public:
    Site Build() {
        BuildColliders();
        LayStreets();
        MarkStreets();
        FurnishStreets();
        BuildNeighbours();
        BuildSkyline();
        LayGarden();
        PlantGarden();
        FurnishGarden();
        AddPassersBy();
        // A member isn't moved by a plain return, so without std::move the whole model would be
        // copied.
        return std::move(mSite);
    }

private:
    Sculptor Part(std::string_view name) { return Sculptor(mSite.model[name]); }

    void BuildColliders() {
        Node& colliders = mSite.model["COLLIDERS_ENV"];
        const Sculptor fences(colliders["COL_PIETON"]);
        // The negative thickness puts the barrier 0.3 inside kWalkable and turns its faces towards
        // the people within.
        SkinWalls(fences, AllSides(kCollider), kWalkable, -0.3f, 1.2f, {});
        fences.Box(kCollider, kPool, 0, 1, kSides);
        fences.At(kPavilionPlace).Box(kCollider, {-4.4f, -1.8f, 1.4f, 2.8f}, 0, kRoomHeight, kSides);
        // The ground is split in two, the surroundings and the plot, under separate nodes. The
        // footprint gets no collider here.
        for (const Area& piece : kWalkable.Without(kPlot))
            Sculptor(colliders["COL_SOLS_ENV"]).Floor(kCollider, piece, 0);
        for (const Area& piece : kPlot.Without(kFootprint))
            Sculptor(colliders["COL_SOLS_PROJET"]).Floor(kCollider, piece, 0);
    }

    void LayStreets() {
        const std::array streets{kQuayStreet, kBackStreet, kEastStreet, kEastStreet.Mirrored()};
        Patchwork ground;
        ground.Lay(Matte(0xCBD1BC), {-kHorizon, -kHorizon, kHorizon, kHorizon});
        ground.Lay(kPaving, kRiver.Grown(8).Within({-kHorizon, -kHorizon, kHorizon, 0}));
        // The margins reach exactly to the plot: the quay street's north edge is -25.5 + 3.5 =
        // -22, the back street's south edge 27 - 3 = 24 and the east street's west edge 33 - 3 =
        // 30. Changing a street or kPlot alone would open a gap or hide paving under the plot.
        for (const Area& street : streets)
            ground.Lay(kPaving, street.Grown(street.south == kQuayStreet.south ? 3.5f : 3));
        // Asphalt goes down in a second pass, after the paving of all the streets. In a single
        // pass, the paved margin of one street would cut across the asphalt of another where they
        // meet.
        for (const Area& street : streets)
            ground.Lay(kAsphalt, street, kRoadLevel);
        ground.Lay({&Materials::kWater, Hex(0x7FA5AE)}, kRiver, kRiverLevel);
        // Comes last, so that nothing laid above is left under the garden.
        ground.Cut(kPlot);

        const Sculptor streetscape = Part("SOLS_ENVIRONNEMENT");
        ground.Build(streetscape);
        // Walls on both banks rise from the water to 0.45 above the ground as parapets. They are
        // cut at the district's edges, as the ground is.
        for (const float z : {kRiver.south, kRiver.north})
            for (const auto [west, east] :
                 {Vector2{-kHorizon, kDistrict.west}, {kDistrict.west, kDistrict.east}, {kDistrict.east, kHorizon}})
                streetscape.Box(kStone, {west, z - 0.25f, east, z + 0.25f}, kRiverLevel, 0.45f);
        // These are the blocks between the streets. Only their sides are built, as kerbs that
        // close the 0.12 step from the asphalt up to the paving, since the Patchwork has already
        // made the tops.
        for (const Area& block :
             {Area{kDistrict.west, -25.5f, -39, 27}, Area{-33, -25.5f, 33, 27}, Area{39, -25.5f, kDistrict.east, 27},
              Area{kDistrict.west, 33, -39, kDistrict.north}, Area{-33, 33, 33, kDistrict.north},
              Area{39, 33, kDistrict.east, kDistrict.north}, Area{kDistrict.west, -39, kDistrict.east, -32}})
            streetscape.Box(kConcrete, block, kRoadLevel, 0, kSides);
    }

    void MarkStreets() {
        // Slightly above the asphalt, so that the two surfaces don't coincide and flicker.
        constexpr float kPaintLevel = kRoadLevel + 0.025f;
        const Sculptor road = Part("SOLS_ENVIRONNEMENT");
        const float middle = kQuayStreet.Centre().z;
        // Dashes 2.6 long start every 6 from x = 5, and are mirrored to the west. That keeps the
        // middle of the road free for the crossing, which reaches from -2 to 2.
        for (float x = 5; x < kDistrict.east - 3; x += 6) {
            const Area dash{x, middle - 0.07f, x + 2.6f, middle + 0.07f};
            road.Floor(kWhite, dash, kPaintLevel);
            road.Floor(kWhite, dash.Mirrored(), kPaintLevel);
        }
        // Stripes and gaps are 0.5 each. They run from z = -31.5 to -26, which makes six stripes.
        for (float z = kQuayStreet.south + 0.5f; z < kQuayStreet.north - 0.5f; z += 1)
            road.Floor(kWhite, {-2, z, 2, z + 0.5f}, kPaintLevel);
    }

    void AddStreetLamp(Vector3 foot, float yaw) {
        const Sculptor post = Part("MOBILIERS").At(foot, yaw);
        post.Rod(kBronze, {}, Up(4.4f), 0.055f, 0.035f);
        post.Box(kBronze, {-0.08f, -0.06f, 0.08f, 0.9f}, 4.4f, 4.45f);
        post.Box(kLampShade, {-0.07f, 0.3f, 0.07f, 0.88f}, 4.34f, 4.4f, kAllFaces);
        // The arm reaches along the post's own z axis, so the light's place has to be turned with
        // the post before it is stored. It hangs just below the shade: with the foot at z = -24.9
        // and a yaw of 180, it ends up at z = -25.5, above the kerb.
        mSite.lamps.push_back({post.ToWorld({0, 4.3f, 0.6f}), 9.5f, 1.5f});
    }

    void AddBollard(Vector3 foot) {
        const Sculptor bollard = Part("MOBILIERS").At(foot);
        bollard.Block(kBronze, {}, {0.12f, 0.7f, 0.12f}, kSides);
        bollard.Block(kLampShade, Up(0.7f), {0.12f, 0.14f, 0.12f});
        // The light sits above the bollard's top at 0.84, clear of its own geometry. The foot is
        // taken as a site position, and no yaw is needed.
        mSite.lamps.push_back({foot + Up(1.1f), 3.6f, 1.5f});
    }

    void FurnishStreets() {
        const Sculptor furniture = Part("MOBILIERS"), trees = Part("VEGETATION_RUES");
        // Everything in this loop is placed twice, to the east and to the west, by changing the
        // sign of x. Where a lamp faces sideways, its yaw changes sign too.
        for (const float side : {-1.0f, 1.0f}) {
            for (const float x : {9.0f, 28.0f, 47.0f, 66.0f, 86.0f})
                AddStreetLamp({x * side, 0, -24.9f}, 180);
            for (const float x : {16.0f, 38.0f, 60.0f})
                AddStreetLamp({x * side, 0, -32.7f}, 180);
            for (const float z : {-8.0f, 14.0f, 46.0f})
                AddStreetLamp({32.4f * side, 0, z}, 90 * side);
            AddStreetLamp({14 * side, 0, 26.4f}, 0);
            for (const float x : {44.0f, 55.0f, 66.0f, 77.0f})
                GrowTree(trees.At({x * side, 0, -35.5f}), mRandom, Trees::kStreet, mRandom.Range(6, 7.2f));
            for (const float x : {9.0f, 22.0f}) {
                AddBench(furniture.At({x * side, 0, -38}));
                PlantBed(trees, mRandom, kStone, {x * side - 3, -35.6f, x * side + 3, -34.5f}, 0.35f);
            }
        }
        // Cars park on the quay's north side only: its two lanes carry the traffic.
        for (const auto [x, z, yaw] : {Vector3{-17, -26.9f, -90},
                                       {13, -26.9f, -90},
                                       {-46, -26.9f, -90},
                                       {52, -26.9f, -90},
                                       {37.7f, -9, 0},
                                       {37.7f, -3.2f, 0},
                                       {-37.7f, 6, 180},
                                       {-8, 31.7f, -90}})
            AddCar(furniture.At({x, kRoadLevel, z}, yaw), mRandom);
        // Boats float at the river's level and cars stand at the road's, both below the paving at
        // 0.
        for (const auto [x, z, yaw] : {Vector3{-14, -42.2f, 90}, {-24, -42.2f, 88}, {19, -42.3f, -91}})
            AddBoat(furniture.At({x, kRiverLevel, z}, yaw));
    }

    void BuildNeighbours() {
        const Sculptor houses = Part("VOISINS"), trees = Part("VEGETATION_RUES");
        for (const float side : {-1.0f, 1.0f}) {
            // The western rows are mirror images of the eastern ones, so the positions below are
            // written for the east side. The trees further down are not mirrored, and get their
            // side from the sign of x.
            const Sculptor half = houses.Scaled({side, 1, 1});
            BuildHouseRow(half.At({45, 0, -21}), mRandom, 62, 3);
            // Turned by 180, a row runs back to the west, so it starts at the far end: 45 + 62 =
            // 107. It therefore covers the same stretch as the row before it, back to back.
            BuildHouseRow(half.At({107, 0, 23}, 180), mRandom, 62, 3);
            BuildHouseRow(half.At({44, 0, 37}), mRandom, 60, 4);
            BuildHouseRow(half.At({44, 0, 84}, 90), mRandom, 30, 4);
            BuildHouseRow(half.At({100, 0, -88}, 180), mRandom, 52, 3);
            for (const auto [x, z] : {Vector2{47, 0},
                                      {56, 3},
                                      {70, -1},
                                      {88, 2},
                                      {8, 58},
                                      {22, 61},
                                      {15, 80},
                                      {66, 60},
                                      {80, 68},
                                      {96, 58},
                                      {10, -84},
                                      {24, -88},
                                      {38, -84},
                                      {17, -98}})
                GrowTree(trees.At({x * side + mRandom.Range(-2, 2), 0, z}), mRandom, Trees::kDistant,
                         mRandom.Range(7, 11));
        }
        // This row runs from -29 to 29 across the middle, so it is built once, outside the loop.
        BuildHouseRow(houses.At({-29, 0, 37}), mRandom, 58, 3);
    }

    /// The rest of the town, of which only the outline shows through the haze.
    void BuildSkyline() {
        // A separate sequence leaves mRandom untouched, so changes to the skyline don't alter the
        // garden or the people that come after it.
        Random random(5);
        for (const float side : {-1.0f, 1.0f}) {
            const Sculptor half = Part("VOISINS").Scaled({side, 1, 1});
            // These rows start beyond kDistrict. The break between x = 30 and x = 45 leaves the
            // east street open to the horizon.
            for (const float z : {-170.0f, -128.0f, 100.0f, 138.0f, 185.0f}) {
                BuildHouseRow(half.At({2, 0, z}), random, 28, 3, Windows::None);
                BuildHouseRow(half.At({45, 0, z}), random, 150, 3, Windows::None);
            }
            for (const float z : {-96.0f, -20.0f, 10.0f, 38.0f, 70.0f})
                BuildHouseRow(half.At({124, 0, z}), random, 90, 3, Windows::None);
        }
    }

    // The order matters, as each layer replaces what is below it. The water goes after the pool's
    // stone border, of which it leaves a rim 0.6 wide, and the footprint is cut last, through lawn
    // and terrace alike.
    void LayGarden() {
        Patchwork ground;
        ground.Lay(kLawn, kPlot);
        ground.Lay(kStone, {-19, -11, 19, 9});
        ground.Lay(kStone, {-2.2f, kPlot.south, 2.2f, -11});
        ground.Lay(kStone, kPool.Grown(0.6f));
        ground.Lay(kDecking, {kPool.east + 0.6f, -19.2f, 23, -11});
        ground.Lay({&Materials::kWater, Hex(0x7CC3CE)}, kPool, -0.12f);
        ground.Cut(kFootprint);

        const Sculptor garden = Part("SOLS_PROJET");
        ground.Build(garden);
        LineHollow(garden, kTiles, kPool, -0.12f);
        LineHollow(garden, kConcrete, kFootprint, kRoomHeight - kStoreyHeight);
        // The second path starts where the first ends, at {-24, 0, 0}. The control points on
        // either side of that joint lie nearly on one line through it, so the path bends there
        // without a kink.
        LayPath(garden, {{{-2.2f, 0, -17.6f}, {-22, 0, -17.6f}, {-25, 0, -12}, {-24, 0, 0}}});
        LayPath(garden, {{{-24, 0, 0}, {-22.3f, 0, 20}, {-8, 0, 11}, {11.5f, 0, 15.5f}}});
    }

    /// A gravel path along a cubic Bézier curve, with a light now and then.
    void LayPath(const Sculptor& sculptor, const std::array<Vector3, 4>& controls) {
        constexpr int kSteps = 24;
        constexpr float kHalfWidth = 0.85f;
        // Finds a point beside the curve by De Casteljau's method. blend(0) and blend(1) are
        // points on the quadratic curves of the first and the last three controls. Mixing them
        // gives the point on the path, and their difference gives its direction, so they must not
        // coincide. A positive offset lies to the right of the way the path runs.
        const auto sideOfPath = [&](int step, float offset) {
            const float t = float(step) / kSteps;
            const auto blend = [&](int first) {
                return Lerp(Lerp(controls[first], controls[first + 1], t),
                            Lerp(controls[first + 1], controls[first + 2], t), t);
            };
            return Lerp(blend(0), blend(1), t) + Cross(kUp, blend(1) - blend(0)).Normalized() * offset;
        };
        // The gravel is a ribbon two vertices wide, raised by 0.03 because it lies on top of the
        // lawn instead of being cut into it.
        sculptor.Surface(kGravel, kSteps + 1, 2, [&](int step, int row) {
            return Vertex{sideOfPath(step, row == 0 ? -kHalfWidth : kHalfWidth) + Up(0.03f), kUp};
        });
        // Lights stand at steps 3, 8, 13, 18 and 23, on the right side and 0.3 off the gravel.
        for (int step = 3; step < kSteps; step += 5)
            AddBollard(sideOfPath(step, kHalfWidth + 0.3f));
    }

    void PlantGarden() {
        struct Specimen {
            const TreeKind& kind;
            float x, z, height;
        };
        const Specimen specimens[] = {
            {Trees::kOak, -26, 18.5f, 12},   {Trees::kLime, -27, -17.5f, 8.5f}, {Trees::kCherry, -15.5f, -13.2f, 4.8f},
            {Trees::kBirch, -27.4f, -5, 10}, {Trees::kBirch, -27, 3, 8.5f},     {Trees::kLime, -12, 19.5f, 10},
            {Trees::kOak, 1, 20, 10.5f},     {Trees::kLime, 26, 9, 10.5f},      {Trees::kBirch, 26.8f, 20.5f, 9.5f},
            {Trees::kBirch, 26.6f, 0.5f, 8}, {Trees::kCherry, 26, -16.5f, 4.6f}};
        const Sculptor plants = Part("VEGETATION_JARDIN");
        for (const Specimen& tree : specimens)
            GrowTree(plants.At({tree.x, 0, tree.z}), mRandom, tree.kind, tree.height);

        // Hedges stand 0.6 inside the plot's edge. The southern one starts at x = 3 on either
        // side, which leaves an opening for the entrance walk, 4.4 wide.
        const Area hedge = kPlot.Grown(-0.6f);
        for (const float side : {-1.0f, 1.0f}) {
            const Sculptor half = plants.Scaled({side, 1, 1});
            PlantHedge(half, mRandom, {3, 0, hedge.south}, {hedge.east, 0, hedge.south}, 0.9f);
            PlantHedge(half, mRandom, {hedge.east, 0, hedge.south}, {hedge.east, 0, hedge.north}, 1.3f);
            PlantBed(half, mRandom, kRender, {2.8f, -11, 16.6f, -10}, 0.4f);
            PlantBed(half, mRandom, kRender, {8.4f, -10, 9.4f, -7.3f}, 0.4f);
        }
        PlantHedge(plants, mRandom, {hedge.west, 0, hedge.north}, {hedge.east, 0, hedge.north}, 1.3f);

        // Each clump is a spiral of seven shrubs. Turning by 137.5 degrees each time and moving
        // out with the square root spreads them evenly: the first is at the centre, the second 0.6
        // away and the last about 1.47. The upper limit of their size falls from 0.95 to 0.65, so
        // the clump slopes down to its rim.
        for (const auto [x, z] :
             {Vector2{-6, -13.6f}, {-20.5f, -19}, {-21, 4}, {21.5f, -5}, {25.5f, -9}, {-4, 11}, {7, 20}, {-19, 20.5f}})
            for (int shrub = 0; shrub < 7; ++shrub)
                GrowShrub(
                    plants.At(Vector3{x, 0, z} + Heading(137.5f * float(shrub)) * (0.6f * std::sqrt(float(shrub)))),
                    mRandom, mRandom.Range(0.45f, 0.95f - 0.05f * float(shrub)));
    }

    void FurnishGarden() {
        const Sculptor furniture = Part("MOBILIERS");
        BuildPavilion(Part("PAVILLON").At(kPavilionPlace));
        mSite.lamps.push_back({kPavilionPlace + Vector3{2.5f, 2.9f, -1}, 7, 1.3f});
        // The wider gap between the second and third loungers is for the parasol at z = -15.3.
        for (const float z : {-17.6f, -16.4f, -14.2f})
            AddLounger(furniture.At({19.4f, 0, z}, 90));
        AddParasol(furniture.At({20.6f, 0, -15.3f}));
        AddBench(furniture.At({-10, 0, -18.8f}, 180));
        AddBench(furniture.At({-6, 0, 15.4f}));
        for (const float side : {-1.0f, 1.0f}) {
            AddBistroGroup(furniture.At({13.4f * side, 0, -8.6f}));
            for (const float z : {-20.0f, -13.0f})
                AddBollard({2.5f * side, 0, z});
        }
        // These lamps light the pool from above the water without any visible fitting.
        for (const float x : {6.5f, 10.5f, 14.5f})
            mSite.lamps.push_back({{x, 1.6f, kPool.Centre().z}, 5, 1.1f});
    }

    void AddPassersBy() {
        const Sculptor people = Part("ENV_PERSOS");
        for (const auto [x, z, yaw] : {Vector3{-1.3f, -14.5f, 0},
                                       {1.4f, -19, 180},
                                       {-11, -23.6f, 90},
                                       {-11.2f, -24.3f, 90},
                                       {19, -23.8f, -90},
                                       {-3, -36.8f, -90},
                                       {14, -36.9f, 90},
                                       {14.2f, -37.6f, 90},
                                       {-23.9f, -6, 10},
                                       {31.2f, 2, 180},
                                       {-30, -37, 90}})
            AddPerson(people.At({x, 0, z}, yaw), mRandom, 0.5f);
        // The first two stand less than a metre apart and face each other, and the third looks out
        // over the river.
        for (const auto [x, z, yaw] : {Vector3{18.2f, -12.2f, 140}, {18.9f, -12.7f, -50}, {-18, -39.1f, 180}})
            AddPerson(people.At({x, 0, z}, yaw), mRandom);
    }

    Site mSite;
    // The fixed seed starts each build with the same sequence.
    Random mRandom{2024};
};

} // namespace

Site ModelSite() {
    return SiteBuilder().Build();
}

} // namespace Sample
