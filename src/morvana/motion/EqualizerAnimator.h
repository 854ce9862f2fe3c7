#pragma once

#include "engine/audio/AudioSource.h"

namespace Morvana {

/// Moves the bars of an equaliser with the sound that the source on its object plays: a bank of band-pass filters
/// follows the signal on the audio thread, and each frame scales a pair of bars, upper and lower, by its band's level.
class EqualizerAnimator : public Engine::Component {
public:
    struct Advanced {
        /// Added to every band's frequency coefficient.
        float cutOffset = 0.003f;
        /// 0 is off; k >= 1 sends band k alone to the output, in place of the sound. Beyond the last band, off.
        int Monitor = 0;

        static void Describe(Engine::Type<Advanced>& type);
    };

    /// One band of a state-variable filter.
    struct Filter {
        /// Frequency coefficient.
        float cut = 0;
        /// Damping, the inverse of the quality.
        float bw = 0;
        /// Decay of the level per sample.
        float falloff = 0;
        float lpf = 0;
        float bpf = 0;
        /// The band's level.
        float env = 0;
        float gain = 1;

        /// The band's level after one more sample.
        float Process(float input);
    };

    /// Applied to the bar's height each frame, 0.1 to 1.
    float scaleProportion = 0.6f;
    float minimumHeight = 0.2f;
    float maxHeight = 1;
    /// How fast the bars follow, per second.
    float speed = 10;
    /// One bar per band.
    std::vector<Engine::Ref<Engine::Object>> topEqualizerColumns;
    /// The mirror bars, as many.
    std::vector<Engine::Ref<Engine::Object>> bottomEqualizerColumns;
    Advanced advanced;
    /// Evens out the input's loudness; 0 or less is off.
    float normalizeGain = 0;
    /// The largest band level that the bars show.
    float envClipping = 5;

    /// Band `index`'s level as the bars last read it; 0 before the bands are built and beyond them.
    float BandLevel(int index) const;
    int BandCount() const;

    /// The bands of `count` columns, spread on a cubic scale from low to high frequencies.
    static std::vector<Filter> MakeBands(int count, float cutOffset);

    static void Describe(Engine::Type<EqualizerAnimator>& type);

private:
    /// What the audio thread works on. The main thread builds the bands before it sets `initialized`, and afterwards
    /// only reads the levels that each block leaves.
    struct Analysis : Engine::SoundHook {
        void OnSound(std::span<float> block, int channels) override;

        std::vector<Filter> bands;
        std::unique_ptr<std::atomic<float>[]> levels;
        /// The running level of the input, for the normalisation.
        float env = 1;
        std::atomic<bool> initialized = false;
        std::atomic<float> normalizeGain = 0;
        std::atomic<int> monitor = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShareSettings() const;

    std::shared_ptr<Analysis> mAnalysis = std::make_shared<Analysis>();
    Engine::Ref<Engine::AudioSource> mSource;
};

} // namespace Morvana
