#include "engine/audio/AudioSource.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Setting("clip", &AudioSource::clip)
        .Setting("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Setting("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Setting("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Property("isPaused", &AudioSource::IsPaused)
        .Property("time", &AudioSource::Time, &AudioSource::SetTime)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", &AudioSource::PlayOneShot)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
    const float from = std::exchange(mStartTime, 0.0f);
    Stop();
    PlayOneShot(clip);
    if (!mVoices.empty() && clip) {
        mMain = mVoices.back();
        if (from > 0)
            mMain->seekFrame = double(from) * kSampleRate;
    }
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& sound) {
    if (!sound || !IsActiveAndEnabled())
        return;
    const auto voice = std::make_shared<RecordingVoice>(sound->GetSamples());
    voice->volume = mute ? 0 : Clamp01(volume);
    voice->pitch = pitch;
    voice->paused = mPaused;
    std::erase_if(mVoices, [](const auto& earlier) { return earlier->finished.load(); });
    mVoices.push_back(voice);
    Mixer::Get().Add(voice);
}

void AudioSource::Stop() {
    for (const auto& voice : std::exchange(mVoices, {}))
        voice->finished = true;
    mMain.reset();
}

void AudioSource::Pause() {
    mPaused = true;
    Apply();
}

void AudioSource::UnPause() {
    mPaused = false;
    Apply();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(mVoices, [](const auto& voice) { return !voice->finished; });
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Apply();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Apply();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    Apply();
}

float AudioSource::Time() const {
    if (!mMain || mMain->finished)
        return mStartTime;
    const double seek = mMain->seekFrame;
    return float((seek >= 0 ? seek : mMain->playedFrame.load()) / kSampleRate);
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(seconds, 0.0f);
    if (mMain && !mMain->finished)
        mMain->seekFrame = double(seconds) * kSampleRate;
    else
        mStartTime = seconds;
}

void AudioSource::Apply() const {
    const float gain = mute ? 0 : Clamp01(volume);
    for (const auto& voice : mVoices) {
        voice->volume = gain;
        voice->pitch = pitch;
        voice->paused = mPaused;
    }
}

} // namespace Engine
