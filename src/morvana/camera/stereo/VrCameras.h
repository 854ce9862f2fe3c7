#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// The device's attitude in the scene's frame: none for a phone held upright, facing forward.
Engine::Quaternion GyroAttitudeInScene();

/// The projection of one eye of a side-by-side pair, each eye having half the screen's width, with its frustum shifted
/// so that both meet at `focalDistance` in front of the eyes. `eye` is -1 for the left eye and 1 for the right.
Engine::Matrix4 EyeProjection(int eye, float fieldOfView, float near, float far, float focalDistance,
                              float eyeSeparation, Engine::Vector2 screenSize);

/// Keeps two eye cameras under the rig object (the viewer's neck), turned by the gyroscope, each with a projection
/// that makes the two halves of the screen a stereo pair for a phone in a headset.
class VrCamsController : public Engine::Component {
public:
    /// How the gyroscope combines with the rig's own rotation.
    enum class OrientationMode { Global, Local, OnlyLocalYaw };

    /// World units per metre of the viewer.
    float scale3d = 1;
    /// Metres.
    float eyeDistance = 0.065f;
    float neckToEyeHorizontal = 0.08f;
    float neckToEyeVertical = 0.12f;
    /// Otherwise the rig's own rotation turns the eyes.
    bool useGyro = true;
    OrientationMode orientationMode = OrientationMode::OnlyLocalYaw;
    /// The yaw at enabling is straight ahead.
    bool offsetYawAtEnable = true;
    float focalDistance = 1;
    /// Vertical, degrees.
    float fov = 60;
    float near = 0.3f;
    float far = 1000;
    Engine::Ref<Engine::Camera> leftCam;
    Engine::Ref<Engine::Camera> rightCam;

    Engine::Quaternion GyroAttitude() const { return GyroAttitudeInScene(); }
    void ResetGyroYawOffset();
    float GyroYawRotationOffset() const { return gyroYawRotationOffset; }
    Engine::Vector3 NeckToLeftEyeDistanceVector() const;
    Engine::Vector3 NeckToRightEyeDistanceVector() const;
    Engine::Vector3 NeckToEyeDistanceVector() const;

    void UpdateCamerasPosition();
    void UpdateCamerasRotation();
    void UpdateCamerasProjection();
    /// The rotation that both eyes take.
    Engine::Quaternion HeadRotation() const;

    static void Describe(Engine::Type<VrCamsController>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    float gyroYawRotationOffset = 0;
};

/// Stands in for touch on the UI while the headset is on: a gaze cursor follows the head's pitch up and down the
/// middle of the screen, and a button on which it rests for `validationTime` is clicked, once.
class VrUiController : public Engine::Component {
public:
    Engine::Ref<Engine::UiRect> targetCursor;
    /// Fills with the dwell; optional.
    Engine::Ref<Engine::Image> timeImageIndicator;
    /// Seconds.
    float validationTime = 0;
    Engine::Ref<Engine::Camera> uiCamera;
    /// Degrees of pitch mapped onto the screen's height.
    RangeFloat verticalAxisAngle{-45, 45};
    /// The cursor as a fraction of the UI camera's picture.
    Engine::Vector2 rawAxis{0.5f, 0.5f};
    Engine::Quaternion lastGyroRotation;

    Engine::Quaternion GyroAttitude() const { return GyroAttitudeInScene(); }
    Engine::Button* CurrentButton() const { return currentButton.Get(); }
    float CurrentTime() const { return currentTime; }

    /// The cursor, the button under it and the dwell: what each frame does.
    void UpdateFrame();
    void UpdateRawAxis();
    void UpdateCursor();

    static void Describe(Engine::Type<VrUiController>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override { UpdateFrame(); }
    void Dwell();
    void Leave();
    void ShowProgress(float fill);

    Engine::Ref<Engine::UiRect> mRectCanvasParent;
    float currentTime = 0;
    Engine::Ref<Engine::Button> currentButton;
    /// Clicked during this dwell already.
    bool mClicked = false;
    bool isInit = false;
};

} // namespace Morvana
