/*
 * Turns OSM elements and open-data paths into GeoJSON features and gathers them into the layers of
 * one uMap document. AddLayer runs once for each layer: features pile up in mFeatures, which it
 * then empties into a finished layer, while the routes to points gather in mRoutes across the
 * layers. Document puts the finished layers and one last layer of routes together. Points, lines
 * and routes draw their identifiers from one counter, so these stay unique in the whole document
 * and depend on the order of the calls.
 */
#include "morvana/map/internal/documents/UmapWriter.h"

#include "engine/base/Log.h"
#include "morvana/map/internal/documents/GeoJson.h"
#include "morvana/map/internal/documents/UmapReader.h"

#include <algorithm>

namespace Morvana::Umap {

using namespace Engine;

namespace {

Polyline Reversed(const Polyline& line) {
    return {line.rbegin(), line.rend()};
}

/// Extends `line` at the end that `piece` leads to or starts from.
bool TryJoin(Polyline& line, const Polyline& piece) {
    // The tests below read front() and back(), which an empty line does not have.
    if (line.empty() || piece.empty())
        return false;
    // The shared point is left out of the piece so that it is not doubled: the line C-D and the
    // piece A-B-C give A-B-C-D.
    if (piece.back() == line.front())
        line.insert(line.begin(), piece.begin(), piece.end() - 1);
    else if (line.back() == piece.front())
        line.insert(line.end(), piece.begin() + 1, piece.end());
    else
        return false;
    return true;
}

Json Feature(Json geometry, Json properties) {
    return Json::Object{{"type", "Feature"}, {"geometry", std::move(geometry)}, {"properties", std::move(properties)}};
}

Json Layer(const std::string& name, size_t rank, Json::Array features) {
    const Json::Object options{
        {"name", name},      {"rank", rank},      {"fields", Json::Array()},      {"editMode", "advanced"},
        {"browsable", true}, {"inCaption", true}, {"remoteData", Json::Object()}, {"displayOnLoad", true}};
    return Json::Object{{"type", "FeatureCollection"}, {"features", std::move(features)}, {"_umap_options", options}};
}

} // namespace

std::vector<Polyline> GetUniqueWays(const std::vector<Polyline>& ways) {
    std::vector<Polyline> unique;
    for (const Polyline& way : ways) {
        const Polyline backwards = Reversed(way);
        // Each way is compared with all those kept so far, so the work grows with the square of
        // their number.
        if (std::ranges::none_of(unique, [&](const Polyline& kept) { return kept == way || kept == backwards; }))
            unique.push_back(way);
    }
    return unique;
}

std::vector<Polyline> ConcatenateWays(const std::vector<Polyline>& ways) {
    std::vector<Polyline> joined;
    for (const Polyline& way : ways) {
        const Polyline backwards = Reversed(way);
        auto line = joined.begin();
        // TryJoin does the joining itself, so the loop stops at the first line that has taken the
        // way, forwards or backwards. Lines already joined are not tried against each other: A-B,
        // C-D, B-C gives A-B-C and C-D, although both end at C.
        while (line != joined.end() && !TryJoin(*line, way) && !TryJoin(*line, backwards))
            ++line;
        if (line == joined.end())
            joined.push_back(way);
    }
    return joined;
}

void Writer::AddLayer(const LayerRules& rules, const Osm& osm, std::span<const OpenData> paths) {
    // Must be set before the calls below, since AddFeature writes it into each feature.
    mCategory = rules.name;
    for (const auto& node : osm.nodes)
        AddNode(rules, *node);
    for (const auto& way : osm.ways)
        AddWay(rules, *way);
    for (const OpenData& path : paths)
        AddPath(path);
    for (const auto& relation : osm.relations)
        AddRelation(rules, *relation);
    // The exchange leaves mFeatures empty for the next layer. Ranks start at 1, because Document
    // gives 0 to the layer of routes.
    mLayers.push_back(Layer(RemoveDiacritics(rules.name), mLayers.size() + 1, std::exchange(mFeatures, {})));
}

Json Writer::Document(const MapOptions& options) const {
    const Json::Object properties{{"name", options.name},
                                  {"zoom", options.zoom},
                                  {"center", Json::Object{{"lat", options.latitude}, {"lng", options.longitude}}},
                                  {"fields", Json::Array()},
                                  {"slideshow", Json::Object()},
                                  {"limitBound", Json::Object()},
                                  {"zoomControl", true},
                                  {"fullscreenControl", true}};
    Json document = Json::Object{{"type", "umap"},
                                 {"geometry", GeoJson::CreateGeometryPoint(options.longitude, options.latitude)},
                                 {"properties", properties},
                                 {"uri", ""}};
    // The gathered layers are copied, not moved, so more can be added and the document built
    // again.
    document.Set("layers", mLayers).Append(Layer(kRoutesLayer, 0, mRoutes));
    return document;
}

void Writer::AddNode(const LayerRules& rules, const OsmNode& node) {
    if (rules.Hides(node) || !mBox.Contains(node.Coord()))
        return;
    // The reference points into mFeatures, so it must be used before another feature is added.
    // CreatePathForPoint adds to mRoutes only.
    const Json& point = CreatePointForLayer(node, node.Coord());
    if (node.HasRoute())
        CreatePathForPoint(node, point);
}

void Writer::AddWay(const LayerRules& rules, const OsmWay& way) {
    // A hidden way is treated like one without bounds, so that a single test drops both.
    const auto bounds = rules.Hides(way) ? std::nullopt : way.GetCoordBounds();
    if (!bounds || !mBox.Overlaps(bounds->Box()))
        return;
    // An empty string means that no colour is forced. A colour tag of the way itself still goes
    // first in AddFeature.
    if (rules.displayWayAsPoint)
        CreatePointForLayer(way, bounds->Center());
    else
        CreateLineForLayer(way, way.Coords(), rules.forceLineColor ? rules.lineColor.ToHex().substr(1, 6) : "");
}

void Writer::AddPath(const OpenData& path) {
    const Polyline line = GeoJson::ReadPositions(path.PathCoords());
    // The result serves only as a test: a path that passes it is written whole, not cut down to
    // the points kept.
    if (mCorners.KeepNear(line).empty())
        return;
    // A temporary way carries the path's data as tags, so that it goes through the same AddFeature
    // as real elements.
    OsmWay way;
    way.tags = {{"name", RemoveDiacritics(path.name)}, {"displayName", path.name}};
    // AddFeature finds this tag and makes it the line's colour: a payload of "12AB34" becomes
    // "#12AB34".
    if (const std::string* color = path.Payload("Color"))
        way.tags.push_back({"colour", "#" + *color});
    if (const std::string* network = path.Payload("Reseau"))
        way.tags.push_back({"reseau", *network});
    CreateLineForLayer(way, line);
}

void Writer::AddRelation(const LayerRules& rules, const OsmRelation& relation) {
    std::vector<Polyline> ways;
    for (const OsmMember& member : relation.members) {
        if (rules.Hides(member))
            continue;
        // A member node becomes a point with its own tags, whereas a member way gives only its
        // coordinates, to be drawn later with the tags of the relation.
        if (const auto node = member.AsNode(); node && rules.showNodesOfRelation && mBox.Contains(node->Coord()))
            CreatePointForLayer(*node, node->Coord());
        if (const auto way = member.AsWay(); way && rules.showWaysOfRelation)
            if (const auto box = way->GetBox(); box && mBox.Overlaps(*box))
                ways.push_back(way->Coords());
    }
    // Repeats must go before the joining. A second A-B would otherwise be joined backwards to the
    // first and give B-A-B, a line that runs back over itself.
    const std::vector<Polyline> joined = ConcatenateWays(GetUniqueWays(ways));
    Log::Info("Number of way in relation reduce from {} to {}", ways.size(), joined.size());
    // Ways that could not be joined stay separate features, each with the same tags but its own
    // identifier.
    for (const Polyline& line : joined)
        CreateLineForLayer(relation, line);
}

const Json& Writer::CreatePointForLayer(const OsmResponseObject& element, GpsCoord coord) {
    return AddFeature(element, GeoJson::CreateGeometryPoint(coord.longitude, coord.latitude), "point", "");
}

void Writer::CreateLineForLayer(const OsmResponseObject& element, const Polyline& line,
                                const std::string& customColor) {
    AddFeature(element, GeoJson::CreateGeometryLineString(line), "line", customColor);
}

const Json& Writer::AddFeature(const OsmResponseObject& element, Json geometry, std::string_view kind,
                               const std::string& customColor) {
    const int id = mNextId++;
    Json options = Json::Object();
    // The tag "color" goes before "colour", and both go before customColor. With none of them the
    // options stay empty.
    if (const OsmTag* color = element.GetTag(element.HasTag("color") ? "color" : "colour"))
        options.Set("color", color->value);
    else if (!customColor.empty())
        options.Set("color", customColor);

    // An element without a name gets one from its kind and identifier, such as "point_7".
    const std::string name = element.HasTag("name") ? element.GetTagValue("name") : fmt::format("{}_{}", kind, id);
    Json properties = Json::Object{{"name", name}, {"displayName", name}, {"_umap_options", options}};
    // The tags may replace the defaults above, as AddPath does with "displayName". The three
    // properties set after the loop cannot be replaced by a tag.
    for (const OsmTag& tag : element.tags)
        properties.Set(tag.key, tag.value);
    // Only "name" is normalised: "Église" becomes "Eglise" here, while "displayName" keeps the
    // accent.
    properties.Set("name", RemoveDiacritics(properties["name"].AsText()));
    properties.Set("morvanaId", std::to_string(id));
    properties.Set("category", mCategory);
    return mFeatures.emplace_back(Feature(std::move(geometry), std::move(properties)));
}

void Writer::CreatePathForPoint(const OsmNode& targetNode, const Json& targetPoint) {
    // Read without a test, because AddNode calls this only when the node has a route.
    const MatrixInfo& travel = *targetNode.matrixInfo;
    // The route is tied to its point by "targetPointId", and by a name such as "Eglise_parcour"
    // built on the point's normalised one. Its own identifier is taken after the point's.
    const Json::Object properties{{"name", targetPoint["properties"]["name"].AsText() + kRouteSuffix},
                                  {"displayName", targetNode.GetTagValue("name")},
                                  {"targetPointId", targetPoint["properties"]["morvanaId"]},
                                  {"morvanaId", std::to_string(mNextId++)},
                                  {"latitude", targetNode.latitude},
                                  {"longitude", targetNode.longitude},
                                  {"distance", travel.distance},
                                  {"duration", travel.duration},
                                  {"category", kRoutesLayer}};
    mRoutes.push_back(Feature(GeoJson::CreateGeometryLineString(travel.coordPathArray), properties));
}

} // namespace Morvana::Umap
