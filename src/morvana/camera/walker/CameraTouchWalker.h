#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "morvana/camera/gestures/GestureDriven.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// A body that walks under gravity and carries the yaw, with a head camera that carries the pitch.
///
/// A drag is a joystick: its offset sets the speed. One finger walks and turns, three step sideways; two fingers or the
/// right button look around.
class CameraTouchWalker : public GestureDriven {
public:
    bool autoCamSpeed = true;                 ///< Derives `panRotateSpeed` from the field of view.
    Engine::Vector2 panRotateSpeed{180, 120}; ///< Degrees of yaw and pitch per screen.
    float velocityPanFactor = 0.9f;           ///< Applied twice a frame to a coasting look.
    Engine::Vector2 panMoveSpeed{10, 30};     ///< Degrees and metres per second, for an offset of one screen.
    float sideMoveSpeed = 5;
    RangeFloat verticalLimit{-85, 85};
    RangeFloat verticalMovingLimit{-30, 30}; ///< Walking eases the pitch into this.
    float rotationDampedFactor = 0.15f;
    Engine::Ref<Engine::Camera> cameraWalker;
    float gravity = -9.81f;
    float pushPower = 2;

    /// Stands the walker on the ground below `target`, looking its way. Ignored until first enabled, unless forced.
    void SpawnAtPosition(const Engine::Object& target, bool lookAtForward, bool raycastGround, bool force);
    void SpawnAtPosition(const Engine::Object& target) { SpawnAtPosition(target, true, true, false); }

    void setStartPositionToCurrentPosition();
    void setStartPosition(const Engine::Object& place, bool lookAtForward);
    void RestoreStartPosition();

    /// Looks around by a step given in fractions of the screen.
    void UpdateRotation(Engine::Vector2 deltaPan);
    void SetGravity(float value) { gravity = value; }
    void SetPanMoveSpeedX(float speed) { panMoveSpeed.x = speed; }
    void SetPanMoveSpeedY(float speed) { panMoveSpeed.y = speed; }
    bool IsGrounded() const { return mController && mController->IsGrounded(); }

    static void Describe(Engine::Type<CameraTouchWalker>& type);

private:
    std::optional<Needs> NeededGesture() const override { return Needs::Translation; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnGestureStarted() override;
    void OnGestureStep() override;
    void OnGestureCompleted() override;

    void TakeController();
    void Walk(bool sideways);
    void CoastLook();
    void EasePitch();
    void Push(const Engine::CharacterController::Hit& hit) const;

    float Pitch() const;
    void SetPitch(float degrees);
    void TurnBy(float degrees);
    void Face(float pitch, float yaw);

    Engine::Ref<Engine::CharacterController> mController;
    bool mIsInit = false;
    bool mIsStartPositionInit = false;
    Engine::Vector3 mStartPosition;
    Engine::Vector2 mStartRotation; ///< Pitch and yaw.

    int mTouchNumber = 0;
    bool mIsRightClick = false;
    Engine::Vector2 mPanDragVector;   ///< The joystick's offset, in fractions of the screen.
    Engine::Vector2 mCurrentPanSpeed; ///< The last look step.
    float mGravitySpeed = 0;
    Engine::Vector3 mGravityVector; ///< The next frame's fall.
};

/// Makes the walker jump to a spot, also while it is off.
class TeleportWalkerHelper : public Engine::Component {
public:
    Engine::Ref<Engine::Object> target;
    bool lookAtTargetDirection = true;

    void Teleport();

    static void Describe(Engine::Type<TeleportWalkerHelper>& type);
};

} // namespace Morvana
