#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/events/PointerEvent.h"

#include <map>
#include <vector>

namespace Engine {

/// Turns the touch manager's pointers into hovering, presses, clicks, drags, scrolling and pinches on the UI.
class PointerRouter {
public:
    void Route(const std::vector<Pointer>& pointers);

private:
    /// One finger or mouse button that is down on the UI, and who is to hear what it does.
    struct Press {
        PointerEvent event;
        /// Kept apart from the event's, which handlers may rewrite.
        PressButton button;
        Ref<Object> pressed;
        Ref<Object> clickable;
        Ref<Object> dragged;
        Ref<Object> pinchable;
        /// Until it has had its long press, or moved.
        Ref<Object> longPressable;
        double pressTime = 0;
        bool isPinching = false;
    };

    struct PastPress {
        Vector2 position;
        double time = 0;
        int count = 0;
    };

    void Hover(int pointerId, PointerEvent& event);
    void Follow(const PointerEvent& now);
    void Begin(PointerEvent event, PressButton button);
    void FinishReleased(const Pointer& pointer);
    void Pinch();
    int CountClicks(Vector2 position);

    static void Drag(Press& press);
    static void HoldStill(Press& press);
    static void Pinch(Press& first, Press& second);
    static void Release(Press& press);
    static void EndDrag(Press& press);

    std::vector<Press> mPresses;
    /// By pointer: the object under it, then that object's ancestors.
    std::map<int, std::vector<Ref<Object>>> mHovered;
    PastPress mLastPress;
};

/// Puts the UI in front of all touch layers, and has each frame's input delivered to it.
void RouteUiEvents();

} // namespace Engine
