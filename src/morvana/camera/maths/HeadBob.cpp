/*
 * Computes a walker's head pose from the body's velocity, one physics step at a time. Horizontal
 * speed drives a stride cycle whose sine and cosine give lift and sway, while changes of vertical
 * speed push a damped spring. State carries over between calls, so each walker needs its own
 * instance, advanced once per step.
 */
#include "morvana/camera/maths/HeadBob.h"

#include <utility>

using namespace Engine;

namespace Morvana {

HeadBob::Pose HeadBob::Advance(const Settings& settings, Vector3 velocity, float seconds) {
    AdvanceSpring(settings, velocity.y, seconds);

    const float speed = Vector2(velocity.x, velocity.z).Length();
    // The rate levels off as speed grows. With the default settings, a speed of 5 gives 5 / 2.5 /
    // 1.5, about 1.33 cycles a second.
    mCycle += speed / (1 + speed * settings.bobStrideSpeedLengthen) * seconds / settings.headBobFrequency;
    mFade = Lerp(mFade, speed >= 0.1f ? 1 : 0, seconds);
    // The fade's endless tail cannot be seen, yet would keep the view from ever being still.
    if (speed == 0 && mFade < 0.01f)
        mFade = 0;
    const float bob = std::sin(2 * kPi * mCycle);
    const float sway = std::cos(2 * kPi * mCycle);
    // The squared sine peaks twice in a cycle, so there is one lift for each half-cycle footstep.
    const float lift = mFade * bob * bob / 4 * settings.headBobHeight * (1 + speed * settings.bobHeightSpeedMultiplier);

    const bool isFootstep = mCycle > mNextStepTime;
    if (isFootstep)
        mNextStepTime = mCycle + 0.5f;
    return {{-sway * settings.headBobSideMovement, mSpringPosition * settings.jumpLandMove + lift, 0},
            {-mSpringPosition * settings.jumpLandTilt, 0, mFade * sway * settings.headBobSwayAngle},
            isFootstep};
}

void HeadBob::AdvanceSpring(const Settings& settings, float verticalSpeed, float seconds) {
    constexpr float kTravel = 0.3f;

    // A landing that takes the speed from -6 to 0 is a jolt of 6. From rest, with the default
    // damping, the spring's speed becomes -4.8 and the head dips.
    const float jolt = verticalSpeed - std::exchange(mPreviousVerticalSpeed, verticalSpeed);
    // Stiffness and damping act per call and are not scaled by time, so the feel depends on the
    // length of the step.
    mSpringVelocity = (mSpringVelocity - jolt - mSpringPosition * settings.springElastic) * settings.springDampen;
    mSpringPosition = Clamp(mSpringPosition + mSpringVelocity * seconds, -kTravel, kTravel);
    if (std::abs(mSpringVelocity) < settings.springVelocityThreshold &&
        std::abs(mSpringPosition) < settings.springPositionThreshold)
        mSpringVelocity = mSpringPosition = 0;
}

} // namespace Morvana
