/*
 * Shows one stored route at a time, and lets authors fetch those routes. RequestLayerRoutes asks
 * for the routes through RequestDirections and stores each in its node's matrixInfo; SetTravel
 * later copies it from there into coords, which the base class draws. A node needs a matrixInfo
 * before its route can be stored, so the travel records have to be there first.
 */
#include "morvana/map/overlays/LocalizeDirections.h"

#include "engine/base/text/Culture.h"
#include "morvana/map/internal/documents/GeoJson.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;
using OverlayDrawing::Coords;

void LocalizeDirections::SetTravel(std::shared_ptr<OsmNode> osmNode, TransportMode transportMode) {
    mCurrentNode = IsCurrentNode(osmNode) ? nullptr : std::move(osmNode);
    if (mCurrentNode) {
        // A node without a travel record still becomes the selection, with an empty route.
        coords = mCurrentNode->matrixInfo ? mCurrentNode->matrixInfo->coordPathArray : Coords();
        time = ratio = percent = 0;
        // If no picto matches the mode, the image keeps its previous sprite.
        const auto picto = std::ranges::find(directionPictos, transportMode, &DirectionPicto::transportMode);
        if (imageTransportMode && picto != directionPictos.end())
            imageTransportMode->SetSprite(picto->sprite);
        // Draws at once, because AdvanceProgress returns before drawing when there is no progress
        // marker, and otherwise would first measure the spline of the route shown before.
        UpdateLine();
    }
    if (parentGo)
        parentGo->SetActive(mCurrentNode != nullptr);
}

void LocalizeDirections::OnFrame() {
    if (mCurrentNode)
        AdvanceProgress();
}

void LocalizeDirections::Init() const {
    Log::Info("[LocalizePaths][Init]{}", json.Dump());
}

Routine LocalizeDirections::RequestDirections(std::string id, Vector2 target, std::string profile,
                                              RouteCallback onResult, ErrorCallback onError) {
    const Json start = ProjectLocation();
    const Json end = GeoJson::WritePosition(GpsCoord(target));
    // Takes the key as an argument so that the logged address can carry asterisks in its place.
    const auto urlWith = [&](const std::string& key) {
        return ServiceUrl() + Culture::Invariant().Compose(directionsSuffixUrlFormat, profile, key, start[0].AsText(),
                                                           start[1].AsText(), end[0].AsText(), end[1].AsText());
    };
    Log::Info("<b>[Directions]</b> {}", urlWith("***"));
    WebRequest request(urlWith(ServiceKey()));
    RoutineOf<WebRequest> exchange = Exchange(std::move(request));
    AWAIT(exchange);
    const WebRequest& reply = exchange.Result();
    if (!TakeReply(reply, onError))
        co_return;
    Log::Info("<b>[Directions]</b> {}", reply.Text());
    if (pathsJsonCallback)
        pathsJsonCallback(json);
    if (onResult)
        onResult(id, GeoJson::ReadFirstLine(json));
}

Routine LocalizeDirections::RequestLayerRoutes(std::string layerName) {
    AUiGpsMapLayer& layer = Map().LayerNamed(layerName);
    const std::string profile = layer.GetTransportModeKey();
    const OsmList<OsmNode> nodes = layer.ResolvedOsmData().nodes;
    bool hasFailed = false;
    // Refers to the local flag, which outlives the calls because each request is awaited inside
    // the loop.
    const ErrorCallback giveUp = [&](const std::string&) { hasFailed = true; };
    for (const auto& node : nodes) {
        // After a failure the remaining nodes are passed over without a request.
        if (hasFailed || !node->matrixInfo)
            continue;
        const RouteCallback store = [node](const std::string&, const Coords& route) {
            node->matrixInfo->coordPathArray = route;
        };
        // The requests run one after another, since they all store their reply in the same json
        // member.
        AWAIT(RequestDirections(std::to_string(node->id), node->Coord(), profile, store, giveUp));
    }
}

void LocalizeDirections::DirectionPicto::Describe(Type<DirectionPicto>& type) {
    type.Setting("transportMode", &DirectionPicto::transportMode).Setting("sprite", &DirectionPicto::sprite);
}

void LocalizeDirections::Describe(Type<LocalizeDirections>& type) {
    type.Inherits<ARouteOverlay>()
        .Setting("parentGo", &LocalizeDirections::parentGo)
        .Setting("directionPictos", &LocalizeDirections::directionPictos)
        .Setting("imageTransportMode", &LocalizeDirections::imageTransportMode)
        .Setting("directionsSuffixUrlFormat", &LocalizeDirections::directionsSuffixUrlFormat)
        .Operation("Init", &LocalizeDirections::Init)
        .Operation("RequestLayerRoutes", &LocalizeDirections::RequestLayerRoutes);
}

} // namespace Morvana
