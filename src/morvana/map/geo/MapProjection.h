#pragma once

#include "morvana/map/geo/Gps.h"

#include <span>
#include <vector>

namespace Morvana {

/// The offset, east and north, after going `distance` on a bearing in degrees.
Engine::Vector2 GetPointFromDistanceAndBearing(float distance, float bearing);

/// Places coordinates on a north-up picture by their distance and bearing from one known spot: the way of the markers.
struct MapPlacement {
    Engine::Vector2 originPosition;
    GpsCoord originCoord;
    /// Map units per kilometre.
    float scale = 0;

    Engine::Vector2 PositionOf(GpsCoord coord) const;

    static void Describe(Engine::Type<MapPlacement>& type);
};

/// Places coordinates in proportion between the two corners of a picture: the way of the overlays.
struct CornerMapping {
    GpsCoord northWest;
    GpsCoord southEast;
    Engine::Vector2 mapSize;

    float RatioLat() const { return southEast.latitude - northWest.latitude; }
    float RatioLon() const { return southEast.longitude - northWest.longitude; }
    /// Fractions of the picture, from its lower left corner.
    Engine::Vector2 PercentScreenPosition(Engine::Vector2 coord) const;
    /// From the middle of the picture.
    Engine::Vector2 CoordPositionOnMap(Engine::Vector2 coord) const;

    /// The coordinates that are no further from the map's middle than its diagonal is long.
    std::vector<Engine::Vector2> KeepNear(std::span<const Engine::Vector2> coords) const;

    bool operator==(const CornerMapping&) const = default;
};

} // namespace Morvana
