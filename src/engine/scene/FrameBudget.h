#pragma once

#include "engine/scene/Time.h"

namespace Engine {

/// The real time that long work may take in each frame, so that a frame rate is kept up.
///
/// It counts from the start of the frame's logic, not from where it was made or renewed: work that starts after other
/// work in the same frame, such as the regrouping of markers that a population starts as it ends, shares the frame's
/// budget instead of adding one of its own.
///
///     if (budget.IsSpent()) {
///         AWAIT(Wait::NextFrame());
///         budget.Renew();
///     }
class FrameBudget {
public:
    /// Without a positive rate the budget is never spent.
    explicit FrameBudget(float frameRate) : mFrameRate(frameRate) {}

    bool IsSpent() const { return (Time::Real() - mStart) * mFrameRate > 1; }
    void Renew() { mStart = Time::FrameStart(); }

private:
    float mFrameRate;
    double mStart = Time::FrameStart();
};

} // namespace Engine
