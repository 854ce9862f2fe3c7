#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

namespace Morvana {

/// Raises an event when the screen turns upright, and another when it turns on its side.
class CheckOrientationBehaviour : public Engine::Component {
public:
    enum class OrientationState { Unknown, Vertical, Horizontal };

    bool forceApplyOnEnable = true;
    Engine::WiredEvent<> onVerticalState;
    Engine::WiredEvent<> onHorizontalState;

    bool IsHorizontal() const;
    OrientationState State() const { return mState; }
    void SetState(OrientationState state);
    /// Raises the event of the present orientation again.
    void ForceApply();

    static void Describe(Engine::Type<CheckOrientationBehaviour>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;

    OrientationState mState = OrientationState::Unknown;
};

} // namespace Morvana
