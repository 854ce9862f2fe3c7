#pragma once

#include "engine/input/Gesture.h"
#include "engine/render/Camera.h"

namespace Morvana {

/// Tells single taps from double and multiple ones, by waiting after the last.
class TapPointerFilter {
public:
    int minTap = 1;
    int maxTap = 10;
    float tapDelay = 0.5f; ///< The quiet time that ends a sequence.

    /// Counts a tap. If it proves the last of a sequence of a fitting length, `action` is called with its position,
    /// from a routine of `owner`.
    void FilterTap(Engine::Component& owner, std::function<void(Engine::Vector2)> action, Engine::Vector2 position);
    /// Forgets the sequence under way.
    void DisableFilter();

    static void Describe(Engine::Type<TapPointerFilter>& type);

private:
    Engine::Routine AwaitQuiet(std::function<void(Engine::Vector2)> action, Engine::Vector2 position);

    int mCurrentCount = 0;
    Engine::RoutineHandle mWait;
};

/// The base of the components that act on the taps of their object's tap gesture, once these have passed a filter.
class TapDriven : public Engine::Component {
public:
    TapPointerFilter filter;

    static void Describe(Engine::Type<TapDriven>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void HandleTappedFunc(Engine::Vector2 screenPosition) = 0;

    /// Fills an empty `camera` with that of this object, or logs that there is none.
    void DefaultToOwnCamera(Engine::Ref<Engine::Camera>& camera) const;

private:
    void OnTapped();

    Engine::Ref<Engine::TapGesture> mTapGesture;
};

} // namespace Morvana
