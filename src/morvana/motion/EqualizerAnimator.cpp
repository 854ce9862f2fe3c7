/*
 * Splits the sound into bands on the audio thread and turns their levels into bar heights on the
 * main thread. The two sides meet in the shared Analysis: OnEnabled hooks it to the source,
 * OnFirstFrame builds the bands and opens it, and until then OnSound returns at once and BandCount
 * is 0. From there settings flow in through ShareSettings each frame, and levels flow out at the
 * end of each block, all through atomics.
 */
#include "morvana/motion/EqualizerAnimator.h"

#include <cmath>

using namespace Engine;

namespace Morvana {

float EqualizerAnimator::Filter::Process(float input) {
    // The order matters: `lpf` advances with the old `bpf`, and `bpf` then uses the new `lpf`.
    lpf += cut * bpf;
    bpf += cut * (input - lpf - bw * bpf);
    const float y = (gain * bpf) * (gain * bpf);
    // The level jumps to a new peak at once and otherwise decays; at 0.9998 per sample it halves
    // in about 3,500 samples.
    env = y > env ? y : env * falloff;
    return env;
}

std::vector<EqualizerAnimator::Filter> EqualizerAnimator::MakeBands(int count, float cutOffset) {
    std::vector<Filter> bands(std::size_t(std::max(count, 0)));
    const float n = float(count);
    for (int i = 0; i < count; ++i) {
        Filter& band = bands[std::size_t(i)];
        // With 4 bands and an offset of 0.003, the first has share 0.25, cut 0.018625 and gain
        // 0.731375. The last has cut 1.003 and gain -0.253, whose sign is lost when Process
        // squares it.
        const float share = float(i + 1) / n;
        band.cut = share * share * share + cutOffset;
        band.bw = 1 / n;
        band.falloff = 0.9998f;
        band.gain = 1 - band.cut - 1 / n;
    }
    return bands;
}

float EqualizerAnimator::BandLevel(int index) const {
    // `levels` is null until `initialized` is set, so that test has to come before the read.
    if (!mAnalysis->initialized || index < 0 || index >= BandCount())
        return 0;
    return mAnalysis->levels[std::size_t(index)].load(std::memory_order_relaxed);
}

int EqualizerAnimator::BandCount() const {
    return mAnalysis->initialized ? int(mAnalysis->bands.size()) : 0;
}

void EqualizerAnimator::OnEnabled() {
    ShareSettings();
    mSource = Get<AudioSource>();
    if (mSource)
        mSource->AddHook(mAnalysis);
}

void EqualizerAnimator::OnDisabled() {
    if (mSource)
        mSource->RemoveHook(mAnalysis);
    mSource = nullptr;
}

void EqualizerAnimator::OnFirstFrame() {
    // After either error the bands stay unbuilt, so OnFrame moves no bar and the sound passes
    // unchanged.
    if (topEqualizerColumns.size() != bottomEqualizerColumns.size()) {
        Log::Error("Top and Bottom equalizers are not equal!");
        return;
    }
    if (topEqualizerColumns.empty()) {
        Log::Error("No equalizer columns assigned");
        return;
    }
    const int count = int(topEqualizerColumns.size());
    Analysis& analysis = *mAnalysis;
    // `cutOffset` is read only here; a later edit does not reach bands already built.
    analysis.bands = MakeBands(count, advanced.cutOffset);
    analysis.levels = std::make_unique<std::atomic<float>[]>(std::size_t(count));
    // Publishes the bands to the audio thread, which has not touched them until now.
    analysis.initialized.store(true, std::memory_order_release);
}

void EqualizerAnimator::OnFrame() {
    ShareSettings();
    const int count = BandCount();
    const std::size_t columns = std::min(topEqualizerColumns.size(), bottomEqualizerColumns.size());
    // Capped at 1, so that a long frame lands on the level instead of overshooting it.
    const float k = Clamp01(speed * Time::Delta());
    for (int i = 0; i < count && std::size_t(i) < columns; ++i) {
        const Ref<Object>& top = topEqualizerColumns[std::size_t(i)];
        const Ref<Object>& bottom = bottomEqualizerColumns[std::size_t(i)];
        if (!top || !bottom)
            continue;
        const Vector3 s = top->LocalScale();
        const float e = Clamp(BandLevel(i), 0, envClipping);
        // With the defaults, height 0.2, e = 5 and k = 0.16 give 0.6 * (0.2 + 4.8 * 0.16) =
        // 0.5808. The factor shrinks the bar again each frame, so under a steady level it settles
        // below that level.
        const float h = Clamp(scaleProportion * (s.y + (e - s.y) * k), minimumHeight, maxHeight);
        top->SetLocalScale({s.x, h, s.z});
        bottom->SetLocalScale({s.x, h, s.z});
    }
}

void EqualizerAnimator::ShareSettings() const {
    mAnalysis->normalizeGain.store(normalizeGain, std::memory_order_relaxed);
    mAnalysis->monitor.store(advanced.Monitor, std::memory_order_relaxed);
}

void EqualizerAnimator::Analysis::OnSound(std::span<float> block, int channels) {
    if (!initialized.load(std::memory_order_acquire) || channels <= 0)
        return;
    // Both settings are read once, so they hold for the whole block.
    const float gainIn = normalizeGain.load(std::memory_order_relaxed);
    const int heard = monitor.load(std::memory_order_relaxed);
    // Beyond the last band there is nothing to hear alone: the sound passes.
    const Filter* alone = heard >= 1 && std::size_t(heard) <= bands.size() ? &bands[std::size_t(heard - 1)] : nullptr;
    const std::size_t stride = std::size_t(channels);
    for (std::size_t start = 0; start + stride <= block.size(); start += stride) {
        const std::span<float> frame = block.subspan(start, stride);
        float x = 0;
        // The channels are summed, not averaged, so the same signal on two channels counts double.
        for (const float sample : frame)
            x += sample;
        if (gainIn > 0) {
            // A slow follower of the input's magnitude; the small constant in the divisor keeps
            // silence from dividing by zero.
            env += (std::abs(x) - env) * 0.003f;
            x = x * gainIn / (env + 0.001f);
        }
        for (Filter& band : bands)
            band.Process(x);
        if (alone)
            std::ranges::fill(frame, alone->bpf);
    }
    for (std::size_t band = 0; band < bands.size(); ++band)
        levels[band].store(bands[band].env, std::memory_order_relaxed);
}

void EqualizerAnimator::Advanced::Describe(Type<Advanced>& type) {
    type.Setting("cutOffset", &Advanced::cutOffset).Setting("Monitor", &Advanced::Monitor);
}

void EqualizerAnimator::Describe(Type<EqualizerAnimator>& type) {
    type.Setting("scaleProportion", &EqualizerAnimator::scaleProportion)
        .Setting("minimumHeight", &EqualizerAnimator::minimumHeight)
        .Setting("maxHeight", &EqualizerAnimator::maxHeight)
        .Setting("speed", &EqualizerAnimator::speed)
        .Setting("topEqualizerColumns", &EqualizerAnimator::topEqualizerColumns)
        .Setting("bottomEqualizerColumns", &EqualizerAnimator::bottomEqualizerColumns)
        .Setting("advanced", &EqualizerAnimator::advanced)
        .Setting("normalizeGain", &EqualizerAnimator::normalizeGain)
        .Setting("envClipping", &EqualizerAnimator::envClipping)
        .Property("bandCount", &EqualizerAnimator::BandCount);
}

} // namespace Morvana
