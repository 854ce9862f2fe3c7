/*
 * Drives a position between 0 and 1 over time, with the enabled flag as the play switch. `Play`
 * turns the present position into elapsed time and enables the component, `OnFrame` turns elapsed
 * time back into a position, and `Finish` disables it, sets the exact end and runs the follow-ups.
 * Subclasses supply the value, and their `Init` must run before it is read, which `InitOnce` sees
 * to.
 */
#include "morvana/ui/tween/TweenBase.h"

using namespace Engine;

namespace Morvana {

void TweenBase::Cancel() {
    onFinish = nullptr;
    SetEnabled(false);
}

void TweenBase::InitBase() {
    _currentDuration = duration;
    Init();
    isInit = true;
}

void TweenBase::OnEnabled() {
    InitOnce();
    if (autoStartOnEnable)
        Play(playForwardDirection, duration, {});
}

void TweenBase::OnFrame() {
    // The negated test also ends a play of zero time here, before the division below.
    if (!(_deltaTime < _currentDuration))
        return Finish();
    const float progress = _deltaTime / _currentDuration;
    SetValue(playForwardDirection ? progress : 1 - progress);
    _deltaTime += Time::Delta();
}

void TweenBase::InitOnce() {
    if (!isInit)
        InitBase();
}

void TweenBase::Play(bool forward, float time, Action doOnceWhenFinish) {
    InitOnce();
    _currentDuration = time;
    playForwardDirection = forward;
    onFinish = std::move(doOnceWhenFinish);
    // Elapsed time counts along the direction of play: a reverse play of 2 seconds from position
    // 0.75 starts at (1 - 0.75) * 2 = 0.5, which leaves 1.5 seconds.
    _deltaTime = (forward ? mValue() : 1 - mValue()) * time;
    SetEnabled(true);
}

void TweenBase::Sample(float position) {
    InitOnce();
    playForwardDirection = position == 0;
    SetValue(position);
    SetEnabled(false);
}

void TweenBase::Finish() {
    // Disabling comes first, because an action below may start a new play, which a later disabling
    // would stop.
    SetEnabled(false);
    SetValue(playForwardDirection ? 1 : 0);
    const Ref<ActionsBehaviour>& actions = playForwardDirection ? onForwardFinished : onReverseFinished;
    if (actions && (playForwardDirection ? doActionOnForwardFinished : doActionOnReverseFinished))
        actions->Process();
    // Taken out first: the action may start another play, with an action of its own.
    if (const Action action = std::exchange(onFinish, nullptr))
        action();
    if (loop)
        Toggle();
}

void TweenBase::Describe(Type<TweenBase>& type) {
    type.Setting("duration", &TweenBase::duration)
        .Setting("doActionOnForwardFinished", &TweenBase::doActionOnForwardFinished)
        .Setting("onForwardFinished", &TweenBase::onForwardFinished)
        .Setting("doActionOnReverseFinished", &TweenBase::doActionOnReverseFinished)
        .Setting("onReverseFinished", &TweenBase::onReverseFinished)
        .Setting("autoStartOnEnable", &TweenBase::autoStartOnEnable)
        .Setting("loop", &TweenBase::loop)
        .Operation("PlayForward", [](TweenBase& tween) { tween.PlayForward(); })
        .Operation("PlayForward", [](TweenBase& tween, float time) { tween.PlayForward(time); })
        .Operation("PlayReverse", [](TweenBase& tween) { tween.PlayReverse(); })
        .Operation("PlayReverse", [](TweenBase& tween, float time) { tween.PlayReverse(time); })
        .Operation("Toggle", &TweenBase::Toggle)
        .Operation("SampleBegin", &TweenBase::SampleBegin)
        .Operation("SampleEnd", &TweenBase::SampleEnd)
        .Operation("InitBase", &TweenBase::InitBase);
}

} // namespace Morvana
