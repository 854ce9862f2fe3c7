#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {

class CanvasGroup;
class Graphic;

/// The base of widgets: takes the focus, can be switched off, and shows that it is hovered or pressed.
class Selectable : public Component, public PressHandler, public HoverHandler, public FocusHandler {
public:
    /// Invisible at rest, half visible under the mouse, and fully while pressed or reached by Tab. Without one, the
    /// graphic on the widget's own object darkens.
    Ref<Graphic> highlight;
    /// Fades while the widget is not interactable.
    Ref<CanvasGroup> dimmed;

    /// The widget's own flag.
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    /// Whether it reacts now: it is running and interactable, and so are the canvas groups around it.
    bool IsUsable() const;

    bool HasFocus() const;
    void TakeFocus();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    bool AcceptsFocus() const override { return IsUsable(); }
    void OnFocused() override;
    void OnFocusLost() override;

    static void Describe(Type<Selectable>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Whether the event is one that operates the widget.
    bool RespondsTo(const PointerEvent& event) const { return event.IsPrimary() && IsUsable(); }

private:
    float Emphasis() const;
    void ShowState(float seconds);

    bool mInteractable = true;
    bool mHovered = false;
    bool mPressed = false;
};

} // namespace Engine
