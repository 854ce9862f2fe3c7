#include "engine/audio/AudioSource.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Setting("clip", &AudioSource::clip)
        .Setting("volume", &AudioSource::volume)
        .Setting("pitch", &AudioSource::pitch)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", &AudioSource::PlayOneShot)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    Stop();
    PlayOneShot(clip);
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& sound) {
    if (!sound || !IsActiveAndEnabled())
        return;
    const auto voice = std::make_shared<RecordingVoice>(sound->GetSamples());
    voice->volume = Clamp01(volume);
    voice->pitch = pitch;
    std::erase_if(mVoices, [](const auto& earlier) { return earlier->finished.load(); });
    mVoices.push_back(voice);
    Mixer::Get().Add(voice);
}

void AudioSource::Stop() {
    for (const auto& voice : std::exchange(mVoices, {}))
        voice->finished = true;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(mVoices, [](const auto& voice) { return !voice->finished; });
}

} // namespace Engine
