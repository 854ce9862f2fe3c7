/*
 * Turns scenery triangles into a walkable mesh with Recast and searches it with Detour. The
 * constructor converts the settings to voxel units, finds the floor, traces it into polygons with
 * height detail and packs these into a single Detour tile. A step that fails throws through
 * Require, whereas scenery without walkable ground leaves mDetour null, and both searches then
 * come back empty. Points and corners go to the libraries as plain float arrays, so Vector3 must
 * stay three packed floats.
 */
#include "engine/physics/navigation/NavigationMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// With cells of 0.1 m this is an area of 400 by 400 metres.
constexpr double kMaxCells = 16e6;
// A search that runs out of nodes settles for a way to the nearest polygon it has reached.
constexpr int kMaxSearchNodes = 16384;
// Limits both the polygons of a corridor and the corners of the path through it.
constexpr int kMaxPathLength = 2048;
/// How far from the mesh, in metres, a walk may start.
constexpr float kStartReach = 2;

// Recast's objects must go back through its own free functions, so each pointer carries the
// matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, const char* step) {
    if (!done)
        throw std::runtime_error(std::string("Cannot build the navigation mesh: ") + step);
}

rcConfig Configure(const Triangles& scenery, const NavigationMesh::Settings& settings,
                   const std::optional<Box>& bounds) {
    // Written so that a cell size that is not a number fails as well.
    Require(settings.cellSize >= 0.01f, "the cell size is below a centimetre");
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellSize / 2;
    config.walkableSlopeAngle = settings.slopeLimit;
    // Height and radius round up and the climb rounds down, so the voxel walker is no smaller or
    // nimbler than the real one. With cells of 0.1 m, thus 0.05 m high, a height of 1.72 becomes
    // 35, a step of 0.33 becomes 6 and a radius of 0.25 becomes 3. Recast needs a height of at
    // least 3.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / config.ch)));
    config.walkableClimb = static_cast<int>(settings.stepHeight / config.ch);
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxSimplificationError = 1.1f;
    config.maxEdgeLen = 120;
    // Counted in cells: with cells of 0.1 m, isolated patches below 0.64 m² are dropped, and
    // regions below 4 m² are merged into neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = 10 * config.cs;
    config.detailSampleMaxError = 2 * config.ch;

    // Reads the first corner, so the scenery must not be empty; the constructor has checked that.
    rcCalcBounds(&scenery.corners[0].x, static_cast<int>(scenery.corners.size()), config.bmin, config.bmax);
    config.bmax[1] += settings.agentHeight;
    if (bounds) {
        const Vector3 low = bounds->Min();
        const Vector3 high = bounds->Max();
        // Bounds can only shrink the box around the scenery. If the two do not meet, a side turns
        // negative, which the check of columns and rows catches; their product alone would not, as
        // two negatives make a positive.
        rcVmax(config.bmin, &low.x);
        rcVmin(config.bmax, &high.x);
    }
    // Counted in doubles before Recast makes integers of them, so that a huge area is refused
    // rather than overflowing.
    const double columns = (config.bmax[0] - config.bmin[0]) / config.cs;
    const double rows = (config.bmax[2] - config.bmin[2]) / config.cs;
    Require(columns >= 1 && rows >= 1, "there is no scenery within its bounds");
    Require(columns * rows <= kMaxCells, "the area is too large; narrow its bounds or widen its cells");
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

/// The voxels on which the agent can stand.
Owned<rcCompactHeightfield> FindFloor(rcContext* context, const rcConfig& config, const Triangles& scenery) {
    const float* corners = &scenery.corners[0].x;
    // Recast takes int indices, so those of the scenery must have the size of an int.
    const auto* indices = reinterpret_cast<const int*>(scenery.indices.data());
    const auto cornerCount = static_cast<int>(scenery.corners.size());
    const auto triangleCount = static_cast<int>(scenery.indices.size() / 3);
    // Must start as zeros: the call below marks the triangles that are flat enough and leaves the
    // others untouched.
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(context, config.walkableSlopeAngle, corners, cornerCount, indices, triangleCount,
                            areas.data());

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch) &&
                rcRasterizeTriangles(context, corners, cornerCount, indices, areas.data(), triangleCount, *solid,
                                     config.walkableClimb),
            "voxelising failed");
    // This filter adds floor, such as kerbs low enough to step on, while the next two take away
    // ledges and places with too little headroom. Run later, it could bring back what they had
    // removed.
    rcFilterLowHangingWalkableObstacles(context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Erosion pulls the floor back from walls by the agent's radius, so that paths can treat the
    // agent as a point. It must come before the regions, which in turn need the distance field.
    Require(rcBuildCompactHeightfield(context, config.walkableHeight, config.walkableClimb, *solid, *floor) &&
                rcErodeWalkableArea(context, config.walkableRadius, *floor) && rcBuildDistanceField(context, *floor) &&
                rcBuildRegions(context, *floor, 0, config.minRegionArea, config.mergeRegionArea),
            "partitioning failed");
    return floor;
}

dtNavMeshCreateParams Describe(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
                               const NavigationMesh::Settings& settings) {
    // Borrows the arrays of both meshes, which must therefore outlive the call that packs them.
    // The agent's sizes are in metres here, not in cells as in rcConfig.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    tile.walkableHeight = settings.agentHeight;
    tile.walkableRadius = settings.agentRadius;
    tile.walkableClimb = settings.stepHeight;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;
    tile.buildBvTree = true;
    return tile;
}

} // namespace

struct NavigationMesh::Detour {
    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point{};
    };

    dtNavMesh mesh;
    // Holds a pointer to the mesh above, which is therefore declared first and destroyed last.
    // Path searches write to its node pool even through const methods, so two threads must not
    // search one mesh at once.
    dtNavMeshQuery query;
    dtQueryFilter everywhere;

    Spot Locate(Vector3 point, float reach) const {
        const float extents[] = {reach, reach, reach};
        Spot spot;
        // When nothing lies within the box, the polygon stays 0, which callers take as "not
        // found".
        query.findNearestPoly(&point.x, extents, &everywhere, &spot.polygon, &spot.point.x);
        return spot;
    }
};

NavigationMesh::NavigationMesh(const Triangles& scenery, const Settings& settings, const std::optional<Box>& bounds) {
    if (scenery.indices.empty())
        return;
    rcContext context(false);
    const rcConfig config = Configure(scenery, settings, bounds);
    const Owned<rcCompactHeightfield> floor = FindFloor(&context, config, scenery);

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildContours(&context, *floor, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
                rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
                rcBuildPolyMeshDetail(&context, *polygons, *floor, config.detailSampleDist, config.detailSampleMaxError,
                                      *heights),
            "tracing failed");
    // Bare of walkable ground is a valid result, but Detour refuses an empty tile, which would end
    // in the error below.
    if (polygons->npolys == 0)
        return;
    std::fill_n(polygons->flags, polygons->npolys, 1); // A polygon without any flag passes no filter.

    dtNavMeshCreateParams tile = Describe(*polygons, *heights, settings);
    unsigned char* data = nullptr;
    int size = 0;
    mDetour = std::make_unique<Detour>();
    // On success the mesh owns `data` and frees it, as the flag asks. Detour's corner indices have
    // 16 bits, which limits the size of the tile.
    Require(dtCreateNavMeshData(&tile, &data, &size) &&
                dtStatusSucceed(mDetour->mesh.init(data, size, DT_TILE_FREE_DATA)) &&
                dtStatusSucceed(mDetour->query.init(&mDetour->mesh, kMaxSearchNodes)),
            "it has too many corners");
}

// Defined here because the unique_ptr can only delete Detour where that type is complete.
NavigationMesh::~NavigationMesh() = default;

std::optional<Vector3> NavigationMesh::Nearest(Vector3 point, float reach) const {
    const Detour::Spot spot = mDetour ? mDetour->Locate(point, reach) : Detour::Spot{};
    return spot.polygon ? std::optional(spot.point) : std::nullopt;
}

std::vector<Vector3> NavigationMesh::FindPath(Vector3 from, Vector3 to) const {
    if (!mDetour)
        return {};
    const Detour::Spot start = mDetour->Locate(from, kStartReach);
    if (!start.polygon)
        return {};
    // The start itself lies within that reach, so there always is a goal.
    Detour::Spot goal = mDetour->Locate(to, Distance(to, start.point) + kStartReach);

    const dtNavMeshQuery& query = mDetour->query;
    std::vector<dtPolyRef> corridor(kMaxPathLength);
    int polygons = 0;
    // If the goal cannot be reached, the corridor ends at the polygon found nearest to it, and the
    // goal then moves to that polygon's point closest to `to`.
    query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &mDetour->everywhere, corridor.data(),
                   &polygons, kMaxPathLength);
    if (polygons == 0)
        return {};
    if (corridor[polygons - 1] != goal.polygon)
        query.closestPointOnPoly(corridor[polygons - 1], &to.x, &goal.point.x, nullptr);

    // A corner at every polygon's edge makes the path follow the ground up and down.
    std::vector<Vector3> corners(kMaxPathLength);
    int count = 0;
    // A way with more crossings than the limit is cut off there, short of the goal.
    query.findStraightPath(&start.point.x, &goal.point.x, corridor.data(), polygons, &corners[0].x, nullptr, nullptr,
                           &count, kMaxPathLength, DT_STRAIGHTPATH_ALL_CROSSINGS);
    corners.resize(count);
    return corners;
}

} // namespace Engine
