#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays named clips one at a time, without a state machine: the older way, which some objects still use. Its
/// default clip starts by itself when it is enabled.
///
///     { "type": "ClipPlayer", "clip": "Spin", "clips": [{ "name": "Spin", "curves": [...] }], "loop": true }
class ClipPlayer : public Component {
public:
    std::vector<AnimationClip> clips;
    /// The default clip's name.
    std::string clip;
    bool playAutomatically = true;
    bool loop = false;

    /// Adds a clip under a name, or replaces the one of that name.
    void AddClip(AnimationClip added, std::string name);
    /// From its start. False, with a warning, for a clip that it does not have.
    bool Play(std::string_view name);
    bool Play() { return Play(clip); }
    void Stop();
    bool IsPlaying() const { return mPlaying.has_value(); }
    bool IsPlaying(std::string_view name) const;

    /// Seconds into a clip: where it is while it plays, 0 otherwise. Setting it shows the clip there at once.
    float GetStateTime(std::string_view name) const;
    void SetStateTime(std::string_view name, float seconds);
    /// Seconds of a clip; 0 for one that it does not have.
    float GetStateLength(std::string_view name) const;

    static void Describe(Type<ClipPlayer>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnLateFrame() override;

    const AnimationClip* Find(std::string_view name) const;
    void Show() const;

    std::optional<std::size_t> mPlaying;
    float mTime = 0;
    float mLength = 0;
    ClipBinding mBinding;
};

} // namespace Engine
