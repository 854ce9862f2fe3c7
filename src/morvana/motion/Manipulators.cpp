/*
 * Turns touch gestures into motion of an object, a rigid body or an animation's progress. The
 * components share one pattern: OnEnabled finds the gesture on the same object and subscribes, the
 * handlers apply each step's delta, and OnDisabled unsubscribes through StopListening. Most of
 * them act directly in the transformed handler, but MoveObjectsTS only sets a target there and
 * lets OnPhysicsStep drive the body to it. Where a pointer count is required, steps with another
 * count are dropped, not saved up.
 */
#include "morvana/motion/Manipulators.h"

#include "engine/scene/Time.h"

using namespace Engine;

namespace Morvana {
namespace {

void CheckTranslates(const TransformGesture& gesture, std::string_view wanted) {
    if (!gesture.translates)
        Log::Error("[CameraFlyTouch] {} gesture is not set to {}", kGestureLibraryName, wanted);
}

// Clears all three events whichever of them the owner subscribed to, so one helper serves every
// component here. A null gesture is accepted.
void StopListening(TransformGesture* gesture, const Trackable* owner) {
    if (gesture)
        for (Event<>* event : {&gesture->started, &gesture->transformed, &gesture->completed})
            event->RemoveAll(owner);
}

/// The turn of a drag by `delta` (fractions of the screen) about a view's up and right axes: the vertical part is
/// applied first, then the horizontal one, both in world axes.
Quaternion CamLayerTurn(Vector2 delta, Vector2 degreesPerScreen, Vector3 up, Vector3 right) {
    // At 180 degrees per screen, a drag of a quarter of the width to the right gives -45 degrees
    // about `up`.
    const Quaternion horizontal = Quaternion::AngleAxis(-delta.x * degreesPerScreen.x, up);
    const Quaternion vertical = Quaternion::AngleAxis(delta.y * degreesPerScreen.y, right);
    return horizontal * vertical;
}

/// How far a scrub goes for a move of `delta` (fractions of the screen): the move's length, backwards when it goes
/// left.
float ScrubStep(Vector2 delta, Vector2 speed) {
    const float a = speed.x * delta.x;
    const float b = speed.y * delta.y;
    const float length = std::sqrt(a * a + b * b);
    // The sign comes from the horizontal part alone. At speed {1, 1} a move of {-0.03, 0.04} gives
    // -0.05, while a purely vertical one, up or down, counts as forward.
    return a >= 0 ? length : -length;
}

} // namespace

void MoveObjectLocalSpace::OnEnabled() {
    if (!panGesture)
        panGesture = Get<WorldTransformGesture>();
    // The gesture is dereferenced here, so the object must carry one by the time the component is
    // enabled.
    CheckTranslates(*panGesture, "transform, scale or rotate");
    panGesture->transformed.Add(this, &MoveObjectLocalSpace::OnTransformed);
}

void MoveObjectLocalSpace::OnDisabled() {
    StopListening(panGesture.Get(), this);
}

void MoveObjectLocalSpace::OnTransformed() {
    if (panGesture->PointerCount() != touchNumberRequired)
        return;
    Object& object = GetObject();
    // The move is taken into local axes so that its z part can be replaced by 0, then turned back
    // to world space to be added to the position.
    const Vector3 local = object.InverseTransformVector(panGesture->WorldDelta());
    object.SetPosition(object.Position() + object.TransformDirection({local.x * speed.x, local.y * speed.y, 0}));
}

void MoveObjectLocalSpace::Describe(Type<MoveObjectLocalSpace>& type) {
    type.Requires<WorldTransformGesture>()
        .Setting("speed", &MoveObjectLocalSpace::speed)
        .Setting("touchNumberRequired", &MoveObjectLocalSpace::touchNumberRequired);
}

void MoveObjectsTS::Init() {
    isInit = true;
    panGesture = Get<WorldTransformGesture>();
    if (!panGesture)
        Log::Error("Error {} not found", TypeOf<WorldTransformGesture>().Name());
    else
        CheckTranslates(*panGesture, "transform");
    myBody = Get<RigidBody>();
    if (!myBody)
        Log::Error("Error {} not found", TypeOf<RigidBody>().Name());
}

void MoveObjectsTS::OnEnabled() {
    // The lookups run once; later enables only subscribe again.
    if (!isInit)
        Init();
    panGesture->started.Add(this, &MoveObjectsTS::OnStarted);
    panGesture->transformed.Add(this, &MoveObjectsTS::OnTransformed);
    panGesture->completed.Add(this, &MoveObjectsTS::OnCompleted);
}

void MoveObjectsTS::OnDisabled() {
    // The handlers are removed first, so no completed event can end the drag any more, and the
    // code below has to do it.
    StopListening(panGesture.Get(), this);
    // Left floating, the body would be pinned to the drag's last target once enabled again.
    if (isDragging && myBody)
        OnCompleted();
    isDragging = false;
}

void MoveObjectsTS::SetGravity(bool on) {
    myBody->useGravity = on;
    myBody->OnEdited();
}

void MoveObjectsTS::OnStarted() {
    SetGravity(false);
    isDragging = true;
    // Until the first move the target is the body's own position, so a finger that only presses
    // holds it still.
    newPosition = GetObject().Position();
}

void MoveObjectsTS::OnTransformed() {
    // The target is measured from where the body is now, not from the previous target, so it does
    // not run ahead of a body held back by a collision.
    newPosition = GetObject().Position() + panGesture->WorldDelta();
    myBody->angularVelocity = {};
}

void MoveObjectsTS::OnPhysicsStep() {
    // The velocity that covers the remaining distance in one step: 0.1 units away with a step of
    // 0.02 s gives 5 units per second. At the target it is zero, which also stops the body there.
    if (isDragging && myBody)
        myBody->velocity = (newPosition - GetObject().Position()) / Time::kPhysicsStep;
}

void MoveObjectsTS::OnCompleted() {
    SetGravity(true);
    isDragging = false;
    newPosition = GetObject().Position();
    // A tenth of the drag's speed is kept, so a body dragged at 5 units per second is released at
    // 0.5.
    myBody->velocity *= 0.1f;
    myBody->angularVelocity = {};
}

void MoveObjectsTS::Describe(Type<MoveObjectsTS>& type) {
    type.Requires<RigidBody>()
        .Requires<WorldTransformGesture>()
        .Property("isDragging", &MoveObjectsTS::IsDragging)
        .Property("newPosition", &MoveObjectsTS::NewPosition);
}

void RotateObjectCamLayerSpace::OnEnabled() {
    if (!gesture) {
        gesture = Get<TransformGesture>();
        if (!gesture->translates)
            Log::Error("[RotateObjectCamLayerSpace] {} gesture is not Translation", kGestureLibraryName);
    }
    gesture->started.Add(this, &RotateObjectCamLayerSpace::OnStarted);
    gesture->transformed.Add(this, &RotateObjectCamLayerSpace::OnTransformed);
}

void RotateObjectCamLayerSpace::OnDisabled() {
    StopListening(gesture.Get(), this);
}

void RotateObjectCamLayerSpace::OnStarted() {
    // The layer under the first pointer's press is kept for the whole drag, even if the finger
    // leaves it. OnTransformed dereferences it, so this has to run first.
    projectionLayer = gesture->ActivePointers().front().pressHit.layer;
}

void RotateObjectCamLayerSpace::OnTransformed() {
    if (gesture->PointerCount() != touchNumberRequired)
        return;
    const Object& view = projectionLayer->GetObject();
    Object& object = GetObject();
    // The turn multiplies from the left because its axes are world axes; on the right they would
    // be read as the object's own.
    object.SetRotation(CamLayerTurn(gesture->NormalizedDelta(), rotateSpeed, view.Up(), view.Right()) *
                       object.Rotation());
}

void RotateObjectCamLayerSpace::Describe(Type<RotateObjectCamLayerSpace>& type) {
    type.Requires<TransformGesture>()
        .Setting("rotateSpeed", &RotateObjectCamLayerSpace::rotateSpeed)
        .Setting("touchNumberRequired", &RotateObjectCamLayerSpace::touchNumberRequired);
}

void RotateObjectsTS::OnEnabled() {
    // The exchange returns the old flag and sets it in one step, so the lookup runs on the first
    // enable only.
    if (!std::exchange(isInit, true)) {
        gesture = Get<WorldTransformGesture>();
        if (!gesture)
            Log::Error("Error Gesture not found");
        else if (!gesture->rotates)
            Log::Error("[CameraFlyTouch] {} gesture is not set to rotate", kGestureLibraryName);
    }
    gesture->transformed.Add(this, &RotateObjectsTS::OnTransformed);
}

void RotateObjectsTS::OnDisabled() {
    StopListening(gesture.Get(), this);
}

void RotateObjectsTS::OnTransformed() {
    Object& object = GetObject();
    // Multiplying from the right applies the turn in the object's own axes.
    object.SetRotation(object.Rotation() * Quaternion::AngleAxis(gesture->DeltaRotation(), gesture->PlaneNormal()));
}

void RotateObjectsTS::Describe(Type<RotateObjectsTS>& type) {
    type.Requires<WorldTransformGesture>();
}

void TouchControlAnimation::OnEnabled() {
    if (!std::exchange(isInit, true)) {
        panGesture = Get<TransformGesture>();
        CheckTranslates(*panGesture, "transform");
    }
    panGesture->started.Add(this, &TouchControlAnimation::OnStarted);
    panGesture->transformed.Add(this, &TouchControlAnimation::OnTransformed);
}

void TouchControlAnimation::OnDisabled() {
    StopListening(panGesture.Get(), this);
}

void TouchControlAnimation::OnStarted() {
    // Fingers lifted together end a gesture without a step of another count: the next scrub must still begin from the
    // controller's progress.
    gestureActive = false;
}

void TouchControlAnimation::OnTransformed() {
    if (panGesture->PointerCount() != touchNumber) {
        // A finger added or lifted mid-drag ends the scrub; when the count matches again, it
        // restarts from the controller's progress at that time.
        gestureActive = false;
        return;
    }
    if (!gestureActive) {
        currentProgress = controller->Progress();
        controller->SetPause(true);
        gestureActive = true;
    }
    // Clamping the stored value drops any excess: from 0.98 a step of 0.05 stops at 1, and a step
    // back of 0.05 then gives 0.95 at once.
    currentProgress = std::clamp(currentProgress + ScrubStep(panGesture->NormalizedDelta(), speed), 0.0f, 1.0f);
    // Repeated on each step, so that an animation resumed elsewhere during the drag is paused
    // again.
    controller->SetPause(true);
    controller->ForceProgress(currentProgress);
}

void TouchControlAnimation::Describe(Type<TouchControlAnimation>& type) {
    type.Requires<TransformGesture>()
        .Setting("controller", &TouchControlAnimation::controller)
        .Setting("touchNumber", &TouchControlAnimation::touchNumber)
        .Setting("speed", &TouchControlAnimation::speed)
        .Property("gestureActive", &TouchControlAnimation::GestureActive)
        .Property("currentProgress", &TouchControlAnimation::CurrentProgress);
}

} // namespace Morvana
