#pragma once

#include "engine/scene/WiredEvent.h"
#include "morvana/camera/gestures/TapDriven.h"

namespace Morvana {

/// What a `TapController` can hand a tap to.
class TapControllerItemInterface {
public:
    virtual void HandleTapped(Engine::Vector2 screenPosition) = 0;

protected:
    ~TapControllerItemInterface() = default;
};

/// The base of tappable components.
class AbstractTapControllerItem : public Engine::Component, public TapControllerItemInterface {
public:
    static void Describe(Engine::Type<AbstractTapControllerItem>& type);

protected:
    AbstractTapControllerItem() = default;
};

/// Raises its event when its object's collider is tapped.
class TapControllerItemEvent : public AbstractTapControllerItem {
public:
    Engine::WiredEvent<> actions;

    void HandleTapped(Engine::Vector2) override { actions.Raise(); }

    static void Describe(Engine::Type<TapControllerItemEvent>& type);
};

/// Hands each tap to the nearest tappable object under it; other objects do not stand in the way.
class TapController : public TapDriven {
public:
    Engine::Ref<Engine::Camera> camera; ///< That of its own object when empty.
    Engine::LayerMask mask;

    static void Describe(Engine::Type<TapController>& type);

private:
    void OnEnabled() override;
    void HandleTappedFunc(Engine::Vector2 screenPosition) override;
};

/// Raises its events at once at every tap of its object's tap gesture.
class TapTouchAction : public Engine::Component {
public:
    Engine::WiredEvent<> actions;
    Engine::WiredEvent<Engine::Vector2> actionsPixelScreenPos;
    Engine::WiredEvent<Engine::Vector2> actionsNormalizedScreenPos;

    void Process() { actions.Raise(); }

    static void Describe(Engine::Type<TapTouchAction>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTapped();

    Engine::Ref<Engine::TapGesture> mTapGesture;
};

} // namespace Morvana
