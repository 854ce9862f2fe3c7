#pragma once

#include "engine/animation/SplineContainer.h"
#include "morvana/camera/gestures/TapDriven.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Carries its object round and round a path, looking to the left of the way it goes.
class CameraPath : public Engine::Component {
public:
    Engine::Ref<Engine::SplineContainer> container;
    float speed = 0.01f;          ///< Loops per second.
    float timeOutBatchMode = 360; ///< A run without a window quits this long after it is enabled.

    static void Describe(Engine::Type<CameraPath>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override { mStopBatchMode.Stop(); }
    void OnFirstFrame() override { mCameraTrack = container->WorldTrack(); }
    void OnFrame() override;

    Engine::Spline mCameraTrack;
    float mTrackProgress = 0;
    Engine::RoutineHandle mStopBatchMode;
};

/// Ends the automatic visit at a tap, and hands its object's pose to the manual cameras.
class NavAutoTap : public TapDriven {
public:
    Engine::Shared<BooleanVariable> autoModeVariable;
    std::vector<Engine::Ref<Engine::Object>> cameraManualList;

    static void Describe(Engine::Type<NavAutoTap>& type);

private:
    void HandleTappedFunc(Engine::Vector2 screenPosition) override;
};

/// Marks the object that holds the visit's path.
class SplineContainerHelper : public Engine::Component {};

} // namespace Morvana
