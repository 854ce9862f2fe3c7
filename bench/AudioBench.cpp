#include "Bench.h"
#include "engine/audio/AudioLevelMeter.h"
#include "engine/base/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "morvana/motion/EqualizerAnimator.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kBlocks = 10'000;
/// What the sound device asks for at a time.
constexpr std::size_t kBlockFrames = 1024;

struct Blocks {
    long allocations = 0;
    /// Seconds, the slowest thousandth's fastest.
    double slow = 0;
};

/// Mixes `kBlocks` blocks on a thread of its own, as the device would, while `meanwhile` runs on this one.
Blocks MixOnAnotherThread(const std::function<void(const std::atomic<bool>&)>& meanwhile) {
    Blocks blocks;
    std::atomic<bool> done = false;
    std::thread audio([&] {
        Samples block(kBlockFrames * kSoundChannels);
        std::vector<double> seconds(kBlocks);
        const long before = Bench::Allocations();
        for (double& taken : seconds) {
            const auto start = std::chrono::steady_clock::now();
            Mixer::Get().Mix(block);
            taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        blocks.allocations = Bench::Allocations() - before;
        std::ranges::nth_element(seconds, seconds.begin() + kBlocks * 999 / 1000);
        blocks.slow = seconds[kBlocks * 999 / 1000];
        done = true;
    });
    meanwhile(done);
    audio.join();
    return blocks;
}

Samples Noise(std::size_t frames) {
    Random random(3);
    Samples samples(frames * kSoundChannels);
    for (float& sample : samples)
        sample = random.Range(-0.3f, 0.3f);
    return samples;
}

} // namespace

/// An equaliser of 16 bands and a level meter on a looping sound through a group, with four more sounds: 10,000
/// blocks mixed on a thread of their own, quiet and then while the main thread starts and stops sounds, moves the
/// group and hands over a new plan of the mix some thousands of times.
BENCH(AudioHook) {
    Device::Current().headless = true;
    Runtime runtime;
    const auto garden = MakeAsset<MixerGroup>();
    const auto clip = MakeAsset<AudioClip>(Noise(kSampleRate));
    Object& speaker = Object::Create("Speaker");
    auto& source = speaker.Add<AudioSource>([&](AudioSource& added) {
        added.clip = clip;
        added.loop = true;
        added.group = garden;
    });
    speaker.Add<AudioLevelMeter>();
    auto& equalizer = speaker.Add<EqualizerAnimator>([](EqualizerAnimator& added) {
        for (int band = 0; band < 16; ++band) {
            added.topEqualizerColumns.emplace_back(Object::Create(fmt::format("Top{}", band)));
            added.bottomEqualizerColumns.emplace_back(Object::Create(fmt::format("Bottom{}", band)));
        }
    });
    source.Play();
    std::vector<AudioSource*> others;
    for (int other = 0; other < 4; ++other) {
        others.push_back(&Object::Create(fmt::format("Other{}", other)).Add<AudioSource>());
        others.back()->clip = clip;
        others.back()->loop = true;
        others.back()->Play();
    }
    // Builds the bands, and lets the first plan through.
    runtime.Step();
    if (equalizer.BandCount() != 16)
        throw std::runtime_error("the equaliser has no bands");

    const Blocks quiet = MixOnAnotherThread([](const std::atomic<bool>&) {});
    int changes = 0;
    const Blocks busy = MixOnAnotherThread([&](const std::atomic<bool>& done) {
        while (!done) {
            AudioSource& other = *others[std::size_t(changes % 4)];
            other.Stop();
            other.PlayOneShot(clip);
            garden->SetLevel(float(changes % 10) / 10);
            ++changes;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });

    Bench::Report("allocations on the audio thread in 10,000 blocks with the hooks, quiet", double(quiet.allocations),
                  0);
    Bench::Report("allocations on the audio thread in 10,000 blocks with the hooks, while the mix changes",
                  double(busy.allocations), 0);
    Bench::Report("slowest thousandth of the blocks while the mix changes / while it is quiet", busy.slow / quiet.slow,
                  2);
    Bench::Explain(fmt::format("{:.1f} against {:.1f} µs a block of {} frames; {} changes; {:.1f} µs a block is real "
                               "time",
                               busy.slow * 1e6, quiet.slow * 1e6, kBlockFrames, changes,
                               1e6 * double(kBlockFrames) / kSampleRate));
}
