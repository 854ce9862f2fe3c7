#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/Handlers.h"

namespace Morvana {

/// Shows and hides a canvas group with a fade, for wired buttons.
class UiTweenCanvas : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> targetCanvas;
    float fadeOnTime = 0.5f;
    float fadeOffTime = 0.1f;

    /// Whether the target's object is active: it still is while it fades out.
    bool State() const;
    /// Switches only on a change.
    void SetStateIfChanged(bool state);
    /// Switches always.
    void SetState(bool state) { state ? SetOn() : SetOff(); }
    void Toggle() { SetStateIfChanged(!State()); }
    /// Fades in from the present alpha.
    void SetOn();
    /// Fades out from the present alpha, and then deactivates the target.
    void SetOff();

    static void Describe(Engine::Type<UiTweenCanvas>& type);
};

/// An overlay that a touch on its zone shows, and that fades away a few seconds after no finger rests on the zone,
/// so that a full-screen viewer is not covered by its controls while nobody uses them.
///
/// Only touches hold it: the mouse shows it, but does not keep it.
class UserInterfaceVisibilityController : public Engine::Component,
                                          public Engine::PressHandler,
                                          public Engine::HoverHandler {
public:
    Engine::Ref<Engine::CanvasGroup> target;
    bool disableTargetWhenNotVisible = true;
    float fadeDuration = 0.5f;
    /// Seconds without a finger on the zone before the overlay goes.
    float autoHideDelay = 3;
    Engine::WiredEvent<> onActive;
    Engine::WiredEvent<> onInactive;

    bool State() const { return mState; }
    void SetState(bool state);
    bool HoverState() const { return mHoverState; }
    void SetHoverState(bool hovered);
    /// Shows or hides the overlay as `State` says.
    void ProcessState();
    /// Whether a finger touches the zone's own object.
    bool IsHovered() const;

    void OnPointerDown(Engine::PointerEvent&) override { SetState(true); }
    void OnPointerEnter(Engine::PointerEvent&) override { SetState(true); }

    static void Describe(Engine::Type<UserInterfaceVisibilityController>& type);

private:
    void OnEnabled() override { SetState(true); }
    void OnDisabled() override { SetState(false); }
    void OnFrame() override;

    void DelayedHide();

    bool mState = false;
    bool mHoverState = false;
    Engine::RoutineHandle mPendingHide;
};

} // namespace Morvana
