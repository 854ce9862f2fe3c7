#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/events/Handlers.h"

namespace Morvana {

/// Plays a sound when its object is clicked or submitted, unless it is not interactable.
class PlaySoundOnClick : public Engine::Component, public Engine::ClickHandler, public Engine::SubmitHandler {
public:
    Engine::Shared<Engine::AudioClip> sound;
    /// Uses the nearest source on or above the object, and is silent without one; else the object's own, added if
    /// need be.
    bool searchAudioSourceInParent = true;

    void OnClick(Engine::PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    static void Describe(Engine::Type<PlaySoundOnClick>& type);
};

} // namespace Morvana
