#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/Mixer.h"
#include "engine/base/LiveBytes.h"

namespace Engine {

/// A short sound, held decoded. WAV, Ogg, MP3, FLAC and M4A files load as clips.
class AudioClip : public Asset {
public:
    explicit AudioClip(Samples samples = {}) { SetSamples(std::move(samples)); }

    const std::shared_ptr<const Samples>& GetSamples() const { return mSamples; }
    /// In seconds.
    float Length() const { return float(mSamples->size()) / (kSampleRate * kSoundChannels); }
    /// The bytes of the samples of every clip that exists.
    static std::int64_t HeldBytes() { return LiveBytes<AudioClip>::Total(); }

    static void Describe(Type<AudioClip>& type);

protected:
    void SetSamples(Samples samples) {
        mSamples = std::make_shared<const Samples>(std::move(samples));
        mBytes.Set(std::int64_t(mSamples->size() * sizeof(float)));
    }

private:
    std::shared_ptr<const Samples> mSamples;
    LiveBytes<AudioClip> mBytes;
};

/// A clip that needs no recording: a struck note that dies away. A short high one is a click, a low one a footstep.
class Tone : public AudioClip {
public:
    float frequency = 440;
    float seconds = 0.1f;
    float loudness = 0.25f;

    static void Describe(Type<Tone>& type);

private:
    void OnLoaded() override;
};

/// The whole of a sound file. Throws when it is none.
Samples DecodeSound(ByteView file);

} // namespace Engine
