#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips, which sound the same wherever its object is. Disabling it silences them.
class AudioSource : public Component {
public:
    Shared<AudioClip> clip;
    // Read when a sound starts.
    float volume = 1;
    float pitch = 1;

    /// Plays `clip` from its start, in place of whatever this source is playing.
    void Play();
    /// Plays a clip on top of whatever this source is playing.
    void PlayOneShot(const Shared<AudioClip>& sound);
    void Stop();
    bool IsPlaying() const;

    static void Describe(Type<AudioSource>& type);

private:
    void OnDisabled() override { Stop(); }

    std::vector<std::shared_ptr<Voice>> mVoices;
};

} // namespace Engine
