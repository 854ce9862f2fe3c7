#pragma once

#include "engine/base/Maths.h"
#include "engine/reflect/Entity.h"

namespace Morvana {

/// A point of the globe, in degrees north and east. As a vector it is (latitude, longitude).
struct GpsCoord {
    float latitude = 0;
    float longitude = 0;

    GpsCoord() = default;
    GpsCoord(float latitude, float longitude) : latitude(latitude), longitude(longitude) {}
    explicit GpsCoord(Engine::Vector2 coord) : latitude(coord.x), longitude(coord.y) {}

    Engine::Vector2 ToVector2() const { return {latitude, longitude}; }
    operator Engine::Vector2() const { return ToVector2(); }
    bool operator==(const GpsCoord&) const = default;

    static void Describe(Engine::Type<GpsCoord>& type);
};

/// The area between two meridians and two parallels.
struct GpsBox {
    /// Longitude runs along x and latitude along y: the reverse of a coordinate's vector.
    Engine::Rect coord;

    GpsBox() = default;
    GpsBox(float top, float left, float bottom, float right) : coord(left, bottom, right - left, top - bottom) {}
    /// Two opposite corners, in any order.
    GpsBox(GpsCoord c1, GpsCoord c2);

    /// Has a negative width or height when the two are apart.
    static GpsBox Intersect(const GpsBox& b1, const GpsBox& b2);

    Engine::Rect ToRect() const { return coord; }
    GpsCoord Center() const { return {coord.Center().y, coord.Center().x}; }
    /// The southern and western edges are in, the other two out.
    bool Contains(float latitude, float longitude) const { return coord.Contains({longitude, latitude}); }
    bool Contains(GpsCoord point) const { return Contains(point.latitude, point.longitude); }
    bool Overlaps(const GpsBox& other) const { return coord.Overlaps(other.coord); }

    // Moving an edge leaves the opposite one where it is.
    float North() const { return coord.y + coord.height; }
    float South() const { return coord.y; }
    float West() const { return coord.x; }
    float East() const { return coord.x + coord.width; }
    void SetNorth(float latitude) { coord.height = latitude - coord.y; }
    void SetEast(float longitude) { coord.width = longitude - coord.x; }
    void SetSouth(float latitude);
    void SetWest(float longitude);

    static void Describe(Engine::Type<GpsBox>& type);
};

/// Distances and directions on a round earth, in single precision.
namespace GPS {

/// The earth's radius in kilometres; changing it rescales every distance.
float& R();

/// Along the great circle, in kilometres.
float HaversineDistance(GpsCoord point1, GpsCoord point2);
/// The direction in which to set out from the first point, in degrees clockwise from north, from -180 to 180.
float bearingTo(GpsCoord point1, GpsCoord point2);

using Engine::SignedAngle;

} // namespace GPS

} // namespace Morvana
