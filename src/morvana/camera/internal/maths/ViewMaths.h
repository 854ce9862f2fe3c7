#pragma once

#include "engine/base/Maths.h"

namespace Morvana {

/// The yaw and pitch, in degrees, by which a drag across the whole screen turns a view about one field of view.
constexpr Engine::Vector2 TurnPerScreen(float verticalFieldOfView, float aspect) {
    return {verticalFieldOfView * aspect, verticalFieldOfView};
}

/// Negates the axes that are inverted.
constexpr Engine::Vector2 Inverted(Engine::Vector2 step, bool invertX, bool invertY) {
    return {invertX ? -step.x : step.x, invertY ? -step.y : step.y};
}

/// One frame of coasting: gives the frame's step and lets `speed` decay, down to rest below a hundredth.
inline Engine::Vector2 Coast(Engine::Vector2& speed, float decay, float seconds) {
    if (speed.Length() < 0.01f)
        speed = {};
    const Engine::Vector2 step = speed * seconds;
    speed *= decay;
    return step;
}

/// A step over its frame's time; rest when time stands still.
template <class Vector>
constexpr Vector SpeedOf(Vector step, float seconds) {
    return seconds > 0 ? step / seconds : Vector();
}

} // namespace Morvana
