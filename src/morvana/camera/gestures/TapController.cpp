/*
 * Carries taps to objects in the scene and to wired events. TapController gets taps that its base
 * has counted and filtered, casts a ray from the camera through the tapped point and calls the
 * first object hit that has a tap item. TapTouchAction goes round that filter: it listens to the
 * gesture itself and raises its three events for each tap.
 */
#include "morvana/camera/gestures/TapController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

using namespace Engine;

namespace Morvana {

void AbstractTapControllerItem::Describe(Type<AbstractTapControllerItem>& type) {
    type.Operation("HandleTapped", [](AbstractTapControllerItem& item, Vector2 point) { item.HandleTapped(point); });
}

void TapControllerItemEvent::Describe(Type<TapControllerItemEvent>& type) {
    type.Inherits<AbstractTapControllerItem>().Setting("actions", &TapControllerItemEvent::actions);
}

void TapController::OnEnabled() {
    TapDriven::OnEnabled();
    DefaultToOwnCamera(camera);
}

void TapController::HandleTappedFunc(Vector2 screenPosition) {
    // A slanted ray travels farther than the far clip distance before it reaches the far plane,
    // hence the longer reach: a far clip of 500 gives 1000. The search ends at the first item
    // found, so the order of the hits decides who gets the tap.
    for (const RayHit& hit : Physics::CastRayAll(camera->ScreenRay(screenPosition), 2 * camera->farClip, mask)) {
        // A collider that belongs to a body stands for the body's object, so the item must sit
        // beside the body, not on a child that merely holds the collider.
        const Object& object = hit.body ? hit.body->GetObject() : hit.collider->GetObject();
        if (auto* item = object.Get<TapControllerItemInterface>())
            return item->HandleTapped(screenPosition);
    }
}

void TapController::Describe(Type<TapController>& type) {
    type.Inherits<TapDriven>().Setting("mCamera", &TapController::camera).Setting("mask", &TapController::mask);
}

void TapTouchAction::OnEnabled() {
    mTapGesture = Get<TapGesture>();
    mTapGesture->tapped.Add(this, &TapTouchAction::OnTapped);
}

void TapTouchAction::OnDisabled() {
    if (mTapGesture)
        mTapGesture->tapped.Remove(this, &TapTouchAction::OnTapped);
}

void TapTouchAction::OnTapped() {
    // Both positions are read before any handler runs, so nothing that `actions` sets off can
    // alter what the two later events carry.
    const Vector2 pixels = mTapGesture->ScreenPosition();
    const Vector2 normalized = mTapGesture->NormalizedPosition();
    Process();
    actionsPixelScreenPos.Raise(pixels);
    actionsNormalizedScreenPos.Raise(normalized);
}

void TapTouchAction::Describe(Type<TapTouchAction>& type) {
    type.Requires<TapGesture>()
        .Setting("actions", &TapTouchAction::actions)
        .Setting("actionsPixelScreenPos", &TapTouchAction::actionsPixelScreenPos)
        .Setting("actionsNormalizedScreenPos", &TapTouchAction::actionsNormalizedScreenPos)
        .Operation("Process", &TapTouchAction::Process);
}

} // namespace Morvana
