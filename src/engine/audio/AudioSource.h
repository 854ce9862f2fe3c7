#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips, which sound the same wherever its object is. Disabling it silences them.
///
/// Volume, pitch, mute and pause act on the sounds that are playing, from the next frame when the field is written
/// and at once through the setters.
class AudioSource : public Component {
public:
    Shared<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool mute = false;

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

    /// Seconds into the sound of `clip`. Setting it moves a playing sound there.
    float Time() const;
    void SetTime(float seconds);

    static void Describe(Type<AudioSource>& type);

private:
    void OnDisabled() override { Stop(); }
    void OnLateFrame() override { Apply(); }

    /// Brings the voices into line with the settings.
    void Apply() const;

    std::vector<std::shared_ptr<RecordingVoice>> mVoices;
    /// The voice of `clip`, which `Time` follows.
    std::shared_ptr<RecordingVoice> mMain;
    float mStartTime = 0;
    bool mPaused = false;
};

} // namespace Engine
