#pragma once

#include "engine/base/Maths.h"

namespace Morvana {

/// The motion of a walker's head: a bob and sway with each stride, and a spring that takes up landings.
class HeadBob {
public:
    struct Settings {
        float headBobFrequency = 1.5f; ///< The length of a cycle, which speed stretches.
        float headBobHeight = 0.3f;
        float headBobSwayAngle = 0.5f;
        float headBobSideMovement = 0.05f;
        float bobHeightSpeedMultiplier = 0.3f;
        float bobStrideSpeedLengthen = 0.3f;
        float jumpLandMove = 3;
        float jumpLandTilt = 60;
        float springElastic = 1.1f; ///< The stiffness of the spring that takes up landings.
        float springDampen = 0.8f;  ///< The share of its speed that it keeps at each step.
        /// Below both, it comes to rest.
        float springVelocityThreshold = 0.05f;
        float springPositionThreshold = 0.05f;
    };

    struct Pose {
        Engine::Vector3 offset;
        Engine::Vector3 angles;
        bool isFootstep = false;
    };

    /// Advances by one physics step of a body that moves at `velocity`.
    Pose Advance(const Settings& settings, Engine::Vector3 velocity, float seconds);

private:
    void AdvanceSpring(const Settings& settings, float verticalSpeed, float seconds);

    float mCycle = 0;
    float mNextStepTime = 0.5f; ///< In cycles.
    float mFade = 0;            ///< 0 standing, 1 walking.
    float mSpringPosition = 0;
    float mSpringVelocity = 0;
    float mPreviousVerticalSpeed = 0;
};

} // namespace Morvana
