#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

/// All sound inside the engine is interleaved stereo floats at this rate. A "frame" is one left and right pair.
inline constexpr int kSampleRate = 48000;
inline constexpr int kSoundChannels = 2;

using Samples = std::vector<float>;

/// Something that sounds. The main thread steers it through atomics while the audio thread mixes it.
class Voice {
public:
    virtual ~Voice() = default;

    /// Adds the next samples, scaled by `volume`, to the block. Runs on the audio thread: it must not allocate.
    virtual void MixInto(std::span<float> block) = 0;

    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    /// Set by the voice at its end, or by its owner to cut it short. The mixer then lets go of it.
    std::atomic<bool> finished = false;
};

/// Plays a recording once.
class RecordingVoice : public Voice {
public:
    explicit RecordingVoice(std::shared_ptr<const Samples> samples) : mSamples(std::move(samples)) {}

    void MixInto(std::span<float> block) override;

    /// The speed of reading: 2 is an octave up.
    std::atomic<float> pitch = 1;
    /// Where to read next, in frames, when the main thread asks for a jump; negative when it does not.
    std::atomic<double> seekFrame = -1;
    /// Where the reading has come to, in frames.
    std::atomic<double> playedFrame = 0;

private:
    std::shared_ptr<const Samples> mSamples;
    double mFrame = 0;
};

/// Sums the voices into the sound device. Without a device they run their course in silence.
class Mixer {
public:
    ~Mixer();

    static Mixer& Get();

    void Add(std::shared_ptr<Voice> voice);
    /// Overwrites the block with the next samples of all voices.
    void Mix(std::span<float> block);
    /// Called every frame: drops finished voices, and stands in for a missing device.
    void Advance(float seconds);

private:
    void OpenDevice();

    std::mutex mMutex;
    std::vector<std::shared_ptr<Voice>> mVoices;
    unsigned mDevice = 0;
    bool mTriedDevice = false;
};

} // namespace Engine
