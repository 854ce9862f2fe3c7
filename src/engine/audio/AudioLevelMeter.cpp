/*
 * Measures loudness in a hook that the mixer calls with each block, and publishes it through an
 * atomic, so that reading it needs no lock.
 */
#include "engine/audio/AudioLevelMeter.h"

#include <cmath>

namespace Engine {

float AudioLevelMeter::Level() const {
    return mMeter->level.load(std::memory_order_relaxed);
}

void AudioLevelMeter::Meter::OnSound(std::span<float> block, int) {
    if (block.empty())
        return;
    double sum = 0;
    for (const float sample : block)
        sum += double(sample) * sample;
    // Samples of 0.5 and -0.5 give sqrt(0.5 / 2) = 0.5.
    level.store(float(std::sqrt(sum / double(block.size()))), std::memory_order_relaxed);
}

void AudioLevelMeter::OnEnabled() {
    mSource = Get<AudioSource>();
    if (mSource)
        mSource->AddHook(mMeter);
}

void AudioLevelMeter::OnDisabled() {
    if (mSource)
        mSource->RemoveHook(mMeter);
    // The source hooked at enabling is the one unhooked here.
    mSource = nullptr;
    mMeter->level = 0;
}

void AudioLevelMeter::Describe(Type<AudioLevelMeter>& type) {
    type.Property("level", &AudioLevelMeter::Level);
}

} // namespace Engine
