#pragma once

#include "engine/physics/navigation/NavigationAgent.h"
#include "engine/scene/Template.h"
#include "morvana/camera/gestures/TapDriven.h"
#include "morvana/camera/walker/CameraTouchWalker.h"

namespace Morvana {

/// Walks its object to the spot that is tapped. For that time a navigation agent has the body, and the walker is off.
class MorvanaNavWalkerTap : public TapDriven {
public:
    Engine::Ref<Engine::Camera> camera; ///< That of its own object when empty.
    Engine::Ref<CameraTouchWalker> walker;
    float maxDistance = 15;
    Engine::LayerMask mask;
    /// Its stopping distance must be above 0, or every walk lasts its whole time.
    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Prototype<> navDstIndicator;
    float moveTime = 10; ///< The longest that a walk may take.

    bool IsWalking() const { return mWalk.IsRunning(); }

    static void Describe(Engine::Type<MorvanaNavWalkerTap>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void HandleTappedFunc(Engine::Vector2 screenPosition) override;

    Engine::Routine WalkTo(Engine::Vector3 destination);
    void ShowIndicator();
    void EndWalk();
    void SetAgentDriving(bool driving);

    Engine::Ref<Engine::Object> mIndicator;
    Engine::RoutineHandle mWalk;
};

} // namespace Morvana
