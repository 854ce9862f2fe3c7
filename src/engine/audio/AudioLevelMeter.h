#pragma once

#include "engine/audio/AudioSource.h"

namespace Engine {

/// Measures how loud the source on its object is, as its sound goes into the mix: after its group's level, as heard.
class AudioLevelMeter : public Component {
public:
    /// The root mean square of the samples of the last block, 0 in silence; a block late at most.
    float Level() const;

    static void Describe(Type<AudioLevelMeter>& type);

private:
    struct Meter : SoundHook {
        void OnSound(std::span<float> block, int channels) override;

        std::atomic<float> level = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<Meter> mMeter = std::make_shared<Meter>();
    Ref<AudioSource> mSource;
};

} // namespace Engine
