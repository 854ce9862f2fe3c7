/*
 * Mixes voices into blocks of interleaved floats, for SDL's audio callback or, without a device,
 * for `Advance`. The main thread edits the inputs, and `Update` copies them into a new plan. The
 * next `Mix` takes that plan and hands the old one back through a second slot, to be freed on the
 * main thread. Plans change hands by atomic exchange, so neither side waits for a lock. `Advance`
 * has to run regularly, as it moves group levels, drops finished voices and frees spent plans.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/MixerGroups.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/maths/Scalar.h"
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
    // The lower bound keeps the position moving forward even for a pitch of zero or less.
    const double step = std::clamp(pitch.load(), 0.01f, 16.0f);
    const bool loops = loop && frames > 0;
    // The exchange takes a request once, and -1 stands for none. In a loop of 100 frames a seek to
    // 250 lands on 50; without a loop it lies past the end and the voice finishes.
    if (const double seek = seekFrame.exchange(-1); seek >= 0)
        mFrame = loops ? std::fmod(seek, double(frames)) : seek;

    for (std::size_t out = 0; out < block.size() && mFrame < static_cast<double>(frames); out += kSoundChannels) {
        const auto frame = static_cast<std::size_t>(mFrame);
        // A loop reads on into its own beginning.
        const std::size_t next = frame + 1 < frames ? frame + 1 : (loops ? 0 : frames - 1);
        // At position 10.25 the output is three quarters of frame 10 and one quarter of frame 11.
        const auto blend = static_cast<float>(mFrame - static_cast<double>(frame));
        for (std::size_t channel = 0; channel < kSoundChannels; ++channel)
            block[out + channel] += gain * std::lerp(samples[frame * kSoundChannels + channel],
                                                     samples[next * kSoundChannels + channel], blend);
        mFrame += step;
        if (loops && mFrame >= static_cast<double>(frames))
            mFrame -= static_cast<double>(frames);
    }
    playedFrame = mFrame;
    // The negated comparison also ends a voice whose position is not a number.
    if (!(mFrame < static_cast<double>(frames)))
        finished = true;
}

Mixer::~Mixer() {
    if (mDevice != 0) {
        // Waits for the audio thread to leave the callback.
        SDL_CloseAudioDevice(mDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The callback no longer runs, so even the live plan, which otherwise belongs to the audio
    // thread, can be deleted here.
    delete mLivePlan;
    delete mNextPlan.exchange(nullptr);
    delete mSpentPlan.exchange(nullptr);
}

Mixer& Mixer::Get() {
    static PerRun<Mixer> mixer;
    return *mixer;
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    // Voices added without an input of their own share this one.
    mLoose->voices.push_back(std::move(voice));
    Attach(mLoose);
}

void Mixer::Attach(std::shared_ptr<MixerInput> input) {
    if (!input->voices.empty())
        OpenDeviceOnce();
    if (std::ranges::find(mInputs, input) == mInputs.end())
        mInputs.push_back(std::move(input));
    Update();
}

void Mixer::Detach(const std::shared_ptr<MixerInput>& input) {
    if (std::erase(mInputs, input) > 0)
        Update();
}

void Mixer::Update() {
    // `TakeNextPlan` swaps only when the spent slot is empty, so emptying it here lets the new
    // plan be taken.
    FreeSpentPlan();
    auto plan = std::make_unique<Plan>();
    plan->reserve(mInputs.size());
    for (const auto& input : mInputs) {
        // An input with hooks but no voices stays in the plan, so that its hooks go on hearing
        // silence.
        if (input->voices.empty() && input->hooks.empty())
            continue;
        if (!input->voices.empty())
            OpenDeviceOnce();
        if (input->group)
            Know(*input->group);
        // The lists are copied, so later edits on the main thread do not disturb the audio
        // thread's loops.
        plan->push_back({input, input->voices, input->hooks, input->group});
    }
    // A plan that the audio thread has not taken yet was never seen by it.
    delete mNextPlan.exchange(plan.release());
}

void Mixer::TakeNextPlan() {
    // The plan in use can only be handed back once the main thread has freed the one handed back before.
    if (mSpentPlan.load() != nullptr)
        return;
    if (Plan* next = mNextPlan.exchange(nullptr)) {
        mSpentPlan.store(mLivePlan);
        mLivePlan = next;
    }
}

void Mixer::FreeSpentPlan() {
    // Sounds, hooks and groups that only an old plan held go here, on the main thread.
    delete mSpentPlan.exchange(nullptr);
}

void Mixer::Mix(std::span<float> block) {
    // SDL does not clear the buffer, so this has to come before the return for a missing plan.
    std::ranges::fill(block, 0.0f);
    TakeNextPlan();
    if (mLivePlan == nullptr)
        return;
    for (const Entry& entry : *mLivePlan) {
        // In pieces that the scratch holds, of whole frames.
        constexpr std::size_t kPiece = std::tuple_size_v<decltype(mScratch)> / kSoundChannels * kSoundChannels;
        for (std::size_t start = 0; start < block.size(); start += kPiece)
            MixEntry(entry, block.subspan(start, std::min(kPiece, block.size() - start)));
    }
    // Sums can leave the range: 0.8 + 0.7 = 1.5 becomes 1.
    for (float& sample : block)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::MixEntry(const Entry& entry, std::span<float> block) {
    // Each input is mixed apart from the others, so that its group level and hooks act on its own
    // sound alone.
    const std::span<float> sound(mScratch.data(), block.size());
    std::ranges::fill(sound, 0.0f);
    for (const auto& voice : entry.voices)
        if (!voice->finished && !voice->paused)
            voice->MixInto(sound);

    // The group's level slides from where the last block left it, so that a snapshot's steps make no click.
    MixerInput& input = *entry.input;
    const float level = entry.group ? entry.group->Level() : 1;
    // A negative last level means that there is nothing to slide from, so the sound starts at the
    // group's level.
    const float from = input.mLastLevel < 0 ? level : input.mLastLevel;
    input.mLastLevel = level;
    if (from != 1 || level != 1) {
        const std::size_t frames = sound.size() / kSoundChannels;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // From 1 to 0.5 over four frames the gains are 0.875, 0.75, 0.625 and 0.5. The last
            // frame reaches the level, and the next block goes on from there.
            const float gain = std::lerp(from, level, float(frame + 1) / float(frames));
            for (int channel = 0; channel < kSoundChannels; ++channel)
                sound[frame * kSoundChannels + channel] *= gain;
        }
    }

    for (const auto& hook : entry.hooks)
        hook->OnSound(sound, kSoundChannels);
    for (std::size_t index = 0; index < block.size(); ++index)
        block[index] += sound[index];
}

void Mixer::Advance(float seconds) {
    MoveGroups(seconds);
    bool changed = false;
    for (const auto& input : mInputs)
        changed |= std::erase_if(input->voices, [](const auto& voice) { return voice->finished.load(); }) > 0;
    // `Update` frees the spent plan itself; in the other case it must still go, or it would keep
    // its sounds alive.
    if (changed)
        Update();
    else
        FreeSpentPlan();

    // Without a device, voices still have to advance and finish, so a frame's worth of sound is
    // mixed here and thrown away.
    if (mDevice == 0 && !mInputs.empty()) {
        mUnheard.resize(static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * kSoundChannels);
        Mix(mUnheard);
    }
    // Voices that ended in this mix go at the next frame; the loose ones, which nothing else watches, are let go of
    // with the input when it is empty.
    if (mLoose->voices.empty() && std::ranges::find(mInputs, mLoose) != mInputs.end())
        Detach(mLoose);
}

void Mixer::TransitionTo(const Shared<MixerSnapshot>& snapshot, float seconds) {
    mSnapshot = snapshot;
    for (const MixerLevel& level : snapshot->levels)
        if (level.group)
            Know(*level.group);
    std::erase_if(mGroups, [](const Ref<MixerGroup>& group) { return !group; });
    mMoves.clear();
    // Moves start from the present levels, so a transition that interrupts another does not jump.
    for (const Ref<MixerGroup>& group : mGroups)
        mMoves.push_back({group, group->Level(), snapshot->LevelOf(*group)});
    mMoveLength = seconds;
    mMoveTime = 0;
    // Applies a transition of length 0 at once.
    MoveGroups(0);
}

void Mixer::MoveGroups(float seconds) {
    if (mMoves.empty())
        return;
    mMoveTime += seconds;
    // Half a second into a two-second move from 1 to 0.2 the share is 0.25 and the level 0.8.
    const float share = mMoveLength > 0 ? Clamp01(mMoveTime / mMoveLength) : 1;
    for (const Move& move : mMoves)
        if (move.group)
            move.group->SetLevel(std::lerp(move.from, move.to, share));
    if (share >= 1)
        mMoves.clear();
}

const MixerSnapshot* Mixer::CurrentSnapshot() const {
    return mSnapshot.Get();
}

void Mixer::Know(MixerGroup& group) {
    if (std::ranges::find(mGroups, Ref<MixerGroup>(group)) == mGroups.end())
        mGroups.emplace_back(group);
}

void Mixer::OpenDeviceOnce() {
    // The flag is set on the first call whatever comes of it, so a failed attempt is not repeated.
    if (!std::exchange(mTriedDevice, true) && !Device::Current().headless)
        OpenDevice();
}

void Mixer::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kSoundChannels;
    wanted.samples = 1024;
    wanted.userdata = this;
    wanted.callback = [](void* mixer, Uint8* bytes, int size) {
        // SDL gives the size in bytes, while the span counts floats.
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };

    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no changes to the format, so SDL converts for the device and the callback
    // gets floats as asked.
    mDevice = started ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (mDevice != 0) {
        // SDL opens devices paused; without this the callback would never run.
        SDL_PauseAudioDevice(mDevice, 0);
        return;
    }
    Log::Info("No sound device, going on in silence: {}", SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Engine
