/*
 * Derives a velocity from how far the object moved since the last physics step, feeds it to the
 * bob and applies the resulting pose to the head. The pose is added to the head's resting
 * position, which is captured on the first frame. When the pose reports a footstep, a clip is
 * played from the object's audio source.
 */
#include "morvana/camera/walker/FirstPersonHeadBobMod.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"

using namespace Engine;

namespace Morvana {

void FirstPersonHeadBobMod::OnFirstFrame() {
    mOriginalLocalPosition = head->LocalPosition();
    GetObject().GetOrAdd<AudioSource>();
    mPreviousPosition = GetObject().Position();
}

void FirstPersonHeadBobMod::OnPhysicsStep() {
    const Vector3 position = GetObject().Position();
    // The exchange hands back the old position while storing the new one. A move of 0.1 in 0.02 s
    // gives a speed of 5.
    const Vector3 velocity = (position - std::exchange(mPreviousPosition, position)) / Time::Delta();
    // The component passes itself as the settings, so changed values count from the next step on.
    const HeadBob::Pose pose = mBob.Advance(*this, velocity, Time::Delta());
    // Starts from the resting position each time, so offsets do not add up.
    head->SetLocalPosition(mOriginalLocalPosition + pose.offset);
    head->SetLocalEulerAngles(pose.angles);
    if (pose.isFootstep)
        PlayFootstep();
}

void FirstPersonHeadBobMod::PlayFootstep() {
    if (footstepSounds.empty())
        return;
    // The first place holds the clip that was played last.
    if (footstepSounds.size() > 1)
        std::swap(footstepSounds[0], footstepSounds[Random::Shared().Integer(1, int(footstepSounds.size()))]);
    AudioSource& source = GetObject().GetOrAdd<AudioSource>();
    source.clip = footstepSounds[0];
    source.Play();
}

void FirstPersonHeadBobMod::Describe(Type<FirstPersonHeadBobMod>& type) {
    type.Setting("head", &FirstPersonHeadBobMod::head)
        .Setting("headBobFrequency", &FirstPersonHeadBobMod::headBobFrequency)
        .Setting("headBobHeight", &FirstPersonHeadBobMod::headBobHeight)
        .Setting("headBobSwayAngle", &FirstPersonHeadBobMod::headBobSwayAngle)
        .Setting("headBobSideMovement", &FirstPersonHeadBobMod::headBobSideMovement)
        .Setting("bobHeightSpeedMultiplier", &FirstPersonHeadBobMod::bobHeightSpeedMultiplier)
        .Setting("bobStrideSpeedLengthen", &FirstPersonHeadBobMod::bobStrideSpeedLengthen)
        .Setting("jumpLandMove", &FirstPersonHeadBobMod::jumpLandMove)
        .Setting("jumpLandTilt", &FirstPersonHeadBobMod::jumpLandTilt)
        .Setting("springElastic", &FirstPersonHeadBobMod::springElastic)
        .Setting("springDampen", &FirstPersonHeadBobMod::springDampen)
        .Setting("springVelocityThreshold", &FirstPersonHeadBobMod::springVelocityThreshold)
        .Setting("springPositionThreshold", &FirstPersonHeadBobMod::springPositionThreshold)
        .Setting("footstepSounds", &FirstPersonHeadBobMod::footstepSounds);
}

} // namespace Morvana
