#pragma once

#include "engine/ui/widgets/Toggle.h"
#include "morvana/map/geo/TransportMode.h"
#include "morvana/map/markers/MarkerBindings.h"
#include "morvana/map/markers/UiGpsMapOsmLayer.h"

namespace Morvana {

class AUiGpsMap;
class LocalizeDirections;

/// A marker on the map: shows its element's tags, keeps its size on screen, and when tapped shows the way there.
class UiGpsMapOsmLayerItem : public Engine::Component, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Object> targetInfoPanel;
    /// Moves the info panel under the toggle group at the first tap, where no other marker covers it.
    bool reparentTarget = true;
    /// The block with the two labels. Without it a tap shows neither the travel nor the route.
    Engine::Ref<Engine::Object> matrixGo;
    Engine::Ref<Engine::Label> distanceLabel;
    Engine::Ref<Engine::Label> durationLabel;
    /// Not used.
    Engine::Ref<Engine::Object> spaceGo;
    std::vector<UiGpsMapOsmLayerItemTextBinding> textBindings;
    std::vector<UiGpsMapOsmLayerItemImageBinding> imageBindings;
    /// By default the nearest one among the parents.
    Engine::Ref<UiZoomRect> zoomHandler;
    /// By default the first one of the scene.
    Engine::Ref<LocalizeDirections> localizeDirections;

    void Init(std::shared_ptr<OsmResponseObject> element, Engine::Ref<UiGpsMapOsmLayer> layer,
              Engine::Ref<Engine::ToggleGroup> group);
    std::uint64_t ID() const { return mResponse ? mResponse->id : 0; }

    void OnZoomChanged(float zoomScale);
    void OnPointerClick();
    void OnClick(Engine::PointerEvent&) override { OnPointerClick(); }

    static void Describe(Engine::Type<UiGpsMapOsmLayerItem>& type);

private:
    struct Destination {
        std::shared_ptr<OsmNode> node;
        TransportMode mode = TransportMode::FOOT_WALKING;
    };

    void OnEnabled() override;
    void OnEnableLate();
    void OnDisabled() override;
    void OnDestroyed() override;

    void DetachInfoPanel();
    Destination FindDestination() const;
    Destination FindDestinationOn(AUiGpsMap& map) const;
    void ShowTravel(const Destination& destination);

    // A marker that is saved with its scene keeps its element's identifier and tags.
    Engine::Json StoredElement() const;
    void SetStoredElement(const Engine::Json& json);

    std::shared_ptr<OsmResponseObject> mResponse;
    Engine::Ref<UiGpsMapOsmLayer> mLayer;
    Engine::Ref<Engine::ToggleGroup> mGroup;
    /// The node whose travel is shown.
    std::shared_ptr<OsmNode> mOsmNode;
    Engine::Vector3 mInfoPanelLocalPosition;
    bool mReparentDone = false;
    bool mFollowsZoom = false;
};

} // namespace Morvana
