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

class Routine;

/// How `Over` spends its time.
struct Pace {
    /// Real time, which the time scale leaves alone.
    bool unscaled = false;
    /// Each step after drawing, rather than before the frame's callbacks.
    bool atEndOfFrame = false;
    /// A last step at exactly 1 once the time is up.
    bool endsAtOne = true;
    /// Ends it with `Cancelled` at the first frame after this is cancelled.
    CancellationToken token = {};
};

/// Calls `step` once a frame with the share of `seconds` gone by, from 0 and below 1, then with 1; a duration of 0 or
/// less, or NaN, gives the last step alone. Awaited, it runs nested and dies with its host.
///
///     Routine fade = Over(fadeTime, [this](float t) { SetAlpha(t); });
///     AWAIT(fade);
Routine Over(float seconds, std::function<void(float)> step, Pace pace = {});

} // namespace Engine
