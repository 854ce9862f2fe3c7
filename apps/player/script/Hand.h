#pragma once

#include "engine/base/Maths.h"

#include <functional>
#include <vector>

namespace Morvana {

/// A script's fingers and mouse. They go through the real input path, and take frames as a person's would.
class Hand {
public:
    explicit Hand(std::function<void()> stepFrame) : mStepFrame(std::move(stepFrame)) {}

    /// Puts fingers down side by side about a point; with 0, the right mouse button instead.
    void Press(Engine::Vector2 centre, int fingers);
    void MoveTo(Engine::Vector2 centre, int frames);
    void Release();

    void Pinch(Engine::Vector2 centre, float factor, float degrees, int frames);
    void TurnWheel(Engine::Vector2 position, float notches);

private:
    void PutDown(Engine::Vector2 centre, std::vector<Engine::Vector2> offsets);
    void Place(Engine::Vector2 centre);
    void Deliver();

    std::function<void()> mStepFrame;
    Engine::Vector2 mCentre;
    std::vector<Engine::Vector2> mOffsets; ///< Of each finger from the centre.
    bool mDown = false;
};

} // namespace Morvana
