#pragma once

#include "engine/input/Gesture.h"
#include "engine/input/TouchLayer.h"
#include "engine/physics/RigidBody.h"
#include "morvana/motion/AnimatorHelpers.h"

namespace Morvana {

// The manipulators pick gestures by their number of pointers alone. Each listens to the gesture on its own object
// while it is enabled.

/// Moves its object in its own XY plane with the world-space gesture: it follows the finger and never moves along its
/// local z axis.
class MoveObjectLocalSpace : public Engine::Component {
public:
    /// Factors of the move along the local x and y axes; z has no effect.
    Engine::Vector3 speed{1, 1, 1};
    int touchNumberRequired = 1;

    static void Describe(Engine::Type<MoveObjectLocalSpace>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTransformed();

    Engine::Ref<Engine::WorldTransformGesture> panGesture;
};

/// Drags its rigid body with the world-space gesture: the body is given, at each physics step, the velocity that takes
/// it to where the gesture wants it, so that it collides on the way, and it floats while it is dragged.
class MoveObjectsTS : public Engine::Component {
public:
    bool IsDragging() const { return isDragging; }
    Engine::Vector3 NewPosition() const { return newPosition; }

    static void Describe(Engine::Type<MoveObjectsTS>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;
    void Init();
    void OnStarted();
    void OnTransformed();
    void OnCompleted();
    void SetGravity(bool on);

    bool isInit = false;
    Engine::Ref<Engine::WorldTransformGesture> panGesture;
    Engine::Ref<Engine::RigidBody> myBody;
    bool isDragging = false;
    Engine::Vector3 newPosition;
};

/// Turns its object with a drag on the screen, about the up and right axes of whatever the drag began on (for a
/// camera's touch layer, the camera).
class RotateObjectCamLayerSpace : public Engine::Component {
public:
    /// Degrees per full screen width (x) and height (y) of finger travel.
    Engine::Vector2 rotateSpeed{180, 180};
    int touchNumberRequired = 1;

    static void Describe(Engine::Type<RotateObjectCamLayerSpace>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted();
    void OnTransformed();

    Engine::Ref<Engine::TransformGesture> gesture;
    Engine::Ref<Engine::TouchLayer> projectionLayer;
};

/// Turns its object with a twist of the world-space gesture, about the gesture's plane normal taken in the object's
/// own axes.
class RotateObjectsTS : public Engine::Component {
public:
    static void Describe(Engine::Type<RotateObjectsTS>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTransformed();

    bool isInit = false;
    Engine::Ref<Engine::WorldTransformGesture> gesture;
};

/// Scrubs an animation with a drag of `touchNumber` fingers: the length of the move sets how far it goes, its
/// horizontal direction whether forward (right) or back. The animation stays paused where the scrub leaves it.
class TouchControlAnimation : public Engine::Component {
public:
    Engine::Ref<ControlAnimation> controller;
    int touchNumber = 3;
    /// Factors of the normalized finger move.
    Engine::Vector2 speed{1, 1};

    bool GestureActive() const { return gestureActive; }
    float CurrentProgress() const { return currentProgress; }

    static void Describe(Engine::Type<TouchControlAnimation>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted();
    void OnTransformed();

    Engine::Ref<Engine::TransformGesture> panGesture;
    bool isInit = false;
    bool gestureActive = false;
    float currentProgress = 0;
};

} // namespace Morvana
