/*
 * Supplies the coordinate, the box and the spherical formulas that the projections and layer
 * filters build on. Boxes store longitude as x and latitude as y, and derive north and east from
 * origin plus size. Distances all scale with the one shared radius, while bearings do not depend
 * on it.
 */
#include "morvana/map/geo/Gps.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/Type.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;

void GpsCoord::Describe(Type<GpsCoord>& type) {
    type.Setting("latitude", &GpsCoord::latitude).Setting("longitude", &GpsCoord::longitude);
}

GpsBox::GpsBox(GpsCoord c1, GpsCoord c2)
    : GpsBox(std::max(c1.latitude, c2.latitude), std::min(c1.longitude, c2.longitude),
             std::min(c1.latitude, c2.latitude), std::max(c1.longitude, c2.longitude)) {}

GpsBox GpsBox::Intersect(const GpsBox& b1, const GpsBox& b2) {
    GpsBox common;
    common.coord = b1.coord.Intersection(b2.coord);
    return common;
}

void GpsBox::SetSouth(float latitude) {
    // The height must come first, because North() still needs the old south edge. With south 10
    // and height 5, moving south to 12 gives height 3 and keeps north at 15.
    coord.height = North() - latitude;
    coord.y = latitude;
}

void GpsBox::SetWest(float longitude) {
    coord.width = East() - longitude;
    coord.x = longitude;
}

void GpsBox::Describe(Type<GpsBox>& type) {
    type.Setting("coord", &GpsBox::coord);
}

float& GPS::R() {
    struct Earth {
        float radius = 6372.8f;
    };
    static PerRun<Earth> earth;
    return earth->radius;
}

float GPS::HaversineDistance(GpsCoord point1, GpsCoord point2) {
    const float north = std::sin((point2.latitude - point1.latitude) * kDegreesToRadians / 2);
    const float east = std::sin((point2.longitude - point1.longitude) * kDegreesToRadians / 2);
    // Meridians draw together towards the poles: at latitude 60 this is 0.25, so after the square
    // root a small step in longitude counts half.
    const float narrowing =
        std::cos(point1.latitude * kDegreesToRadians) * std::cos(point2.latitude * kDegreesToRadians);
    // Rounding can take the sum past 1 for opposite points.
    return 2 * std::asin(std::sqrt(Clamp01(north * north + narrowing * east * east))) * R();
}

float GPS::bearingTo(GpsCoord point1, GpsCoord point2) {
    const float from = point1.latitude * kDegreesToRadians;
    const float to = point2.latitude * kDegreesToRadians;
    const float turn = (point2.longitude - point1.longitude) * kDegreesToRadians;
    const float east = std::cos(to) * std::sin(turn);
    const float north = std::cos(from) * std::sin(to) - std::sin(from) * std::cos(to) * std::cos(turn);
    // East comes first so that 0 is north and angles grow clockwise. From (0, 0) to (0, 90), east
    // is 1 and north 0, which gives 90.
    return std::atan2(east, north) * kRadiansToDegrees;
}

} // namespace Morvana
