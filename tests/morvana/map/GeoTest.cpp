/*
 * Checks the map's geometry: great-circle distance and bearing, the bounding box, the projection
 * from coordinates to map units, and the triangulation of polygons. Expected values are worked out
 * by hand, and polygon results are judged by covered area, so the tests do not depend on which
 * triangles are chosen.
 */
#include "morvana/map/geo/MapProjection.h"
#include "morvana/map/internal/graphics/Triangulation.h"

#include <gmock/gmock.h>

namespace Morvana {
namespace {

using namespace Engine;
using testing::ElementsAre;

TEST(Gps, MeasuresDistanceAndBearing) {
    EXPECT_EQ(GPS::HaversineDistance({47, 2}, {47, 2}), 0);
    // Distances are in kilometres: one degree on the equator is about 111.226 for a radius near
    // 6372.8.
    EXPECT_NEAR(GPS::HaversineDistance({0, 0}, {0, 1}), 111.226, 0.001);
    EXPECT_NEAR(GPS::HaversineDistance({36.12f, -86.67f}, {33.94f, -118.4f}), 2887.26, 0.01);
    // These points are antipodes, where the formula is very sensitive to rounding, hence the wide
    // tolerance.
    EXPECT_NEAR(GPS::HaversineDistance({12.3f, 0}, {-12.3f, 180}), 20020.7, 10);

    EXPECT_NEAR(GPS::bearingTo({0, 0}, {0, 1}), 90, 1e-3);
    EXPECT_NEAR(GPS::bearingTo({0, 0}, {0, -1}), -90, 1e-3);
    // Due south may come out as 180 or -180, which are the same bearing.
    EXPECT_NEAR(std::abs(GPS::bearingTo({1, 0}, {0, 0})), 180, 1e-3);
}

TEST(GpsBox, IsHalfOpenAndMovesOneEdgeAtATime) {
    GpsBox box(GpsCoord(15, 20), GpsCoord(10, 28));
    // The rectangle holds west, south, width and height: 28 - 20 = 8 and 15 - 10 = 5.
    EXPECT_EQ(box.coord, Rect(20, 10, 8, 5));
    EXPECT_TRUE(box.Contains(10, 20));
    EXPECT_FALSE(box.Contains(15, 21));
    EXPECT_FALSE(box.Contains(11, 28));

    const GpsBox neighbour(15, 28, 10, 30);
    EXPECT_FALSE(box.Overlaps(neighbour));
    EXPECT_EQ(GpsBox::Intersect(box, neighbour).coord.width, 0);

    // Moving an edge leaves the opposite one in place, so the size shrinks: 15 - 12 = 3 and 28 -
    // 22 = 6.
    box.SetSouth(12);
    box.SetWest(22);
    EXPECT_EQ(box.coord, Rect(22, 12, 6, 3));
    EXPECT_EQ(box.Center(), GpsCoord(13.5f, 25));
}

TEST(MapProjection, PutsEastRightAndNorthUp) {
    constexpr float kKilometre = 1 / 111.226f;
    const MapPlacement placement{{10, 20}, {0, 0}, 50};
    // At 50 units per kilometre, one kilometre east moves x from 10 to 60.
    EXPECT_LT(Distance(placement.PositionOf({0, kKilometre}), {60, 20}), 0.01f);
    EXPECT_LT(Distance(placement.PositionOf({kKilometre, 0}), {10, 70}), 0.01f);

    const CornerMapping corners{{11, 20}, {10, 22}, {400, 200}};
    EXPECT_EQ(corners.CoordPositionOnMap({11, 20}), Vector2(-200, 100));
    EXPECT_EQ(corners.CoordPositionOnMap({10, 22}), Vector2(200, -100));
    const Vector2 coords[] = {{10.5f, 23}, {10.5f, 24}};
    // The corners end at longitude 22, so one degree beyond is kept and two degrees are not.
    EXPECT_THAT(corners.KeepNear(coords), ElementsAre(coords[0]));
}

// Adds up the absolute areas, so the winding of a triangle does not matter. Overlapping triangles
// are counted twice and push the sum above the polygon's area.
float CoveredArea(const std::vector<Vector2>& polygon) {
    const auto indices = Triangulate(polygon);
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3)
        area += std::abs(Cross(polygon[indices[i + 1]] - polygon[indices[i]],
                               polygon[indices[i + 2]] - polygon[indices[i]])) /
                2;
    return area;
}

TEST(Triangulation, CoversExactlyThePolygonFromAnyStartInEitherWinding) {
    const struct {
        const char* name;
        std::vector<Vector2> polygon;
        float area;
    } cases[] = {
        {"two points", {{0, 0}, {1, 1}}, 0},
        {"repeated point", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4},
        {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, 4},
        {"corner on a diagonal", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11},
    };
    for (auto [name, polygon, area] : cases)
        for (size_t start = 0; start < polygon.size(); ++start) {
            // The polygon is a copy, so it can be turned by one point each round. The comb's area
            // is 5 * 3 less two notches of 1 * 2, which is 11.
            std::rotate(polygon.begin(), polygon.begin() + 1, polygon.end());
            EXPECT_FLOAT_EQ(CoveredArea(polygon), area) << name;
            EXPECT_FLOAT_EQ(CoveredArea({polygon.rbegin(), polygon.rend()}), area) << name;
        }
}

TEST(Triangulation, EndsOnPolygonsThatCrossThemselvesOrAreNotNumbers) {
    // Four points need at most two triangles, so six indices. The call must also return at all.
    EXPECT_LE(Triangulate(std::vector<Vector2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}}).size(), 6U);
    EXPECT_TRUE(Triangulate(std::vector<Vector2>{{NAN, 0}, {2, 2}, {2, 0}}).empty());
}

} // namespace
} // namespace Morvana
