#pragma once

#include "morvana/map/documents/LayerItems.h"
#include "morvana/map/geo/MapProjection.h"
#include "morvana/map/opendata/OpenData.h"

namespace Morvana::Umap {

/// A line as (latitude, longitude) points.
using Polyline = std::vector<Engine::Vector2>;

/// Without the ways that repeat an earlier one, forwards or backwards.
std::vector<Polyline> GetUniqueWays(const std::vector<Polyline>& ways);
/// Joins each way to the first earlier one with which it shares an end; one pass, so the order matters.
std::vector<Polyline> ConcatenateWays(const std::vector<Polyline>& ways);

struct MapOptions {
    std::string name;
    double latitude = 0;
    double longitude = 0;
    int zoom = 0;
};

/// Builds the uMap document of a map, layer by layer.
class Writer {
public:
    explicit Writer(const CornerMapping& corners) : mCorners(corners), mBox(corners.northWest, corners.southEast) {}

    /// The data set must have been resolved.
    void AddLayer(const LayerRules& rules, const Osm& osm, std::span<const OpenData> paths);
    Engine::Json Document(const MapOptions& options) const;

private:
    void AddNode(const LayerRules& rules, const OsmNode& node);
    void AddWay(const LayerRules& rules, const OsmWay& way);
    void AddPath(const OpenData& path);
    void AddRelation(const LayerRules& rules, const OsmRelation& relation);

    // Each of these takes the next identifier.
    const Engine::Json& CreatePointForLayer(const OsmResponseObject& element, GpsCoord coord);
    void CreateLineForLayer(const OsmResponseObject& element, const Polyline& line,
                            const std::string& customColor = "");
    void CreatePathForPoint(const OsmNode& targetNode, const Engine::Json& targetPoint);
    const Engine::Json& AddFeature(const OsmResponseObject& element, Engine::Json geometry, std::string_view kind,
                                   const std::string& customColor);

    CornerMapping mCorners;
    GpsBox mBox;
    int mNextId = 1;
    std::string mCategory;
    Engine::Json::Array mFeatures;
    Engine::Json::Array mRoutes;
    Engine::Json::Array mLayers;
};

} // namespace Morvana::Umap
