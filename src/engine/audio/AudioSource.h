#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroups.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips, which sound the same wherever its object is. Disabling it silences them.
///
/// Volume, pitch, mute, loop, pause and group act on the sounds that are playing, from the next frame when the field
/// is written and at once through the setters.
class AudioSource : public Component {
public:
    Shared<AudioClip> clip;
    /// The group that its sounds go through; none goes straight to the output.
    Shared<MixerGroup> group;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    /// `clip` starts again at its end, until stopped. Sounds played on top never loop.
    bool loop = false;

    /// Plays `clip` in place of whatever this source is playing: from the start, or from where `SetTime` put it
    /// since the last sound ended.
    void Play();
    /// Plays a clip on top of whatever this source is playing.
    void PlayOneShot(const Shared<AudioClip>& sound);
    void Stop();
    /// Holds every sound where it is; a paused sound still counts as playing.
    void Pause();
    void UnPause();
    bool IsPaused() const { return mPaused; }
    bool IsPlaying() const;

    void SetVolume(float value);
    void SetPitch(float value);
    void SetMute(bool value);
    void SetLoop(bool value);
    void SetGroup(const Shared<MixerGroup>& value);

    /// Lets `hook` hear, and rewrite, this source's sound on the audio thread, from the next block, while the source
    /// is enabled; in silence too. The mixer holds it until the audio thread is done with it.
    void AddHook(std::shared_ptr<SoundHook> hook);
    void RemoveHook(const std::shared_ptr<SoundHook>& hook);

    /// Seconds into the sound of `clip`. Setting it moves a playing sound there.
    float Time() const;
    void SetTime(float seconds);

    static void Describe(Type<AudioSource>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override { Apply(); }

    /// Brings the voices and the group into line with the settings.
    void Apply();

    /// Holds the voices, as the mixer sees them.
    std::shared_ptr<MixerInput> mInput = std::make_shared<MixerInput>();
    /// The voice of `clip`, which `Time` follows.
    std::shared_ptr<RecordingVoice> mMain;
    float mStartTime = 0;
    bool mPaused = false;
};

} // namespace Engine
