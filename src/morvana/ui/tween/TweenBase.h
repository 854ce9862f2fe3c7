#pragma once

#include "morvana/glue/Actions.h"

namespace Morvana {

/// Moves one value of its subclass between the positions 0 and 1, frame by frame.
///
/// Being enabled is playing: a play enables it and its end disables it, so one that a scene leaves enabled plays by
/// itself. A play resumes from the present position, and takes over from a running one, whose action is dropped.
class TweenBase : public Engine::Component {
public:
    using Action = std::function<void()>;

    float duration = 5;
    bool doActionOnForwardFinished = false;
    Engine::Ref<ActionsBehaviour> onForwardFinished;
    bool doActionOnReverseFinished = false;
    Engine::Ref<ActionsBehaviour> onReverseFinished;
    bool autoStartOnEnable = false;
    /// Turns round at each end.
    bool loop = false;

    void PlayForward(Action doOnceWhenFinish = {}) { Play(true, duration, std::move(doOnceWhenFinish)); }
    void PlayForward(float time, Action doOnceWhenFinish = {}) { Play(true, time, std::move(doOnceWhenFinish)); }
    void PlayReverse(Action doOnceWhenFinish = {}) { Play(false, duration, std::move(doOnceWhenFinish)); }
    void PlayReverse(float time, Action doOnceWhenFinish = {}) { Play(false, time, std::move(doOnceWhenFinish)); }
    void Toggle() { Play(!playForwardDirection, duration, {}); }

    // These jump to an end and stop.
    void SampleBegin() { Sample(0); }
    void SampleEnd() { Sample(1); }
    /// Stops where it is, and drops the pending action.
    void Cancel();

    /// Resolves the targets again.
    void InitBase();

    /// The position, from 0 to 1.
    virtual float mValue() const = 0;
    virtual void SetValue(float position) = 0;
    virtual void Init() = 0;

    static void Describe(Engine::Type<TweenBase>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;

    void InitOnce();
    void Play(bool forward, float time, Action doOnceWhenFinish);
    void Sample(float position);
    void Finish();

    bool playForwardDirection = true;
    Action onFinish;
    float _currentDuration = 0;
    float _deltaTime = 0;
    bool isInit = false;
};

} // namespace Morvana
