#pragma once

#include "engine/ui/events/PointerEvent.h"

// A component takes part in UI events by implementing these. An event starts at the graphic under the pointer and
// climbs to the nearest object that has an enabled handler of its kind; every such handler of that object gets it.

namespace Engine {

struct KeyStroke;

/// Hears presses; the release goes to the object that got the press, wherever the pointer is by then.
class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    /// Also called when a parent turns the press into a drag, and when the press is cancelled.
    virtual void OnPointerUp(PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Hears a press that is released on the object where it began, with any button.
class ClickHandler {
public:
    virtual void OnClick(PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// Hears a pointer come over and leave the object or its descendants. These events reach all ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// Hears a pressed pointer move: one drag per finger or button.
class DragHandler {
public:
    /// Answering false leaves the drag that is about to begin to a parent.
    virtual bool TakesDrag(const PointerEvent&) const { return true; }
    /// Whether the drag begins with the first pixel, and not only once it is clearly no click.
    virtual bool DragsAtOnce() const { return false; }

    /// A pointer went down on the object or below it, and may become a drag.
    virtual void OnGrabbed(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Hears the mouse wheel.
class ScrollHandler {
public:
    virtual void OnScroll(PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// Hears two fingers pinch. An object with an enabled transform gesture gets its pinches from that gesture only.
class PinchHandler {
public:
    virtual void OnPinch(PinchRotateEventData& event) = 0;

protected:
    ~PinchHandler() = default;
};

/// Lets its object take the focus, which a press or the Tab key gives.
class FocusHandler {
public:
    virtual bool AcceptsFocus() const { return true; }
    virtual void OnFocused() {}
    virtual void OnFocusLost() {}

protected:
    ~FocusHandler() = default;
};

/// Hears the Enter key while its object has the focus.
class SubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~SubmitHandler() = default;
};

/// Hears typed text, and every key but Tab, while its object has the focus.
class KeyHandler {
public:
    virtual void OnKey(const KeyStroke& stroke) = 0;

protected:
    ~KeyHandler() = default;
};

} // namespace Engine
