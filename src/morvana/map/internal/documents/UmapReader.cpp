/*
 * Reads uMap layers into OSM elements, so that the layer list can treat them like OSM data.
 * FindLayer picks a layer by name, and ReadPoint and ReadLine turn its features into nodes and
 * ways with tags. Routes indexes a second layer by target point and returns the matching route as
 * a MatrixInfo.
 */
#include "morvana/map/internal/documents/UmapReader.h"

#include "engine/base/text/Text.h"
#include "morvana/map/internal/documents/GeoJson.h"

namespace Morvana::Umap {

using namespace Engine;

namespace {

void ReadTags(const Json& feature, OsmResponseObject& element) {
    // Only text properties become tags. The key "color" is renamed because LayerRules looks up
    // "colour".
    for (const auto& [key, value] : feature["properties"].Members())
        if (value.IsText())
            element.tags.push_back({key == "color" ? "colour" : key, value.AsText()});
    // Done after the loop, so the display name wins wherever it stands among the properties.
    if (element.HasTag("displayName"))
        element.SetTag("name", element.GetTagValue("displayName"));
}

// The first comparison cuts the name at the first suffix. The second covers a point whose own name
// contains the suffix, where that cut comes too early.
bool IsRouteOf(const std::string& routeName, const std::string& pointName) {
    const size_t suffix = routeName.find(kRouteSuffix);
    return suffix != std::string::npos &&
           (routeName.substr(0, suffix) == pointName || routeName == pointName + kRouteSuffix);
}

} // namespace

std::string RemoveDiacritics(std::string_view text) {
    // This must run before spaces are replaced: "A - B" becomes "A-B", not "A_-_B".
    std::string name = Text::Replace(Text::WithoutAccents(text), " - ", "-");
    for (const char* gap : {" ", "'", "\u2019", "\u202F"})
        name = Text::Replace(name, gap, "_");
    return Text::Trim(name);
}

const Json& FindLayer(const Json& document, std::string_view name) {
    // All layers are tried with the exact name before any is tried with the simplified one. The
    // layers' own names are compared as they stand.
    for (const std::string& wanted : {std::string(name), RemoveDiacritics(name)})
        for (const Json& layer : document["layers"].Items())
            if (layer["_umap_options"]["name"].AsText() == wanted)
                return layer;
    // Static, because the function returns a reference that must outlive the call.
    static const Json kNone;
    return kNone;
}

std::shared_ptr<OsmNode> ReadPoint(const Json& feature) {
    const GpsCoord coord = GeoJson::ReadPosition(feature["geometry"]["coordinates"]);
    auto node = CreateNode(coord.latitude, coord.longitude);
    ReadTags(feature, *node);
    return node;
}

std::shared_ptr<OsmWay> ReadLine(const Json& feature) {
    auto way = OsmWay::Through(GeoJson::ReadPositions(feature["geometry"]["coordinates"]));
    ReadTags(feature, *way);
    return way;
}

Routes::Routes(const Json& layer) {
    // Stores pointers to the features, so the layer must outlive this object.
    for (const Json& route : layer["features"].Items())
        mByTarget.emplace(route["properties"]["targetPointId"].AsText(), &route);
}

std::optional<MatrixInfo> Routes::Find(const Json& point) const {
    // Several routes may share a target id; the name decides between them, and the first match is
    // returned.
    const auto [first, last] = mByTarget.equal_range(point["properties"]["morvanaId"].AsText());
    for (auto candidate = first; candidate != last; ++candidate) {
        const Json& route = *candidate->second;
        const Json& properties = route["properties"];
        if (IsRouteOf(properties["name"].AsText(), point["properties"]["name"].AsText()))
            return MatrixInfo{{properties["longitude"].AsFloat(), properties["latitude"].AsFloat()},
                              properties["distance"].AsFloat(),
                              properties["duration"].AsFloat(),
                              GeoJson::ReadPositions(route["geometry"]["coordinates"])};
    }
    return std::nullopt;
}

} // namespace Morvana::Umap
