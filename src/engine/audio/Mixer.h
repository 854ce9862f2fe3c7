#pragma once

#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/base/Shared.h"

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class MixerGroup;
class MixerSnapshot;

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

private:
    LiveCount<Voice> mCount;
};

/// Plays a recording once, or over and over.
class RecordingVoice : public Voice {
public:
    explicit RecordingVoice(std::shared_ptr<const Samples> samples) : mSamples(std::move(samples)) {}

    void MixInto(std::span<float> block) override;

    /// The speed of reading: 2 is an octave up.
    std::atomic<float> pitch = 1;
    /// Starts again from the beginning at the end, instead of finishing.
    std::atomic<bool> loop = false;
    /// Where to read next, in frames, when the main thread asks for a jump; negative when it does not.
    std::atomic<double> seekFrame = -1;
    /// Where the reading has come to, in frames.
    std::atomic<double> playedFrame = 0;

private:
    std::shared_ptr<const Samples> mSamples;
    double mFrame = 0;
};

/// Hears, and may rewrite, the sound of one source on its way into the mix, after its group's level.
///
/// It runs on the audio thread, every block while it is attached, in silence too. It must neither allocate nor take
/// a lock: what it shares with the main thread goes through atomics, or through single floats that may be a block
/// late.
class SoundHook {
public:
    virtual ~SoundHook() = default;

    /// `block` holds interleaved frames of `channels` samples each.
    virtual void OnSound(std::span<float> block, int channels) = 0;
};

/// One source's way into the mix: the voices that it plays, the group that they go through and the hooks that hear
/// them. Its lists belong to the main thread; the audio thread sees them as they were at the last `Mixer::Update`.
class MixerInput {
public:
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<std::shared_ptr<SoundHook>> hooks;
    /// None goes straight to the output.
    Shared<MixerGroup> group;

private:
    friend class Mixer;

    /// The group's level at the end of the last block, for a ramp without clicks. Audio thread only.
    float mLastLevel = -1;
};

/// Sums the sources into the sound device. Without a device they run their course in silence, hooks and all.
///
/// The audio thread never waits for the main thread: the main thread hands it a new plan of what to mix whenever
/// something changes, and frees the old plans itself once the audio thread has let go of them.
class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    ~Mixer();

    static Mixer& Get();

    /// Plays a voice that belongs to no source, straight to the output.
    void Add(std::shared_ptr<Voice> voice);
    /// Mixes `input` from now on, and opens the device if its voices are the first. Harmless when it already is.
    void Attach(std::shared_ptr<MixerInput> input);
    void Detach(const std::shared_ptr<MixerInput>& input);
    /// Hands the audio thread what the attached inputs hold now. Call it after changing one.
    void Update();

    /// Overwrites the block with the next samples of everything attached. The audio thread's work: it allocates
    /// nothing and takes no lock.
    void Mix(std::span<float> block);
    /// Called every frame: moves the snapshot's transition on, drops finished voices and stands in for a missing
    /// device.
    void Advance(float seconds);

    /// Moves every known group towards the snapshot's level for it (its own `volume` when the snapshot does not name
    /// it), in a straight line over `seconds`; at once for 0 or less.
    void TransitionTo(const Shared<MixerSnapshot>& snapshot, float seconds);
    /// The snapshot that the mixer was last asked to become; none at first.
    const MixerSnapshot* CurrentSnapshot() const;
    /// Makes a group known, so that snapshots move it. A group is known once a source goes through it or a snapshot
    /// names it.
    void Know(MixerGroup& group);

private:
    struct Entry {
        std::shared_ptr<MixerInput> input;
        std::vector<std::shared_ptr<Voice>> voices;
        std::vector<std::shared_ptr<SoundHook>> hooks;
        Shared<MixerGroup> group;
    };
    using Plan = std::vector<Entry>;

    struct Move {
        Ref<MixerGroup> group;
        float from = 0;
        float to = 0;
    };

    void OpenDeviceOnce();
    void OpenDevice();
    void TakeNextPlan();
    void MixEntry(const Entry& entry, std::span<float> block);
    void FreeSpentPlan();
    void MoveGroups(float seconds);

    // Main thread.
    std::vector<std::shared_ptr<MixerInput>> mInputs;
    std::shared_ptr<MixerInput> mLoose = std::make_shared<MixerInput>();
    std::vector<Ref<MixerGroup>> mGroups;
    Shared<MixerSnapshot> mSnapshot;
    std::vector<Move> mMoves;
    float mMoveLength = 0;
    float mMoveTime = 0;
    Samples mUnheard;
    unsigned mDevice = 0;
    bool mTriedDevice = false;

    // Handed over between the threads; each is owned by whoever holds it.
    std::atomic<Plan*> mNextPlan = nullptr;
    std::atomic<Plan*> mSpentPlan = nullptr;

    // Audio thread.
    Plan* mLivePlan = nullptr;
    std::array<float, 4096> mScratch{};
};

} // namespace Engine
