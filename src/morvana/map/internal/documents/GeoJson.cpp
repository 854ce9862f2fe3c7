/*
 * Converts between JSON and the map's coordinates, in both directions. The Pair functions keep the
 * order of the numbers, while the Position functions swap them; routes, lines and points of
 * GeoJSON go through the latter.
 */
#include "morvana/map/internal/documents/GeoJson.h"

namespace Morvana::GeoJson {

using namespace Engine;

Vector2 ReadPair(const Json& json) {
    if (json.IsArray())
        return {json[0].AsFloat(), json[1].AsFloat()};
    return {json["x"].AsFloat(), json["y"].AsFloat()};
}

Json WritePair(Vector2 pair) {
    return Json::Array{pair.x, pair.y};
}

GpsCoord ReadPosition(const Json& json) {
    const Vector2 pair = ReadPair(json);
    // The swap makes [4, 47] latitude 47 and longitude 4.
    return {pair.y, pair.x};
}

std::vector<Vector2> ReadPositions(const Json& json) {
    std::vector<Vector2> coords;
    for (const Json& position : json.Items())
        coords.push_back(ReadPosition(position));
    return coords;
}

Json WritePosition(GpsCoord coord) {
    return WritePair({coord.longitude, coord.latitude});
}

std::vector<Vector2> ReadFirstLine(const Json& collection) {
    return ReadPositions(collection["features"][0]["geometry"]["coordinates"]);
}

Json CreateGeometryPoint(Json lng, Json lat) {
    return Json::Object{{"coordinates", Json::Array{std::move(lng), std::move(lat)}}, {"type", "Point"}};
}

Json CreateGeometryLineString(std::span<const Vector2> points) {
    Json::Array positions;
    for (Vector2 point : points)
        positions.push_back(WritePosition(GpsCoord(point)));
    return Json::Object{{"coordinates", std::move(positions)}, {"type", "LineString"}};
}

} // namespace Morvana::GeoJson
