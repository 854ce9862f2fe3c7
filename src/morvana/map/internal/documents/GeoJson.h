#pragma once

#include "engine/base/Json.h"
#include "morvana/map/geo/Gps.h"

#include <span>
#include <vector>

/// GeoJSON writes a position as [longitude, latitude]; in memory it is the other way round.
namespace Morvana::GeoJson {

/// From [x, y] or {"x", "y"}; anything else is (0, 0).
Engine::Vector2 ReadPair(const Engine::Json& json);
Engine::Json WritePair(Engine::Vector2 pair);

GpsCoord ReadPosition(const Engine::Json& json);
std::vector<Engine::Vector2> ReadPositions(const Engine::Json& json);
Engine::Json WritePosition(GpsCoord coord);
/// The line of a feature collection's first feature, which is how routes come.
std::vector<Engine::Vector2> ReadFirstLine(const Engine::Json& collection);

Engine::Json CreateGeometryPoint(Engine::Json lng, Engine::Json lat);
Engine::Json CreateGeometryLineString(std::span<const Engine::Vector2> points);

} // namespace Morvana::GeoJson
