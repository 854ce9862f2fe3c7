#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/map/zoom/UiZoomRect.h"

namespace Morvana {

/// Stops an animated zoom once all the markers of a cluster are shown, and goes when that zoom has ended.
class ZoomOnCluster : public Engine::Component {
public:
    /// Watches the animation that the zoom rectangle has just started, and no later one.
    void Init(std::vector<Engine::Ref<Engine::Object>> sceneObjects, const UiZoomRect& uiZoomRect);

private:
    Engine::Routine WaitToSeeObjectsCoroutine(Engine::RoutineHandle animation);
    bool AreAllShown() const;

    std::vector<Engine::Ref<Engine::Object>> mSceneObjects;
};

/// Stands for several markers and shows their number; a tap zooms in until they come apart.
class UiGpsMapOsmLayerCluster : public Engine::Component, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::Toggle> toggle;
    std::vector<Engine::Ref<Engine::Object>> sceneObjects;
    /// By default the nearest one among the parents.
    Engine::Ref<UiZoomRect> zoomHandler;
    /// Without it, a tap zooms all the way in.
    Engine::Prototype<ZoomOnCluster> zoomOnClusterBlueprint;

    /// Writes the number of members into the first rich label below.
    void Init(std::vector<Engine::Ref<Engine::Object>> members);
    void OnZoomChanged(float zoomScale) { GetObject().SetLocalScale(InverseZoomScale(zoomScale)); }
    void OnPointerClick();
    void OnClick(Engine::PointerEvent&) override { OnPointerClick(); }

    static void Describe(Engine::Type<UiGpsMapOsmLayerCluster>& type);

private:
    void OnEnabled() override;
    void OnEnableLate();
    void OnDisabled() override;
};

} // namespace Morvana
