/*
 * Keeps one shared mixer input in line with the component's settings and sounds. Playing adds a
 * voice to that input and attaches it. Later changes of volume, pitch, pause or loop are written
 * straight into the voices, while a change to the lists of voices or hooks, or to the group,
 * reaches the mix only through a new plan from `Mixer::Update`.
 */
#include "engine/audio/AudioSource.h"

namespace Engine {

void AudioSource::OnEnabled() {
    mInput->group = group;
    Mixer::Get().Attach(mInput);
}

void AudioSource::OnDisabled() {
    Stop();
    Mixer::Get().Detach(mInput);
}

void AudioSource::Play() {
    // Taken and zeroed here, so a position set in advance serves a single `Play`.
    const float from = std::exchange(mStartTime, 0.0f);
    Stop();
    PlayOneShot(clip);
    // `PlayOneShot` adds nothing when the source is inactive or has no clip. `Stop` has just
    // emptied the list, so a voice found here is the new one.
    if (!mInput->voices.empty() && clip) {
        mMain = std::static_pointer_cast<RecordingVoice>(mInput->voices.back());
        mMain->loop = loop;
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
    std::erase_if(mInput->voices, [](const auto& earlier) { return earlier->finished.load(); });
    mInput->voices.push_back(voice);
    Mixer::Get().Attach(mInput);
}

void AudioSource::Stop() {
    // The audio thread may still be using a plan that holds these voices. Marking them finished
    // makes it skip them before it takes the new plan.
    for (const auto& voice : std::exchange(mInput->voices, {}))
        voice->finished = true;
    mMain.reset();
    Mixer::Get().Update();
}

void AudioSource::AddHook(std::shared_ptr<SoundHook> hook) {
    mInput->hooks.push_back(std::move(hook));
    Mixer::Get().Update();
}

void AudioSource::RemoveHook(const std::shared_ptr<SoundHook>& hook) {
    // Removing a hook that is not there builds no new plan.
    if (std::erase(mInput->hooks, hook) > 0)
        Mixer::Get().Update();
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
    return std::ranges::any_of(mInput->voices, [](const auto& voice) { return !voice->finished; });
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

void AudioSource::SetLoop(bool value) {
    loop = value;
    Apply();
}

void AudioSource::SetGroup(const Shared<MixerGroup>& value) {
    group = value;
    Apply();
}

float AudioSource::Time() const {
    if (!mMain || mMain->finished)
        return mStartTime;
    // A seek that the mix has not taken yet is not negative and goes first, so `Time` gives 2
    // right after `SetTime(2)` rather than the old position.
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

void AudioSource::Apply() {
    const float gain = mute ? 0 : Clamp01(volume);
    for (const auto& voice : mInput->voices) {
        voice->volume = gain;
        voice->paused = mPaused;
        // This source plays nothing but recordings.
        static_cast<RecordingVoice&>(*voice).pitch = pitch;
    }
    if (mMain)
        mMain->loop = loop;
    // The group is part of the plan, so a change needs a new one; comparing first avoids building
    // a plan on every frame.
    if (mInput->group != group) {
        mInput->group = group;
        Mixer::Get().Update();
    }
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Setting("clip", &AudioSource::clip)
        .Setting("group", &AudioSource::group, &AudioSource::SetGroup)
        .Setting("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Setting("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Setting("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Setting("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Property("isPaused", &AudioSource::IsPaused)
        .Property("time", &AudioSource::Time, &AudioSource::SetTime)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", &AudioSource::PlayOneShot)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
}

} // namespace Engine
