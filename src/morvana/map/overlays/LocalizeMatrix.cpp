/*
 * Keeps coords in step with a GeoJSON text asset, and fetches travel times for a layer. UpdateLine
 * rereads the asset when its text changes, then leaves the drawing to the base class.
 * RequestLayerTravels picks the nodes, RequestMatrix sends them, and ReadTravels pairs the reply
 * with them by position, so the list must keep its order in between.
 */
#include "morvana/map/overlays/LocalizeMatrix.h"

#include "morvana/map/internal/documents/GeoJson.h"

namespace Morvana {

using namespace Engine;

void LocalizeMatrix::UpdateLine() {
    // With no asset set and none read before, both sides are empty and coords stay as they are;
    // taking away an asset that was read clears them.
    if (const auto text = data ? std::optional(data->text) : std::nullopt; text != mReadText) {
        // Stored before parsing, so that a text on which Json::Parse throws is not tried again at
        // the next call.
        mReadText = text;
        coords.clear();
        if (text)
            coords = GeoJson::ReadFirstLine(Json::Parse(*text));
    }
    ARouteOverlay::UpdateLine();
}

void LocalizeMatrix::Init() const {
    Log::Info("[LocalizeMatrix][Init]{}", json.Dump());
}

Routine LocalizeMatrix::RequestMatrix(OsmList<OsmNode> nodes, std::string profile, TravelsCallback onResult,
                                      ErrorCallback onError) {
    Log::Info("<b>[Matrix]</b> {} nodes", nodes.size());
    if (nodes.empty()) {
        if (onError)
            onError("No Coords");
        co_return;
    }
    WebRequest request = Post(ServiceUrl() + profile, MatrixBody(nodes));
    Log::Info("<b>[Matrix]</b> {}", request.options.url);
    RoutineOf<WebRequest> exchange = Exchange(std::move(request));
    AWAIT(exchange);
    const WebRequest& reply = exchange.Result();
    if (!TakeReply(reply, onError))
        co_return;
    if (matrixJsonCallback)
        matrixJsonCallback(json);
    const Travels travels = ReadTravels(nodes);
    if (onResult)
        onResult(travels);
}

// Location 0 is the project, which is the only source, and the nodes follow it. Three nodes give
// the destinations [1, 2, 3].
Json LocalizeMatrix::MatrixBody(const OsmList<OsmNode>& nodes) const {
    Json locations;
    Json destinations;
    locations.Append(ProjectLocation());
    for (const auto& node : nodes) {
        // The size before the append is the index that this node is about to get.
        destinations.Append(locations.Size());
        locations.Append(GeoJson::WritePosition(node->Coord()));
    }
    return Json::Object{{"locations", locations},
                        {"destinations", destinations},
                        {"metrics", Json::Array{"distance", "duration"}},
                        {"sources", Json::Array{0}}};
}

LocalizeMatrix::Travels LocalizeMatrix::ReadTravels(const OsmList<OsmNode>& nodes) const {
    Travels travels;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const OsmNode& node = *nodes[i];
        // Row 0 belongs to the single source, and column i to the destination made from nodes[i].
        const MatrixInfo travel{
            {node.longitude, node.latitude}, json["distances"][0][i].AsFloat(), json["durations"][0][i].AsFloat()};
        Log::Info("id : {}", node.id);
        Log::Info("{} -> Durations {} / Distances {}", i, travel.duration, travel.distance);
        // If an identifier occurs twice, the first record is kept.
        travels.try_emplace(std::to_string(node.id), travel);
    }
    return travels;
}

Routine LocalizeMatrix::RequestLayerTravels(std::string layerName) {
    AUiGpsMapLayer& layer = Map().LayerNamed(layerName);
    OsmList<OsmNode> nodes = layer.ResolvedOsmData().nodes;
    // Filters a copy of the list, so the layer itself keeps its untagged nodes.
    std::erase_if(nodes, [](const auto& node) { return node->tags.empty(); });
    const TravelsCallback store = [nodes](const Travels& travels) {
        for (const auto& node : nodes) {
            // at() finds an entry for each node, because ReadTravels went through the same list.
            MatrixInfo travel = travels.at(std::to_string(node->id));
            // The new record replaces the whole matrixInfo, so a route stored earlier is carried
            // over first.
            if (node->matrixInfo)
                travel.coordPathArray = node->matrixInfo->coordPathArray;
            node->matrixInfo = std::move(travel);
        }
    };
    const ErrorCallback report = [layerName](const std::string& error) {
        Log::Error("No travel times for layer {}: {}", layerName, error);
    };
    AWAIT(RequestMatrix(nodes, layer.GetTransportModeKey(), store, report));
}

void LocalizeMatrix::Describe(Type<LocalizeMatrix>& type) {
    type.Inherits<ARouteOverlay>()
        .Setting("data", &LocalizeMatrix::data)
        .Operation("Init", &LocalizeMatrix::Init)
        .Operation("RequestLayerTravels", &LocalizeMatrix::RequestLayerTravels);
}

} // namespace Morvana
