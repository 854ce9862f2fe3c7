/*
 * Pans, rotates and zooms an orthographic camera by touch or mouse wheel, and lets it coast and
 * spring back into bounds. Gesture steps and wheel turns move the camera directly through the
 * Update methods. OnFrame then measures the speed of that movement while pointers are down; once
 * they are lifted, it either pulls the view back inside the bounds or lets it coast on the last
 * speed.
 */
#include "morvana/camera/modes/Camera2dTouch.h"

#include "engine/input/TouchManager.h"
#include "engine/render/Camera.h"
#include "morvana/camera/internal/maths/PlanMaths.h"
#include "morvana/camera/internal/maths/ViewMaths.h"

using namespace Engine;

namespace Morvana {
namespace {

constexpr Vector2 kScreenCentre{0.5f, 0.5f};

} // namespace

void Camera2dTouch::UpdatePosition(Vector2 deltaNormalizedScreenPosition) {
    Object& view = GetObject();
    // A drag is a share of the screen, so it scales with the zoom: 0.1 across a view 20 units wide
    // is 2 units.
    const Vector3 step(deltaNormalizedScreenPosition * ViewSize());
    // The camera moves against the drag, so that the scene follows the fingers.
    view.SetLocalPosition(view.LocalPosition() - view.LocalRotation() * step);
}

void Camera2dTouch::UpdateRotation(float deltaRotation) {
    GetObject().SetRotation(GetObject().Rotation() * Quaternion::AngleAxis(-deltaRotation, kForward));
}

void Camera2dTouch::UpdateZoom(float deltaZoom, Vector2 zoomPoint) {
    Object& view = GetObject();
    // Must come before the size changes, as ViewSize reads it. The zoom point is measured from the
    // screen's centre, in shares of the screen.
    const Vector3 toPoint = view.TransformDirection(Vector3(zoomPoint * ViewSize()));
    float& size = Ref(Get<Camera>())->orthographicSize;
    size = orthographicSizeRange.Clamp(size * deltaZoom);
    // For a size that stays in range, this holds the zoom point still on screen. At 0.8, a point 5
    // units from the centre ends up 4 away, in a view 0.8 times as large.
    view.SetPosition(view.Position() + toPoint * (1 - deltaZoom));
}

void Camera2dTouch::ProcessMouseWheel(float wheel, const Pointer& mousePointer) {
    ProcessMouseWheel(wheel, mousePointer.position, TouchManager::Get().ScreenSize());
}

void Camera2dTouch::ProcessMouseWheel(float wheel, Vector2 position, Vector2 screenSize) {
    // A factor above 1 enlarges the view, which zooms out: a wheel step of 1 at speed 0.1 gives
    // 1.1. A pointer at three quarters of the width is 0.25 from the centre.
    UpdateZoom(1 + wheel * mouseWheelSpeed, position / screenSize - kScreenCentre);
}

void Camera2dTouch::OnEnabled() {
    // Done at the first enabling only, so the bounds stay around the starting position however
    // often the component is switched off and on.
    if (!std::exchange(mIsInit, true)) {
        CheckGesture();
        mClampedLocalRect = {GetObject().LocalPosition().XY() - clampedExtend / 2, clampedExtend};
    }
    ListenToGesture();
    if (allowMouseWheel)
        ListenToWheel();
    // Otherwise a move made while this was disabled would count as one frame's speed.
    mPreviousPosition = GetObject().Position();
    mVelocity = {};
}

void Camera2dTouch::OnFrame() {
    Object& view = GetObject();
    if (GetGesture().PointerCount() > 0) {
        // Taken from the camera's actual move, so the shift that a zoom causes counts too. If no
        // time has passed, the speed is zero.
        mVelocity = SpeedOf(view.Position() - mPreviousPosition, Time::Delta());
    } else if (SpringBack()) {
        // Coasting must not resume with the old speed once the view is back inside.
        mVelocity = {};
    } else {
        // Applied once a frame: with 0.9, a speed of 10 falls to 9, then 8.1.
        mVelocity *= velocityPanFactor;
        view.SetPosition(view.Position() + mVelocity * Time::Delta());
    }
    mPreviousPosition = view.Position();
}

void Camera2dTouch::OnGestureStep() {
    const TransformGesture& gesture = GetGesture();
    Log::Info("HandlePanned");
    // The right button lets a mouse pan with fewer pointers than touch needs.
    if (TouchManager::Get().IsRightButtonHeld() || gesture.PointerCount() >= minTouchNumber)
        UpdatePosition(gesture.NormalizedDelta());
    if (enableRotate) {
        Log::Info("HandleRotated");
        UpdateRotation(gesture.DeltaRotation());
    }
    Log::Info("HandleScaled");
    // Fingers that spread by 1.1 give 0.9, a smaller view and so a closer look.
    UpdateZoom(2 - gesture.DeltaScale(), gesture.NormalizedPosition() - kScreenCentre);
}

void Camera2dTouch::OnWheel(float wheel, const Pointer& mouse) {
    // Inversion applies to wheel events alone; direct calls of ProcessMouseWheel pass their sign
    // through.
    ProcessMouseWheel(invertMouseWheel ? -wheel : wheel, mouse);
}

bool Camera2dTouch::SpringBack() {
    const Vector3 position = GetObject().LocalPosition();
    const Vector2 offset = SpringBackOffset(position.XY(), ViewSize(), mClampedLocalRect);
    // An axis back within bounds drops its damping speed, so that its next bounce starts from
    // rest.
    for (const int axis : {0, 1})
        if (offset[axis] == 0)
            mBouncePositionVelocity[axis] = 0;
    if (offset == Vector2())
        return false;
    const Vector2 next = SmoothDamp(position.XY(), position.XY() + offset, mBouncePositionVelocity,
                                    bouncePositionElasticity, Time::Delta());
    GetObject().SetLocalPosition(Vector3(next, position.z));
    return true;
}

Vector2 Camera2dTouch::ViewSize() const {
    const Ref camera = Get<Camera>();
    // The orthographic size is half the view's height: a size of 5 at an aspect of 1.6 gives 16 by
    // 10.
    return Vector2(camera->Aspect(), 1) * 2 * camera->orthographicSize;
}

// ProcessMouseWheel has two overloads, so the one to expose is picked by its parameter types: the
// one that takes a plain position and screen size.
void Camera2dTouch::Describe(Type<Camera2dTouch>& type) {
    type.Inherits<GestureDriven>()
        .Requires<Camera>()
        .Setting("enableRotate", &Camera2dTouch::enableRotate)
        .Setting("minTouchNumber", &Camera2dTouch::minTouchNumber)
        .Setting("orthographicSizeRange", &Camera2dTouch::orthographicSizeRange)
        .Setting("velocityPanFactor", &Camera2dTouch::velocityPanFactor)
        .Setting("allowMouseWheel", &Camera2dTouch::allowMouseWheel)
        .Setting("mouseWheelSpeed", &Camera2dTouch::mouseWheelSpeed)
        .Setting("invertMouseWheel", &Camera2dTouch::invertMouseWheel)
        .Setting("clampedPosition", &Camera2dTouch::clampedPosition)
        .Setting("clampedExtend", &Camera2dTouch::clampedExtend)
        .Setting("bouncePositionElasticity", &Camera2dTouch::bouncePositionElasticity)
        .Operation("UpdatePosition", &Camera2dTouch::UpdatePosition)
        .Operation("UpdateRotation", &Camera2dTouch::UpdateRotation)
        .Operation("UpdateZoom", &Camera2dTouch::UpdateZoom)
        .Operation("ProcessMouseWheel", Overload<float, Vector2, Vector2>(&Camera2dTouch::ProcessMouseWheel));
}

} // namespace Morvana
