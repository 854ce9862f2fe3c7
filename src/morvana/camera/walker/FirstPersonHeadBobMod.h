#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "morvana/camera/maths/HeadBob.h"

namespace Morvana {

/// Bobs and sways a head while its object moves, and plays footsteps.
class FirstPersonHeadBobMod : public Engine::Component, public HeadBob::Settings {
public:
    /// Its rotation is overwritten: make it the camera's parent.
    Engine::Ref<Engine::Object> head;
    /// Reordered as they are played, so that none comes twice running.
    std::vector<Engine::Shared<Engine::AudioClip>> footstepSounds;

    static void Describe(Engine::Type<FirstPersonHeadBobMod>& type);

private:
    void OnEnabled() override { mPreviousPosition = GetObject().Position(); }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void PlayFootstep();

    HeadBob mBob;
    Engine::Vector3 mOriginalLocalPosition;
    Engine::Vector3 mPreviousPosition;
};

} // namespace Morvana
