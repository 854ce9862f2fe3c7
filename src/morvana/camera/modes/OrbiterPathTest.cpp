/*
 * Keeps a camera on a limited shape around a target and lets gestures and the wheel change its
 * pose. Input only alters currentPosition or moves the target; OnFrame then limits the pose,
 * places the object and turns it to the target. Linked orbiters share one event and a reference to
 * the one touched last, whose poses the others copy. Their targets are not shared.
 */
#include "morvana/camera/modes/OrbiterPathTest.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Culture.h"
#include "engine/render/Camera.h"
#include "morvana/camera/internal/maths/ViewMaths.h"

using namespace Engine;

namespace Morvana {
namespace {

struct Link {
    Event<Vector3> onOrbiterMove;
    Ref<OrbiterPathTest> currentOrbiter;
};

PerRun<Link> orbiterLink;

} // namespace

void OrbiterPathTest::SetLinkOrbiters(bool linked) {
    // Only a real change matters. While inactive, just the flag is stored, and OnEnabled
    // subscribes later.
    if (std::exchange(mLinkOrbiters, linked) != linked && IsActiveAndEnabled())
        FollowLink(linked);
}

void OrbiterPathTest::RestoreStartPosition() {
    if (!mIsInit)
        return;
    // The target moves at once, but the camera follows in the next OnFrame.
    currentPosition = mStartPosition;
    target->SetPosition(mStartTargetPosition);
}

void OrbiterPathTest::SetPosition(const Object& viewpoint) {
    Log::Info("[SetPosition] {}", viewpoint.Name());
    // The viewpoint is taken relative to the target: from (3, 2, 0) with the target at (1, 2, 0),
    // the offset is (2, 0, 0).
    currentPosition = shape.PoseAt(viewpoint.Position() - target->Position(), currentPosition.x);
    Log::Info("{}", Culture::Current().Compose("SetPosition : {0} / {1} / {2}", currentPosition.x, currentPosition.y,
                                               currentPosition.z));
}

void OrbiterPathTest::SetPositionFromTarget() {
    if (targetCustom)
        SetPosition(*targetCustom);
}

void OrbiterPathTest::OnEnabled() {
    if (!mIsInit) {
        // The start is saved before the restore below, which would otherwise move the target to an
        // unset position.
        mStartPosition = currentPosition;
        mStartTargetPosition = target->Position();
        mIsInit = true;
        CheckGesture("OrbiterPathTest");
    }
    ListenToGesture();
    if (allowMouseWheel)
        ListenToWheel();
    if (restorePositionOnEnable)
        RestoreStartPosition();
    FollowLink(mLinkOrbiters);
}

void OrbiterPathTest::OnDisabled() {
    GestureDriven::OnDisabled();
    // Unsubscribes but leaves mLinkOrbiters as it is, so the next enabling joins the link again.
    FollowLink(false);
    mCurrentPanSpeed = {};
}

void OrbiterPathTest::OnFrame() {
    // The order matters: the pose is limited before it is used, and LookAt needs the new position.
    // A coasting step added below shows in the next frame.
    currentPosition = shape.Limited(currentPosition, continusXAxis);
    GetObject().SetPosition(target->Position() + shape.OffsetOf(currentPosition));
    GetObject().LookAt(target->Position());

    if (GetGesture().PointerCount() > 0)
        return;
    if (const Vector2 step = Coast(mCurrentPanSpeed, velocityPanFactor, Time::Delta()); step != Vector2())
        Orbit(step);
}

void OrbiterPathTest::OnGestureStarted() {
    mCurrentPanSpeed = {};
    if (mLinkOrbiters)
        orbiterLink->currentOrbiter = this;
}

void OrbiterPathTest::OnGestureStep() {
    const TransformGesture& gesture = GetGesture();
    if (gesture.PointerCount() > 2)
        return;

    // One left-button pointer gives false, two pointers or the right button alone give true. With
    // inverseRotateAndMove false, the first case orbits and the second slides; setting it swaps
    // them. The first pointer is inspected only when there are not two.
    const bool likeTwoFingers =
        gesture.PointerCount() == 2 || gesture.ActivePointers().at(0).HoldsOnly(PointerButton::Right);
    if (likeTwoFingers == inverseRotateAndMove) {
        const Vector2 step = Inverted(gesture.NormalizedDelta() * panSpeed, invertXAxis, invertYAxis);
        mCurrentPanSpeed = SpeedOf(step, Time::Delta());
        Orbit(step);
    } else if (allowCenterMove) {
        SlideCentre(gesture.NormalizedDelta());
    }

    currentPosition.z = shape.Pinched(currentPosition.z, gesture.DeltaScale());
    Broadcast();
}

void OrbiterPathTest::OnWheel(float wheel, const Pointer&) {
    // The sum may leave the limits until OnFrame corrects it. The wheel does not claim the link,
    // so an orbiter that was not the last one touched changes only its own distance.
    currentPosition.z += (invertMouseWheel ? -wheel : wheel) * mouseSpeed;
    Broadcast();
}

void OrbiterPathTest::Orbit(Vector2 step) {
    currentPosition += Vector3(step);
    Broadcast();
}

void OrbiterPathTest::SlideCentre(Vector2 screenStep) {
    // Looks through the point that is to become the new centre. A drag of 0.1 to the right aims at
    // (0.4, 0.5), so the scene follows the finger. With no hit in front of the camera, the target
    // stays.
    const Ray ray = Ref(Get<Camera>())->ViewportRay(Vector2(0.5f, 0.5f) - screenStep);
    const float distance = Plane::Through(target->Position(), SlideNormal()).Intersect(ray).value_or(0);
    if (distance <= 0)
        return;
    const Vector3 point = ray.PointAt(distance);
    // With a start at the origin and an extent of 1 per axis, a point at (3, 0.5, 0) is pulled
    // back to (1, 0.5, 0).
    target->SetPosition(clampTargetMove ? Box{mStartTargetPosition, moveTargetExtend}.ClosestPoint(point) : point);
}

Vector3 OrbiterPathTest::SlideNormal() const {
    const Vector3 backward = -GetObject().Forward();
    switch (moveTargetProjectPlane) {
    case ProjectionPlane::WorldXZ:
        return kUp;
    case ProjectionPlane::CameraForwardWorldUp:
        return ProjectOnPlane(backward, kUp).Normalized();
    default:
        return backward;
    }
}

void OrbiterPathTest::FollowLink(bool follow) {
    // Removing first keeps repeated calls from subscribing the same orbiter twice.
    orbiterLink->onOrbiterMove.RemoveAll(this);
    if (follow)
        orbiterLink->onOrbiterMove.Add(this, &OrbiterPathTest::HandleOnOrbiterMove);
}

void OrbiterPathTest::Broadcast() const {
    // Only the orbiter touched last may send; otherwise several could overwrite each other's
    // poses.
    if (mLinkOrbiters && orbiterLink->currentOrbiter == this)
        orbiterLink->onOrbiterMove.Raise(currentPosition);
}

void OrbiterPathTest::HandleOnOrbiterMove(Vector3 pose) {
    // The sender is subscribed too and skips its own event. A follower takes the raw pose and
    // applies its own limits in OnFrame.
    if (orbiterLink->currentOrbiter != this)
        currentPosition = pose;
}

// The link flag is registered with its setter, because writing the field alone would not change
// the subscription.
void OrbiterPathTest::Describe(Type<OrbiterPathTest>& type) {
    type.Inherits<GestureDriven>()
        .Requires<Camera>()
        .Setting("inverseRotateAndMove", &OrbiterPathTest::inverseRotateAndMove)
        .Setting("panSpeed", &OrbiterPathTest::panSpeed)
        .Setting("invertXAxis", &OrbiterPathTest::invertXAxis)
        .Setting("invertYAxis", &OrbiterPathTest::invertYAxis)
        .Setting("velocityPanFactor", &OrbiterPathTest::velocityPanFactor)
        .Setting("allowMouseWheel", &OrbiterPathTest::allowMouseWheel)
        .Setting("mouseSpeed", &OrbiterPathTest::mouseSpeed)
        .Setting("invertMouseWheel", &OrbiterPathTest::invertMouseWheel)
        .Setting("target", &OrbiterPathTest::target)
        .Setting("allowCenterMove", &OrbiterPathTest::allowCenterMove)
        .Setting("moveTargetProjectPlane", &OrbiterPathTest::moveTargetProjectPlane)
        .Setting("clampTargetMove", &OrbiterPathTest::clampTargetMove)
        .Setting("moveTargetExtend", &OrbiterPathTest::moveTargetExtend)
        .Setting("continusXAxis", &OrbiterPathTest::continusXAxis)
        .Setting("shape", &OrbiterPathTest::shape)
        .Setting("currentPosition", &OrbiterPathTest::currentPosition)
        .Setting("restorePositionOnEnable", &OrbiterPathTest::restorePositionOnEnable)
        .Setting("linkOrbiters", &OrbiterPathTest::mLinkOrbiters, &OrbiterPathTest::SetLinkOrbiters)
        .Setting("targetCustom", &OrbiterPathTest::targetCustom)
        .Property("LinkOrbiters", &OrbiterPathTest::LinkOrbiters, &OrbiterPathTest::SetLinkOrbiters)
        .Operation("RestoreStartPosition", &OrbiterPathTest::RestoreStartPosition)
        .Operation("setStartPositionToCurrentPosition", &OrbiterPathTest::setStartPositionToCurrentPosition)
        .Operation("SetPosition", &OrbiterPathTest::SetPosition)
        .Operation("SetPositionFromTarget", &OrbiterPathTest::SetPositionFromTarget);
}

} // namespace Morvana
