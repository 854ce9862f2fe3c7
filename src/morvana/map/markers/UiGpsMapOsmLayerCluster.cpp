/*
 * Shows a group of markers as one and, on a tap, zooms the map towards it until the group's
 * members are active again. The tap copies the members, starts the zoom, and hands both to a
 * helper made from the blueprint. That helper checks the members once a frame, stops the animation
 * when none is left inactive, and then destroys its own object, so each tap works with a fresh
 * one.
 */
#include "morvana/map/markers/UiGpsMapOsmLayerCluster.h"

#include "engine/ui/text/Label.h"
#include "morvana/toolbox/Helpers.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;

void ZoomOnCluster::Init(std::vector<Ref<Object>> sceneObjects, const UiZoomRect& uiZoomRect) {
    mSceneObjects = std::move(sceneObjects);
    Start(WaitToSeeObjectsCoroutine(uiZoomRect.Animation()));
}

bool ZoomOnCluster::AreAllShown() const {
    // An empty reference counts as shown, since it could never become active and would hold the
    // zoom up to its end. An empty list counts as shown too.
    return std::ranges::all_of(mSceneObjects, [](const Ref<Object>& member) { return !member || member->IsActive(); });
}

Routine ZoomOnCluster::WaitToSeeObjectsCoroutine(RoutineHandle animation) {
    bool wereAllShown = false;
    while (animation && !wereAllShown) {
        // The check comes before the wait, so even when all are shown at the outset one frame
        // passes before the animation is stopped.
        wereAllShown = AreAllShown();
        AWAIT(Wait::NextFrame());
    }
    animation.Stop();
    GetObject().Destroy();
}

void UiGpsMapOsmLayerCluster::Init(std::vector<Ref<Object>> members) {
    sceneObjects = std::move(members);
    if (auto* label = GetObject().GetInChildren<RichLabel>(Search::IncludeInactive))
        label->SetText(std::to_string(sceneObjects.size()));
}

void UiGpsMapOsmLayerCluster::OnEnabled() {
    Start(Helpers::InvokeWaitEndFrame([this] { OnEnableLate(); }, 1));
}

void UiGpsMapOsmLayerCluster::OnEnableLate() {
    if (!zoomHandler)
        zoomHandler = GetObject().GetInParents<UiZoomRect>();
    // Sets the scale once per enabling. This class does not register for later zoom changes, which
    // have to come through the public OnZoomChanged.
    if (zoomHandler)
        OnZoomChanged(zoomHandler->Zoom());
}

void UiGpsMapOsmLayerCluster::OnDisabled() {
    if (toggle)
        toggle->SetOn(false);
}

void UiGpsMapOsmLayerCluster::OnPointerClick() {
    auto* zoomRect = GetObject().GetInParents<UiZoomRect>();
    if (!zoomRect)
        return;
    // The first step of the zoom may regroup, and give this marker other members.
    std::vector<Ref<Object>> members = sceneObjects;
    zoomRect->StartZoomWithAnimation(zoomRect->maxSize, GetObject().Position().XY());
    if (zoomOnClusterBlueprint)
        zoomOnClusterBlueprint.Instantiate().Init(std::move(members), *zoomRect);
}

void UiGpsMapOsmLayerCluster::Describe(Type<UiGpsMapOsmLayerCluster>& type) {
    type.Setting("toggle", &UiGpsMapOsmLayerCluster::toggle)
        .Setting("sceneObjects", &UiGpsMapOsmLayerCluster::sceneObjects)
        .Setting("zoomHandler", &UiGpsMapOsmLayerCluster::zoomHandler)
        .Setting("zoomOnClusterBlueprint", &UiGpsMapOsmLayerCluster::zoomOnClusterBlueprint)
        .Operation("OnPointerClick", &UiGpsMapOsmLayerCluster::OnPointerClick);
}

} // namespace Morvana
