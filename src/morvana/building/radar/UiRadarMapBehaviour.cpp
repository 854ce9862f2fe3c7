/*
 * Two radars turn a click on the plan into a move of the visitor. `OnMapClicked` takes the clicked
 * point through `LocalMap2World` to `TryMovePlayer`, and `MoveVisitor` carries the move out. The
 * screen radar sets the visitor's position itself, while the stereo one raises `OnTeleportRequest`
 * and moves nothing.
 */
#include "morvana/building/radar/UiRadarMapBehaviour.h"

#include "engine/physics/Physics.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

namespace {

void LogPoint(std::string_view name, Vector3 point) {
    Log::Info("{} : ({:.2f}, {:.2f}, {:.2f})", name, point.x, point.y, point.z);
}

} // namespace

Object* UiRadarMapBehaviour::Visitor() const {
    Object* elsewhere = playerWorldTransformGuidReference.Get();
    return elsewhere ? elsewhere : playerWorldTransform.Get();
}

void UiRadarMapBehaviour::OnMapClicked(Vector2 point, int clickCount) {
    // Exactly 2, so that a third quick click does not move the visitor again.
    if (clickCount == 2 && allowDoubleClickTeleport)
        TryMovePlayer(LocalMap2World(point));
}

// There must be a visitor, since the result of `Visitor` is used unchecked. The ray measures the
// present height above the ground before the move: with ground 1.7 below the visitor, a ground
// point at height 3 becomes 4.7. If the ray finds nothing, the point is used as it is.
void UiRadarMapBehaviour::MoveVisitor(Vector3 point, bool isOnGround) {
    Object& visitor = *Visitor();
    if (isOnGround)
        if (const std::optional<RayHit> below = Physics::CastRay({visitor.Position(), -kUp}, kInfinity, layerMask))
            point.y += below->distance;
    visitor.SetPosition(point);
}

void UiRadarMapBehaviour::Describe(Type<UiRadarMapBehaviour>& type) {
    type.Inherits<UiRadarMapBase>().Setting("playerWorldTransformGuidReference",
                                            &UiRadarMapBehaviour::playerWorldTransformGuidReference);
}

void UiRadarMapBehaviourVR::OnMapClicked(Vector2 point, int) {
    Log::Info("locapMapPoint : ({:.2f}, {:.2f})", point.x, point.y);
    if (mapTargetRectTr)
        mapTargetRectTr->SetAnchoredPosition(point);
    const Vector3 place = LocalMap2World(point);
    LogPoint("worldClickPos", place);
    // The place is captured by value, so the delayed move goes where the click pointed, even if
    // the map has shifted by then.
    Start(Helpers::InvokeWaitEndFrame([this, place] { TryMovePlayer(place); }, 2));
}

void UiRadarMapBehaviourVR::MoveVisitor(Vector3 point, bool isOnGround) {
    LogPoint(isOnGround ? "grounHit.point * Vector3.up" : "new Vector3(worldPosition.x, p.y, worldPosition.z)", point);
    OnTeleportRequest.Raise(point, std::nullopt);
}

void UiRadarMapBehaviourVR::Describe(Type<UiRadarMapBehaviourVR>& type) {
    type.Inherits<UiRadarMapBase>().Setting("mapTargetRectTr", &UiRadarMapBehaviourVR::mapTargetRectTr);
}

} // namespace Morvana
