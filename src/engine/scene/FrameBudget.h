#pragma once

#include "engine/scene/Time.h"

namespace Engine {

/// The real time that long work may take in each frame, so that a frame rate is kept up.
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
    void Renew() { mStart = Time::Real(); }

private:
    float mFrameRate;
    double mStart = Time::Real();
};

} // namespace Engine
