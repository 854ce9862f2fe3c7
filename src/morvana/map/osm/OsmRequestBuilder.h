#pragma once

#include "engine/reflect/Entity.h"
#include "morvana/map/geo/Gps.h"

#include <string>
#include <vector>

namespace Morvana {

/// A tag filter. With an empty value, or "*", it matches whatever has the key.
struct OsmRequestBuilderKeyValue {
    std::string key;
    std::string value;

    static void Describe(Engine::Type<OsmRequestBuilderKeyValue>& type);
};

/// Writes the Overpass query that fetches a layer's OSM data.
struct OsmRequestBuilder {
    // Paths on an Overpass service.
    static constexpr const char* kInterpreterPath = "api/interpreter?data=";
    static constexpr const char* kKillQueriesPath = "api/kill_my_queries";

    std::vector<OsmRequestBuilderKeyValue> kvList;
    /// Uses `overrideKvList` in place of the filters.
    bool overrideKv = false;
    /// Statements written by hand, in which "{{bbox}}" stands for the box.
    std::string overrideKvList;
    float minLat = 0;
    float minLon = 0;
    float maxLat = 0;
    float maxLon = 0;
    /// Whether an element must pass all filters, and not just one.
    bool combineKv = false;
    bool queryNode = true;
    bool queryWay = true;
    bool queryRelation = true;

    void SetCorners(GpsCoord northWest, GpsCoord southEast);
    /// South, west, north and east, between commas.
    std::string GetBox() const;
    std::string GetRequest() const;

    static void Describe(Engine::Type<OsmRequestBuilder>& type);
};

} // namespace Morvana
