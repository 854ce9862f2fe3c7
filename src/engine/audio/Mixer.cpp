#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

void RecordingVoice::MixInto(std::span<float> block) {
    const Samples& samples = *mSamples;
    const std::size_t frames = samples.size() / kSoundChannels;
    const float gain = volume;
    const double step = std::clamp(pitch.load(), 0.01f, 16.0f);
    if (const double seek = seekFrame.exchange(-1); seek >= 0)
        mFrame = seek;

    for (std::size_t out = 0; out < block.size() && mFrame < static_cast<double>(frames); out += kSoundChannels) {
        const auto frame = static_cast<std::size_t>(mFrame);
        const std::size_t next = std::min(frame + 1, frames - 1);
        const auto blend = static_cast<float>(mFrame - static_cast<double>(frame));
        for (std::size_t channel = 0; channel < kSoundChannels; ++channel)
            block[out + channel] += gain * std::lerp(samples[frame * kSoundChannels + channel],
                                                     samples[next * kSoundChannels + channel], blend);
        mFrame += step;
    }
    playedFrame = mFrame;
    if (!(mFrame < static_cast<double>(frames)))
        finished = true;
}

Mixer::~Mixer() {
    if (mDevice == 0)
        return;
    SDL_CloseAudioDevice(mDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer& Mixer::Get() {
    static PerRun<Mixer> mixer;
    return *mixer;
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    if (!std::exchange(mTriedDevice, true) && !Device::Current().headless)
        OpenDevice();
    const std::scoped_lock lock(mMutex);
    mVoices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<float> block) {
    std::ranges::fill(block, 0.0f);
    const std::scoped_lock lock(mMutex);
    for (const auto& voice : mVoices)
        if (!voice->finished && !voice->paused)
            voice->MixInto(block);
    for (float& sample : block)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::Advance(float seconds) {
    if (mVoices.empty())
        return;
    if (mDevice == 0) {
        Samples unheard(static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * kSoundChannels);
        Mix(unheard);
    }
    // Voices are freed here, never on the audio thread.
    const std::scoped_lock lock(mMutex);
    std::erase_if(mVoices, [](const auto& voice) { return voice->finished.load(); });
}

void Mixer::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kSoundChannels;
    wanted.samples = 1024;
    wanted.userdata = this;
    wanted.callback = [](void* mixer, Uint8* bytes, int size) {
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };

    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    mDevice = started ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (mDevice != 0) {
        SDL_PauseAudioDevice(mDevice, 0);
        return;
    }
    Log::Info("No sound device, going on in silence: {}", SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Engine
