/*
 * Moves a walking body by touch, frame by frame. The gesture callbacks record the pointer count,
 * the right button and the summed drag, and a look step also turns the view at once. OnFrame turns
 * that state into motion: it walks, or with no touch applies the fall and lets the last look run
 * out. Yaw lives on the object itself and pitch on the head camera, so the two are read and set
 * separately. OnFrame needs the controller, which is taken on the first enabling or by an earlier
 * forced spawn.
 */
#include "morvana/camera/walker/CameraTouchWalker.h"

#include "engine/input/TouchManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "morvana/camera/internal/maths/ViewMaths.h"

using namespace Engine;

namespace Morvana {

void CameraTouchWalker::SpawnAtPosition(const Object& target, bool lookAtForward, bool raycastGround, bool force) {
    constexpr float kClearance = 0.1f;
    if (!mIsInit && !force)
        return;

    Vector3 position = target.Position();
    if (raycastGround) {
        // A forced spawn can come before OnEnabled has fetched the controller, whose height and
        // center are needed below.
        TakeController();
        const LayerMask solid = ~LayerMask::Of(Layers::Find("IgnoreRaycast"));
        // Subtracting the center places the capsule rather than the pivot: with height 2 and
        // center (0, 1, 0) the pivot ends 0.1 above the hit, with a zero center 1.1. If the ray
        // meets nothing, the target's own position stands.
        if (const std::optional<RayHit> ground = Physics::CastRay({position, -kUp}, kInfinity, solid))
            position = ground->point + kUp * (mController->height / 2 + kClearance) - mController->center;
    }
    GetObject().SetPosition(position);
    if (lookAtForward)
        Face(target.EulerAngles().x, target.EulerAngles().y);
}

void CameraTouchWalker::setStartPositionToCurrentPosition() {
    mStartPosition = GetObject().Position();
    mStartRotation = {Pitch(), GetObject().EulerAngles().y};
    mIsStartPositionInit = true;
}

// Raises the flag that keeps the first OnEnabled from replacing this place with the current one.
// Without `lookAtForward` the stored rotation stays as it was.
void CameraTouchWalker::setStartPosition(const Object& place, bool lookAtForward) {
    mStartPosition = place.Position();
    if (lookAtForward)
        mStartRotation = place.EulerAngles().XY();
    mIsStartPositionInit = true;
}

void CameraTouchWalker::RestoreStartPosition() {
    if (!mIsInit)
        return;
    GetObject().SetPosition(mStartPosition);
    Face(mStartRotation.x, mStartRotation.y);
}

void CameraTouchWalker::UpdateRotation(Vector2 deltaPan) {
    if (autoCamSpeed)
        panRotateSpeed = TurnPerScreen(cameraWalker->fieldOfView, cameraWalker->Aspect());
    // Kept for CoastLook, which carries on from the last step once no pointer is down.
    mCurrentPanSpeed = deltaPan;
    // With `autoCamSpeed` off and speeds of 180 and 120, a step of (0.1, 0.05) adds 6 degrees of
    // pitch, within the limit, and -18 of yaw.
    SetPitch(verticalLimit.Clamp180(Pitch() + deltaPan.y * panRotateSpeed.y));
    TurnBy(-deltaPan.x * panRotateSpeed.x);
}

void CameraTouchWalker::OnEnabled() {
    // The exchange returns the old flag, so this block runs on the first enabling only, while the
    // gesture is listened to on each one.
    if (!std::exchange(mIsInit, true)) {
        if (!mIsStartPositionInit)
            setStartPositionToCurrentPosition();
        TakeController();
        CheckGesture();
    }
    ListenToGesture();
}

void CameraTouchWalker::OnDisabled() {
    GestureDriven::OnDisabled();
    // Clears the pointer count and the drag, so that a walker disabled in mid-drag does not walk
    // on when enabled again. The look step needs its own reset, as a completed gesture leaves it
    // for coasting.
    OnGestureCompleted();
    mCurrentPanSpeed = {};
}

void CameraTouchWalker::OnFrame() {
    if (mTouchNumber == 0) {
        mController->Move(mGravityVector);
        CoastLook();
    } else if ((mTouchNumber == 1 || mTouchNumber == 3) && !mIsRightClick) {
        Walk(mTouchNumber == 3);
    }
    // Runs after the move, so the result is used in the next frame. In the air at -9.81 and 0.02 s
    // a frame, the speed gains -0.1962 and the first fall is about -0.0039; on the ground both are
    // zero.
    mGravitySpeed = mController->IsGrounded() ? 0 : mGravitySpeed + gravity * Time::Delta();
    mGravityVector = kUp * mGravitySpeed * Time::Delta();
}

void CameraTouchWalker::OnGestureStarted() {
    mIsRightClick = false;
    mPanDragVector = {};
}

void CameraTouchWalker::OnGestureStep() {
    mTouchNumber = GetGesture().PointerCount();
    mIsRightClick = TouchManager::Get().IsRightButtonHeld();
    // While looking with two fingers the drag holds just the latest step, so going on with one
    // finger starts the joystick near its centre. Between one and three fingers the offset carries
    // over.
    if (mTouchNumber != 1 && mTouchNumber != 3 && !mIsRightClick)
        mPanDragVector = {};
    const Vector2 step = GetGesture().NormalizedDelta();
    mPanDragVector += step;
    if (mTouchNumber == 2 || mIsRightClick)
        UpdateRotation(step);
}

void CameraTouchWalker::OnGestureCompleted() {
    mTouchNumber = 0;
    OnGestureStarted();
}

void CameraTouchWalker::TakeController() {
    // Returning early keeps Push from being added to the same controller twice.
    if (mController)
        return;
    mController = Get<CharacterController>();
    if (mController)
        mController->onHit.Add(this, &CameraTouchWalker::Push);
    else
        Log::Error("Error CharacterController not found");
}

void CameraTouchWalker::Walk(bool sideways) {
    // Turns first, so that Forward below already follows the new yaw. An offset of 0.5 at speed 10
    // turns 5 degrees per second.
    if (!sideways)
        TurnBy(mPanDragVector.x * panMoveSpeed.x * Time::Delta());
    const Vector3 velocity = sideways ? GetObject().Right() * sideMoveSpeed * mPanDragVector.x
                                      : GetObject().Forward() * panMoveSpeed.y * mPanDragVector.y;
    // The gravity vector is already a distance for one frame, so only the velocity is multiplied
    // by the time.
    mController->Move(velocity * Time::Delta() + mGravityVector);
    EasePitch();
}

void CameraTouchWalker::CoastLook() {
    if (mCurrentPanSpeed.Length() < 0.001f) {
        mCurrentPanSpeed = {};
        return;
    }
    // UpdateRotation stores the damped step, which the next line damps again: at 0.9, a step of
    // 0.1 turns the view by 0.09 and leaves 0.081. The decay counts frames, not seconds.
    UpdateRotation(mCurrentPanSpeed * velocityPanFactor);
    mCurrentPanSpeed *= velocityPanFactor;
}

void CameraTouchWalker::EasePitch() {
    // Brings the angle into the signed range the limits use: 350 becomes -10.
    const float pitch = DeltaAngle(0, Pitch());
    if (verticalMovingLimit.InRange180(pitch))
        return;
    const float limit = verticalMovingLimit.Clamp180(pitch);
    // A pitch of 50 with a limit of 30 and a factor of 0.15 goes to 47. The snap ends an approach
    // that would otherwise keep creeping towards the limit.
    SetPitch(std::abs(pitch - limit) < 0.01f ? limit : Lerp(pitch, limit, rotationDampedFactor));
}

void CameraTouchWalker::Push(const CharacterController::Hit& hit) const {
    constexpr float kSteepestPush = -0.3f;
    // Bodies hit while moving steeply down, such as one landed on, are left alone. For others the
    // velocity is replaced, not added to, and its vertical part becomes zero.
    if (hit.body && !hit.body->isKinematic && hit.moveDirection.y >= kSteepestPush)
        hit.body->velocity = ProjectOnPlane(hit.moveDirection, kUp) * pushPower;
}

float CameraTouchWalker::Pitch() const {
    return cameraWalker->GetObject().LocalEulerAngles().x;
}

// Zeroes the camera's local yaw and roll, so the camera must sit on an object below the body, not
// on the body itself.
void CameraTouchWalker::SetPitch(float degrees) {
    cameraWalker->GetObject().SetLocalEulerAngles({degrees, 0, 0});
}

void CameraTouchWalker::TurnBy(float degrees) {
    GetObject().SetLocalRotation(GetObject().LocalRotation() * Quaternion::AngleAxis(degrees, kUp));
}

// The body is set upright in world space before the head gets its local pitch. `verticalLimit` is
// not applied here, but at the next UpdateRotation.
void CameraTouchWalker::Face(float pitch, float yaw) {
    GetObject().SetEulerAngles({0, yaw, 0});
    SetPitch(pitch);
}

void CameraTouchWalker::Describe(Type<CameraTouchWalker>& type) {
    using Self = CameraTouchWalker;
    type.Inherits<GestureDriven>()
        .Requires<CharacterController>()
        .Setting("autoCamSpeed", &Self::autoCamSpeed)
        .Setting("panRotateSpeed", &Self::panRotateSpeed)
        .Setting("velocityPanFactor", &Self::velocityPanFactor)
        .Setting("panMoveSpeed", &Self::panMoveSpeed)
        .Setting("sideMoveSpeed", &Self::sideMoveSpeed)
        .Setting("verticalLimit", &Self::verticalLimit)
        .Setting("verticalMovingLimit", &Self::verticalMovingLimit)
        .Setting("rotationDampedFactor", &Self::rotationDampedFactor)
        .Setting("cameraWalker", &Self::cameraWalker)
        .Setting("gravity", &Self::gravity)
        .Setting("pushPower", &Self::pushPower)
        .Property("IsGrounded", &Self::IsGrounded)
        // Not `Overload<const Object&>`, in which g++ also deduces the overload with more parameters.
        .Operation("SpawnAtPosition", [](Self& self, const Object& target) { self.SpawnAtPosition(target); })
        .Operation("SpawnAtPosition", Overload<const Object&, bool, bool, bool>(&Self::SpawnAtPosition))
        .Operation("setStartPositionToCurrentPosition", &Self::setStartPositionToCurrentPosition)
        .Operation("setStartPosition", &Self::setStartPosition)
        .Operation("RestoreStartPosition", &Self::RestoreStartPosition)
        .Operation("UpdateRotation", &Self::UpdateRotation)
        .Operation("SetGravity", &Self::SetGravity)
        .Operation("SetPanMoveSpeedX", &Self::SetPanMoveSpeedX)
        .Operation("SetPanMoveSpeedY", &Self::SetPanMoveSpeedY);
}

// Does nothing without a walker in the scene. If the walker has never been enabled and has no
// start place yet, its first enabling records the landing spot as one.
void TeleportWalkerHelper::Teleport() {
    // The walker may still be off while a camera transition brings it in: it lands there all the same.
    if (auto* walker = Scenes::FindFirst<CameraTouchWalker>(Search::IncludeInactive))
        walker->SpawnAtPosition(*target, lookAtTargetDirection, true, !walker->IsActiveAndEnabled());
}

void TeleportWalkerHelper::Describe(Type<TeleportWalkerHelper>& type) {
    type.Setting("target", &TeleportWalkerHelper::target)
        .Setting("lookAtTargetDirection", &TeleportWalkerHelper::lookAtTargetDirection)
        .Operation("Teleport", &TeleportWalkerHelper::Teleport);
}

} // namespace Morvana
