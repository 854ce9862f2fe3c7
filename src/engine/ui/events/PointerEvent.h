#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

#include <vector>

namespace Engine {

class Camera;
class Object;

/// What presses: a mouse button, or a finger or pen.
enum class PressButton { Left, Right, Middle, Touch };

/// What a pointer is doing to the UI. One record serves a press from start to end, and all handlers share it: what one
/// of them changes, the next ones see.
struct PointerEvent {
    int pointerId = 0;
    PressButton button = PressButton::Left;
    /// In screen pixels, like `pressPosition` and `delta`.
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    /// In notches of the wheel, forward positive.
    Vector2 scroll;
    /// Still set during the click that ends a drag.
    bool dragging = false;
    /// 2 for the second of two quick presses on one spot, and so on.
    int clickCount = 0;
    /// The front-most object under the pointer, now and at the press.
    Ref<Object> target;
    Ref<Object> pressTarget;
    /// The cameras through which those are seen; empty on an overlay canvas.
    Ref<Camera> camera;
    Ref<Camera> pressCamera;

    /// Whether this is a finger or the left button, which are what operates widgets.
    bool IsPrimary() const { return button == PressButton::Left || button == PressButton::Touch; }
};

/// One step of a pinch of two fingers. The inherited members are those of the first finger.
struct PinchRotateEventData : PointerEvent {
    explicit PinchRotateEventData(float d = 0) : delta(d) {}

    /// One event per finger.
    std::vector<PointerEvent> data;
    /// The distance between the fingers divided by what it was before this step.
    float delta;
    /// In degrees, anticlockwise.
    float rotateDelta = 0;

    /// The point halfway between the first two fingers.
    Vector2 MeanPosition() const { return (data.at(0).position + data.at(1).position) * 0.5f; }
};

} // namespace Engine
