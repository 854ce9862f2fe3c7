/*
 * Offers two ways to put coordinates on a flat map. MapPlacement goes out from a known spot by
 * distance and bearing, while CornerMapping interpolates between two corners and then shifts the
 * result to the middle of the picture.
 */
#include "morvana/map/geo/MapProjection.h"

#include "engine/reflect/Type.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;

Vector2 GetPointFromDistanceAndBearing(float distance, float bearing) {
    const float angle = bearing * kDegreesToRadians;
    // Sine gives x because bearings start at north: 90 degrees is (distance, 0).
    return {distance * std::sin(angle), distance * std::cos(angle)};
}

Vector2 MapPlacement::PositionOf(GpsCoord coord) const {
    const float distance = GPS::HaversineDistance(originCoord, coord);
    return originPosition + GetPointFromDistanceAndBearing(distance, GPS::bearingTo(originCoord, coord)) * scale;
}

void MapPlacement::Describe(Type<MapPlacement>& type) {
    type.Setting("originPosition", &MapPlacement::originPosition)
        .Setting("originCoord", &MapPlacement::originCoord)
        .Setting("scale", &MapPlacement::scale);
}

Vector2 CornerMapping::PercentScreenPosition(Vector2 coord) const {
    if (RatioLat() == 0 || RatioLon() == 0)
        return {0.5f, 0.5f};
    // The coordinate holds latitude in x, so the axes swap here. RatioLat is negative for a
    // north-west and south-east pair: from 50 down to 40, latitude 48 gives -2 / -10 = 0.2 from
    // the top, hence 0.8 from the bottom.
    return {(coord.y - northWest.longitude) / RatioLon(), 1 - (coord.x - northWest.latitude) / RatioLat()};
}

Vector2 CornerMapping::CoordPositionOnMap(Vector2 coord) const {
    return PercentScreenPosition(coord) * mapSize - mapSize / 2;
}

std::vector<Vector2> CornerMapping::KeepNear(std::span<const Vector2> coords) const {
    const GpsCoord centre = GpsBox(northWest, southEast).Center();
    // This is the whole diagonal, not half, so points somewhat outside the picture are kept too.
    const float radius = GPS::HaversineDistance(northWest, southEast);
    std::vector<Vector2> near;
    std::ranges::copy_if(coords, std::back_inserter(near),
                         [&](Vector2 coord) { return GPS::HaversineDistance(centre, GpsCoord(coord)) <= radius; });
    return near;
}

} // namespace Morvana
