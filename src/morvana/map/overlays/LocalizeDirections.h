#pragma once

#include "engine/ui/graphics/Image.h"
#include "morvana/map/overlays/ARouteOverlay.h"

namespace Morvana {

/// Shows the route from the project to the marker that the user selected.
class LocalizeDirections : public ARouteOverlay {
public:
    struct DirectionPicto {
        TransportMode transportMode = TransportMode::FOOT_WALKING;
        Engine::Shared<Engine::Sprite> sprite;

        static void Describe(Engine::Type<DirectionPicto>& type);
    };

    using RouteCallback = std::function<void(const std::string& id, const OverlayDrawing::Coords& route)>;

    /// Active while a route is selected.
    Engine::Ref<Engine::Object> parentGo;
    std::vector<DirectionPicto> directionPictos;
    Engine::Ref<Engine::Image> imageTransportMode;
    /// Follows the service's address: profile, key, then longitude and latitude of the start and of the end.
    std::string directionsSuffixUrlFormat = "{0}?api_key={1}&start={2},{3}&end={4},{5}";
    JsonCallback pathsJsonCallback;

    /// Selects the node's route; the node that is selected already, or none, clears the selection.
    void SetTravel(std::shared_ptr<OsmNode> osmNode, TransportMode transportMode);
    bool IsCurrentNode(const std::shared_ptr<OsmNode>& osmNode) const { return osmNode == mCurrentNode; }

    // For the authors.
    void Init() const;
    /// `target` is (latitude, longitude).
    Engine::Routine RequestDirections(std::string id, Engine::Vector2 target, std::string profile,
                                      RouteCallback onResult, ErrorCallback onError);
    /// Stores the route to each node of a layer that has a travel record, up to the first failure.
    Engine::Routine RequestLayerRoutes(std::string layerName);

    static void Describe(Engine::Type<LocalizeDirections>& type);

private:
    void OnFrame() override;

    std::shared_ptr<OsmNode> mCurrentNode;
};

} // namespace Morvana
