/*
 * Carries GPS coordinates into a 3D scene using two anchor places known in both. The ratio of
 * their distances gives the scale and the difference of their directions the rotation; a
 * coordinate is then set out from the first anchor. Both object references are dereferenced, so
 * they must be set.
 */
#include "morvana/map/geo/CoordMapping.h"

#include "morvana/map/geo/MapProjection.h"

namespace Morvana {

using namespace Engine;

float CoordMapping::WorldDistance() const {
    return Distance(pointA->Position(), pointB->Position());
}

float CoordMapping::Gps2WorldBearingOffsetAngle() const {
    // If B lies at bearing 90 from A but straight ahead in the scene, the offset is 90, and a
    // coordinate due east is placed straight ahead.
    return GPS::bearingTo(coordA, coordB) - SignedAngle(kForward, pointB->Position() - pointA->Position(), kUp);
}

Vector3 CoordMapping::GpsCoord2WorlPosition(GpsCoord coord) const {
    // World units per kilometre: anchors 2 km and 100 units apart give 50.
    const float scale = GpsDistance() > 0 ? WorldDistance() / GpsDistance() : 0;
    const Vector2 offset = GetPointFromDistanceAndBearing(
        scale * GPS::HaversineDistance(coordA, coord), GPS::bearingTo(coordA, coord) - Gps2WorldBearingOffsetAngle());
    return pointA->Position() + Vector3(offset.x, 0, offset.y);
}

void CoordMapping::Describe(Type<CoordMapping>& type) {
    type.Setting("pointA", &CoordMapping::pointA)
        .Setting("coordA", &CoordMapping::coordA)
        .Setting("pointB", &CoordMapping::pointB)
        .Setting("coordB", &CoordMapping::coordB);
}

void GeoSceneLocation::Describe(Type<GeoSceneLocation>& type) {
    type.Setting("coordMapping", &GeoSceneLocation::coordMapping)
        .Setting("coord", &GeoSceneLocation::coord)
        .Setting("zoomLevel", &GeoSceneLocation::zoomLevel)
        .Setting("sizeInMeters", &GeoSceneLocation::sizeInMeters)
        .Setting("gpsScale", &GeoSceneLocation::gpsScale);
}

} // namespace Morvana
