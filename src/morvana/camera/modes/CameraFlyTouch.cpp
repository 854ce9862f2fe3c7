/*
 * Moves and turns a camera from pointer gestures, the wheel and direct calls. Gesture steps work
 * on a surface point, picked when the gesture starts and again when its pointer count changes.
 * Displacements go through a character controller, which may cut them short; only restoring the
 * start sets the position directly. While pointers are down, OnFrame measures the speed reached,
 * and once mTouchNumber is back at 0 it lets movement and turning die away.
 */
#include "morvana/camera/modes/CameraFlyTouch.h"

#include "engine/input/TouchManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "morvana/camera/internal/maths/FlyMaths.h"
#include "morvana/camera/internal/maths/ViewMaths.h"

using namespace Engine;

namespace Morvana {
namespace {

/// Fingers that agree more than this turn the view; those that agree less orbit and zoom.
constexpr float kDotResLimit = -0.7f;
constexpr Vector2 kOrbitDegreesPerScreen{180, 90};
constexpr float kMarkerSharePerFrame = 0.3f;

Object& CreateSphere() {
    Object& sphere = Object::Create("Sphere");
    MeshRenderer::AddTo(sphere, MakeAsset<Mesh>(SphereShape()), {MakeAsset<Material>()});
    return sphere;
}

} // namespace

void CameraFlyTouch::setStartPositionToCurrentPosition() {
    mStartPosition = GetObject().Position();
    mStartRotation = GetObject().Rotation();
}

// Colliders in between do not hold this back, as they would with Move. Before the first enabling
// no start is saved, and the call does nothing.
void CameraFlyTouch::RestoreStartPosition() {
    if (!mIsInit)
        return;
    GetObject().SetPosition(mStartPosition);
    GetObject().SetRotation(mStartRotation);
}

// Keeps the unscaled step too, because Coast feeds it back here with a decay. A direct call with
// no pointer down therefore goes on turning for some frames.
void CameraFlyTouch::UpdateRotation(Vector2 deltaPan) {
    if (autoCamSpeed)
        panRotateSpeed = TurnPerScreen(GetCamera().fieldOfView, GetCamera().Aspect());
    mCurrentRotatePanSpeed = deltaPan;
    Turn(deltaPan * panRotateSpeed);
}

void CameraFlyTouch::PanAndRotate(Vector2 speed) {
    PanAndRotateCamera(PointUnder({0.5f, 0.5f}).position, speed * Time::Delta());
}

void CameraFlyTouch::OnEnabled() {
    if (!std::exchange(mIsInit, true)) {
        CheckGesture();
        setStartPositionToCurrentPosition();
        Log::Info("{} {}", kGestureLibraryName, kGestureLibraryVersion);
    }
    ListenToGesture();
    if (allowMouseWheel)
        ListenToWheel();
    // Starting afresh here keeps a move made while disabled from counting as speed.
    mPreviousPosition = GetObject().Position();
    mVelocity = {};
}

void CameraFlyTouch::OnDisabled() {
    GestureDriven::OnDisabled();
    // Ends a running gesture by hand, so that neither marker nor touch count outlives the
    // disabling.
    OnGestureCompleted();
    mCurrentRotatePanSpeed = {};
}

void CameraFlyTouch::OnFrame() {
    if (mTouchNumber == 0) {
        Coast();
    } else {
        PlaceMarker(kMarkerSharePerFrame);
        if (TouchManager::Get().IsRightButtonHeld())
            return;
        // Uses the distance really covered, so a camera held by a collider does not coast at the
        // finger's speed.
        mVelocity = SpeedOf(GetObject().Position() - mPreviousPosition, Time::Delta());
    }
    mPreviousPosition = GetObject().Position();
}

void CameraFlyTouch::OnGestureStep() {
    // Drag comes first because it may pick a new point, about which TwistAndPinch then turns. With
    // allow2fingerPan off, two fingers twist and pinch whatever their directions.
    Drag();
    if (GetGesture().PointerCount() > 1 && !(allow2fingerPan && FingerDotProduct() > kDotResLimit))
        TwistAndPinch();
}

void CameraFlyTouch::OnGestureCompleted() {
    mTouchNumber = 0;
    if (mMarker)
        std::exchange(mMarker, nullptr)->Destroy();
    if (mWasRightClicked)
        EndRightButtonOrbit();
}

void CameraFlyTouch::OnWheel(float wheel, const Pointer& mouse) {
    const Vector3 point = PointUnder(TouchManager::Get().Normalized(mouse.position)).position;
    // Covers a share of the distance, so steps shrink on approach: from 50 units away, a wheel
    // value of 0.1 at speed 1 moves 5 units, and the next one 4.5.
    Move((point - GetObject().Position()) * mouseWheelSpeed * (invertMouseWheel ? -wheel : wheel));
}

void CameraFlyTouch::PickTouchedPoint() {
    mTouchNumber = GetGesture().PointerCount();
    mTouched = PointUnder(GetGesture().NormalizedPosition());
    if (!mMarker) {
        mMarker = spawnPointBlueprint ? spawnPointBlueprint.Instantiate() : CreateSphere();
        PlaceMarker(1);
    }
}

void CameraFlyTouch::Drag() {
    const TransformGesture& gesture = GetGesture();
    if (gesture.PointerCount() != mTouchNumber)
        PickTouchedPoint();

    if (TouchManager::Get().IsRightButtonHeld()) {
        mWasRightClicked = true;
        PanAndRotateCamera(mTouched.position, gesture.NormalizedDelta() * kOrbitDegreesPerScreen);
    } else if (mTouchNumber > 1) {
        if (allow2fingerPan && FingerDotProduct() >= kDotResLimit)
            UpdateRotation(gesture.NormalizedDelta());
    } else if (mWasRightClicked) {
        EndRightButtonOrbit();
    } else {
        // Moves by the gap between the touched point and what the finger is now over at the same
        // height. If x was 2 and is now 3, the camera goes by -1, which brings the point back
        // under the finger.
        const Ray ray = GetCamera().ViewportRay(gesture.NormalizedPosition());
        Move(mTouched.position - PointAtHeight(ray, mTouched.position.y));
    }
}

void CameraFlyTouch::TwistAndPinch() {
    Object& body = GetObject();
    const Quaternion twist = Quaternion::AngleAxis(GetGesture().DeltaRotation(), kUp);
    const Vector3 fromPoint = body.Position() - mTouched.position;
    Move(twist * fromPoint - fromPoint);
    body.SetRotation(twist * body.Rotation());
    // Reads the position again, since the twist has moved the camera and a collider may have
    // stopped it short. A scale of 1.1 covers a tenth of the way to the point; 0.9 backs off by a
    // tenth.
    Move((mTouched.position - body.Position()) * (GetGesture().DeltaScale() - 1));
}

void CameraFlyTouch::EndRightButtonOrbit() {
    mWasRightClicked = false;
    mVelocity = {};
}

void CameraFlyTouch::PanAndRotateCamera(Vector3 pivot, Vector2 deltaAngle) {
    const Quaternion before = GetObject().Rotation();
    // The swing uses the change that Turn really made. With the requested angle, the pivot would
    // drift across the view once the pitch met its limit.
    const Vector2 change = Turn(deltaAngle);
    Move(SwingMove(pivot - GetObject().Position(), before, change.y, change.x));
    mVelocity = {};
}

// With pitch 80, yaw 20 and an upper limit of 85, a step of (30, 10) sets pitch 85 and yaw -10,
// and returns (-30, 5). Any roll is dropped.
Vector2 CameraFlyTouch::Turn(Vector2 deltaAngle) {
    const Vector3 angles = GetObject().LocalEulerAngles();
    const float pitch = verticalLimit.Clamp180(angles.x + deltaAngle.y);
    GetObject().SetLocalEulerAngles({pitch, angles.y - deltaAngle.x, 0});
    return {-deltaAngle.x, pitch - angles.x};
}

void CameraFlyTouch::Coast() {
    mVelocity *= velocityPanFactor;
    Move(mVelocity * Time::Delta());
    // Turning ends once the step is below a hundredth of a screen. At a factor of 0.9, a step of
    // 0.02 is followed by seven smaller ones, the last about 0.0096.
    if (mCurrentRotatePanSpeed.Length() < 0.01f)
        mCurrentRotatePanSpeed = {};
    else
        UpdateRotation(mCurrentRotatePanSpeed * velocityPanFactor);
}

void CameraFlyTouch::PlaceMarker(float share) {
    if (!mMarker)
        return;
    mMarker->SetPosition(Lerp(mMarker->Position(), mTouched.position, share));
    mMarker->SetRotation(Quaternion::FromTo(kUp, Lerp(mMarker->Up(), mTouched.normal, share)));
}

const Camera& CameraFlyTouch::GetCamera() const {
    return *Ref(Get<Camera>());
}

// Only groundLayer counts. A ray that misses it falls back to height 0 with an upright normal, so
// callers get a point either way.
CameraFlyTouch::SurfacePoint CameraFlyTouch::PointUnder(Vector2 viewportPoint) const {
    const Ray ray = GetCamera().ViewportRay(viewportPoint);
    if (const std::optional<RayHit> hit = Physics::CastRay(ray, kInfinity, groundLayer))
        return {hit->point, hit->normal};
    return {PointAtHeight(ray, 0)};
}

// Needs two active pointers, as at() throws otherwise; both callers check the count first.
float CameraFlyTouch::FingerDotProduct() const {
    const std::vector<Pointer>& fingers = GetGesture().ActivePointers();
    return FingerAgreement(fingers.at(0).Delta(), fingers.at(1).Delta());
}

void CameraFlyTouch::Move(Vector3 displacement) {
    Ref(Get<CharacterController>())->Move(displacement);
}

void CameraFlyTouch::Describe(Type<CameraFlyTouch>& type) {
    type.Inherits<GestureDriven>()
        .Requires<Camera>()
        .Requires<CharacterController>()
        .Setting("allow2fingerPan", &CameraFlyTouch::allow2fingerPan)
        .Setting("autoCamSpeed", &CameraFlyTouch::autoCamSpeed)
        .Setting("panRotateSpeed", &CameraFlyTouch::panRotateSpeed)
        .Setting("panRotateNormalizedSpeed", &CameraFlyTouch::panRotateNormalizedSpeed)
        .Setting("verticalLimit", &CameraFlyTouch::verticalLimit)
        .Setting("velocityPanFactor", &CameraFlyTouch::velocityPanFactor)
        .Setting("groundLayer", &CameraFlyTouch::groundLayer)
        .Setting("spawnPointBlueprint", &CameraFlyTouch::spawnPointBlueprint)
        .Setting("allowMouseWheel", &CameraFlyTouch::allowMouseWheel)
        .Setting("mouseWheelSpeed", &CameraFlyTouch::mouseWheelSpeed)
        .Setting("invertMouseWheel", &CameraFlyTouch::invertMouseWheel)
        .Property("Allow2fingerPan", &CameraFlyTouch::allow2fingerPan)
        .Property("AutoCamSpeed", &CameraFlyTouch::autoCamSpeed)
        .Operation("setStartPositionToCurrentPosition", &CameraFlyTouch::setStartPositionToCurrentPosition)
        .Operation("RestoreStartPosition", &CameraFlyTouch::RestoreStartPosition)
        .Operation("UpdateRotation", &CameraFlyTouch::UpdateRotation)
        .Operation("PanAndRotate", &CameraFlyTouch::PanAndRotate)
        .Operation("PanOnly", &CameraFlyTouch::PanOnly)
        .Operation("RotateOnly", &CameraFlyTouch::RotateOnly)
        .Operation("PanAndRotateNormalized", &CameraFlyTouch::PanAndRotateNormalized);
}

} // namespace Morvana
