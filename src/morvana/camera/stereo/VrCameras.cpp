/*
 * Turns the gyroscope's attitude into a stereo view and into a gaze cursor for the UI.
 * VrCamsController rewrites the local position, the rotation and the projection of both eye
 * cameras in its late frame step, so a setting changed at run time shows in the next frame.
 * VrUiController runs three steps in a fixed order: the head's pitch becomes rawAxis, rawAxis
 * becomes a screen point and a button under it, and that button gathers dwell time until it is
 * clicked. Both controllers switch the device's one gyroscope on when they are enabled and off
 * when they are disabled.
 */
#include "morvana/camera/stereo/VrCameras.h"

#include "engine/device/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/UiRaycast.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Morvana {

Quaternion GyroAttitudeInScene() {
    return Device::Current().gyroscope.InScene();
}

// With a field of view of 60, near 0.3, focalDistance 1, eyeSeparation 0.065 and a 2000 by 1000
// screen, top is 0.173, aspect is 1 and shift is 0.00975. The left eye's frustum then runs from
// -0.163 to 0.183 on the near plane and the right eye's from -0.183 to 0.163. Neither
// focalDistance nor the screen's height may be zero, since both are divisors.
Matrix4 EyeProjection(int eye, float fieldOfView, float near, float far, float focalDistance, float eyeSeparation,
                      Vector2 screenSize) {
    const float top = near * std::tan(fieldOfView * kDegreesToRadians / 2);
    // One eye sees half of the width but the full height, hence the factor of 0.5.
    const float aspect = screenSize.x * 0.5f / screenSize.y;
    // Half the eye separation, measured at the focal distance, is scaled back to the near plane by
    // similar triangles.
    const float shift = near / focalDistance * eyeSeparation * 0.5f;
    // The left eye's frustum leans right and the right eye's left, so that both cross at the focal distance.
    const float centre = eye < 0 ? shift : -shift;
    return Matrix4::Frustum(centre - aspect * top, centre + aspect * top, -top, top, near, far);
}

// ---------------------------------------------------------------------------------------------------------------------

void VrCamsController::OnEnabled() {
    Device::Current().gyroscope.enabled = true;
    // Gives the first frames an offset to work with until the delayed call below replaces it.
    ResetGyroYawOffset();
    // The first readings after the sensor starts may not have settled.
    CallAfter(2 * Time::Delta(), [this] { ResetGyroYawOffset(); });
}

void VrCamsController::OnDisabled() {
    Device::Current().gyroscope.enabled = false;
}

void VrCamsController::OnLateFrame() {
    UpdateCamerasPosition();
    UpdateCamerasRotation();
    UpdateCamerasProjection();
}

// Reads the raw attitude and not HeadRotation(), so an earlier offset does not enter the new one.
// It is stored even when offsetYawAtEnable is off; HeadRotation() then leaves it out.
void VrCamsController::ResetGyroYawOffset() {
    gyroYawRotationOffset = GyroAttitude().EulerAngles().y;
}

// The two eyes differ only in the sign of x: an eyeDistance of 0.065 puts them at -0.0325 and
// 0.0325. The vector is in the viewer's metres, and UpdateCamerasPosition() applies scale3d.
Vector3 VrCamsController::NeckToLeftEyeDistanceVector() const {
    return {-eyeDistance / 2, neckToEyeVertical, neckToEyeHorizontal};
}

Vector3 VrCamsController::NeckToRightEyeDistanceVector() const {
    return {eyeDistance / 2, neckToEyeVertical, neckToEyeHorizontal};
}

Vector3 VrCamsController::NeckToEyeDistanceVector() const {
    return {0, neckToEyeVertical, neckToEyeHorizontal};
}

void VrCamsController::UpdateCamerasPosition() {
    if (leftCam)
        leftCam->GetObject().SetLocalPosition(NeckToLeftEyeDistanceVector() * scale3d);
    if (rightCam)
        rightCam->GetObject().SetLocalPosition(NeckToRightEyeDistanceVector() * scale3d);
}

// Suppose the yaw was 30 degrees at the last reset and is 50 now, with the device level. Turning
// by -30 about the vertical leaves 20. With the rig's yaw at 90, OnlyLocalYaw gives 110, while
// Global stays at 20 whatever the rig does.
Quaternion VrCamsController::HeadRotation() const {
    const Object& rig = GetObject();
    if (!useGyro)
        return rig.Rotation();
    const Quaternion straight =
        offsetYawAtEnable ? Quaternion::AngleAxis(-gyroYawRotationOffset, kUp) * GyroAttitude() : GyroAttitude();
    switch (orientationMode) {
    case OrientationMode::Global:
        return straight;
    case OrientationMode::Local:
        return rig.Rotation() * straight;
    // Leaves the switch for the return below, which takes the rig's yaw but not its pitch or roll,
    // so a tilted rig does not tilt the viewer's horizon.
    case OrientationMode::OnlyLocalYaw:
        break;
    }
    return Quaternion::AngleAxis(rig.EulerAngles().y, kUp) * straight;
}

void VrCamsController::UpdateCamerasRotation() {
    const Quaternion head = HeadRotation();
    for (const Ref<Camera>& eye : {leftCam, rightCam})
        if (eye)
            eye->GetObject().SetRotation(head);
}

void VrCamsController::UpdateCamerasProjection() {
    const Vector2 screen = Device::Current().ScreenSize();
    // EyeProjection() divides by the height, so a screen without a usable size keeps the
    // projections set before.
    if (screen.x < 1 || screen.y < 1)
        return;
    // Scaled like the eye positions, so that the frustum shift matches the real gap between the
    // cameras. focalDistance is not scaled and so counts in world units.
    const float separation = eyeDistance * scale3d;
    if (leftCam)
        leftCam->customProjection = EyeProjection(-1, fov, near, far, focalDistance, separation, screen);
    if (rightCam)
        rightCam->customProjection = EyeProjection(1, fov, near, far, focalDistance, separation, screen);
}

void VrCamsController::Describe(Type<VrCamsController>& type) {
    type.Setting("scale3d", &VrCamsController::scale3d)
        .Setting("eyeDistance", &VrCamsController::eyeDistance)
        .Setting("neckToEyeHorizontal", &VrCamsController::neckToEyeHorizontal)
        .Setting("neckToEyeVertical", &VrCamsController::neckToEyeVertical)
        .Setting("useGyro", &VrCamsController::useGyro)
        .Setting("orientationMode", &VrCamsController::orientationMode)
        .Setting("offsetYawAtEnable", &VrCamsController::offsetYawAtEnable)
        .Setting("focalDistance", &VrCamsController::focalDistance)
        .Setting("fov", &VrCamsController::fov)
        .Setting("near", &VrCamsController::near)
        .Setting("far", &VrCamsController::far)
        .Setting("leftCam", &VrCamsController::leftCam)
        .Setting("rightCam", &VrCamsController::rightCam)
        .Property("gyroYawRotationOffset", &VrCamsController::GyroYawRotationOffset)
        .Property("GyroAttitude", &VrCamsController::GyroAttitude)
        .Operation("ResetGyroYawOffset", &VrCamsController::ResetGyroYawOffset)
        .Operation("UpdateCamerasPosition", &VrCamsController::UpdateCamerasPosition)
        .Operation("UpdateCamerasRotation", &VrCamsController::UpdateCamerasRotation)
        .Operation("UpdateCamerasProjection", &VrCamsController::UpdateCamerasProjection);
}

// ---------------------------------------------------------------------------------------------------------------------

void VrUiController::OnEnabled() {
    // The parent's rectangle is looked up once, at the first enabling; a cursor moved to another
    // parent later is still placed by the first one. targetCursor must be set by then.
    if (!isInit) {
        isInit = true;
        const Object* parent = targetCursor->GetObject().Parent();
        mRectCanvasParent = parent ? parent->Get<UiRect>() : nullptr;
    }
    Device::Current().gyroscope.enabled = true;
    // A dwell that was under way when the component was disabled must not go on, so each enabling
    // starts without a button.
    Leave();
    rawAxis = {0.5f, 0.5f};
    lastGyroRotation = GyroAttitude();
}

void VrUiController::OnDisabled() {
    Device::Current().gyroscope.enabled = false;
}

void VrUiController::UpdateFrame() {
    UpdateRawAxis();
    UpdateCursor();
    Dwell();
}

// The horizontal part stays at 0.5, so turning the head sideways does not move the cursor across
// the picture. The sign of the pitch is reversed before it is mapped: with a range of -45 to 45, a
// pitch of 22.5 becomes -22.5 and gives (-22.5 + 45) / 90 = 0.25 of the height.
void VrUiController::UpdateRawAxis() {
    lastGyroRotation = GyroAttitude();
    const float pitch = lastGyroRotation.EulerAngles().x;
    rawAxis = {0.5f, verticalAxisAngle.InverseLerp(verticalAxisAngle.Clamp180(-pitch))};
}

void VrUiController::UpdateCursor() {
    const Rect pixels = uiCamera->PixelRect();
    const Vector2 gaze = rawAxis * Vector2(pixels.width, pixels.height);
    // The cursor's local position is relative to its parent, so the gaze point must be converted
    // into that rectangle's space. Without such a parent, or when the conversion yields nothing,
    // the cursor stays where it is, but the search for a button below still runs.
    if (mRectCanvasParent)
        if (const std::optional<Vector2> local = mRectCanvasParent->ScreenToLocal(gaze, uiCamera.Get()))
            targetCursor->GetObject().SetLocalPosition({local->x, local->y, 0});

    const std::vector<UiHit> hits = RaycastUi(gaze);
    if (hits.empty()) {
        Leave();
        return;
    }
    // A new button is sought only while none is held. When the gaze jumps from one button straight
    // to another, one frame calls Leave() and the next takes up the new button. Only a Button on
    // the hit object itself counts, and the first in the order of the hits wins.
    if (!currentButton) {
        for (const UiHit& hit : hits)
            if (Button* button = hit.object ? hit.object->Get<Button>() : nullptr) {
                currentButton = button;
                break;
            }
        currentTime = 0;
        ShowProgress(0);
        return;
    }
    const Object* current = &currentButton->GetObject();
    // The held button needs only to be somewhere among the hits, so something drawn over it does
    // not break the dwell.
    if (std::ranges::none_of(hits, [&](const UiHit& hit) { return hit.object.Get() == current; }))
        Leave();
}

void VrUiController::Dwell() {
    if (!currentButton)
        return;
    currentTime += Time::Delta();
    // Avoids a division by zero. With a validationTime of 0 the click below comes as soon as any
    // time has been added, without progress being shown.
    if (validationTime > 0)
        ShowProgress(currentTime / validationTime);
    // One click per dwell: the cursor must leave the button and dwell again to click it once more.
    if (currentTime > validationTime && !mClicked) {
        // Set before the click, so that a handler which leads back here does not click twice, and
        // so that a Leave() caused by the handler has the last word.
        mClicked = true;
        currentButton->Click();
    }
}

// Clearing mClicked here is what lets the same button be clicked again after the gaze has left it.
void VrUiController::Leave() {
    currentButton = nullptr;
    currentTime = 0;
    mClicked = false;
    ShowProgress(0);
}

void VrUiController::ShowProgress(float fill) {
    if (timeImageIndicator)
        timeImageIndicator->SetFillAmount(fill);
}

void VrUiController::Describe(Type<VrUiController>& type) {
    type.Setting("targetCursor", &VrUiController::targetCursor)
        .Setting("timeImageIndicator", &VrUiController::timeImageIndicator)
        .Setting("validationTime", &VrUiController::validationTime)
        .Setting("uiCamera", &VrUiController::uiCamera)
        .Setting("verticalAxisAngle", &VrUiController::verticalAxisAngle)
        .Setting("rawAxis", &VrUiController::rawAxis)
        .Setting("lastGyroRotation", &VrUiController::lastGyroRotation)
        .Property("GyroAttitude", &VrUiController::GyroAttitude)
        .Property("currentTime", &VrUiController::CurrentTime)
        .Operation("UpdateFrame", &VrUiController::UpdateFrame)
        .Operation("UpdateRawAxis", &VrUiController::UpdateRawAxis)
        .Operation("UpdateCursor", &VrUiController::UpdateCursor);
}

} // namespace Morvana
