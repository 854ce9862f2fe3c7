#pragma once

#include "engine/scene/Cancellation.h"

#include <functional>

namespace Engine {

/// What a routine or a task can wait for, besides another one or anything that has `IsDone()`.
struct Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame, Condition };

    static Wait NextFrame() { return Seconds(0); }
    /// The end of the present frame, after drawing; from there, that of the next.
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    /// Of scaled time; at least until the next frame.
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    /// Asked at once, then every frame.
    static Wait Until(std::function<bool()> condition) { return {Kind::Condition, 0, std::move(condition)}; }

    /// The same wait, ending in `Cancelled` at the first frame after the token is cancelled.
    Wait Unless(CancellationToken cancelled) const { return {kind, seconds, condition, std::move(cancelled)}; }

    Kind kind = Kind::Seconds;
    float seconds = 0;
    std::function<bool()> condition = {};
    CancellationToken token = {};
};

} // namespace Engine
