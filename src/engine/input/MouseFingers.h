#pragma once

#include "engine/base/Maths.h"

#include <vector>

namespace Engine {

/// Lets a mouse drag stand in for several fingers.
class MouseFingers {
public:
    enum class Hand {
        Pinch,      ///< One finger on the cursor and its mirror image: they pinch and twist.
        TwoFingers, ///< Side by side, moving together.
        ThreeFingers
    };

    bool IsDown() const { return !mStarts.empty(); }

    void Press(Hand hand, Vector2 cursor);
    void Move(Vector2 cursor);
    void Release();

private:
    Hand mHand = Hand::Pinch;
    std::vector<Vector2> mStarts;
};

} // namespace Engine
