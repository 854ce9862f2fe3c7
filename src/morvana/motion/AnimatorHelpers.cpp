/*
 * Ties animators to sliders, sounds, boolean references and scene objects. In ControlAnimation,
 * `isPressed` decides which way progress flows: released, `OnFrame` reads the animator and
 * `SetProgress` writes the slider; held, the slider's change event calls `SetProgress`, which
 * writes the animator. AnimatorBooleanHelper first reads its constants from the animator, then
 * pushes states the other way. CheckAnimationState polls each frame and raises an event on a
 * change, while DisableWithAnimation runs a routine that waits out a closing state.
 */
#include "morvana/motion/AnimatorHelpers.h"

#include "engine/scene/Wait.h"
#include "morvana/toolbox/EngineCachedComponent.h"

using namespace Engine;

namespace Morvana {

// ControlAnimation.

void ControlAnimation::OnEnabled() {
    if (slider) {
        // Kept in `mTrigger`, so that `OnDisabled` takes the handlers off the trigger that got
        // them, even if `slider` has been pointed elsewhere by then.
        mTrigger = EngineCachedComponent<PointerTrigger>(slider->GetObject(), false).Cached();
        if (mTrigger) {
            mTrigger->onDown.Add(this, &ControlAnimation::OnPointerDown);
            mTrigger->onUp.Add(this, &ControlAnimation::OnPointerUp);
        } else {
            Log::Warning("{}: the slider {} has no PointerTrigger, so it cannot scrub", Address(),
                         slider->GetObject().Path());
        }
    }
    // Chooses which side gives the starting value. `Nothing` leaves `_progress` as it was, and the
    // next `OnFrame` brings the slider into line if the animator has moved from it.
    switch (doOnEnable) {
    case EnabledAction::SetSliderToAnimeValue:
        _progress = GetAnimatorProgress();
        SetSliderProgress(_progress);
        break;
    case EnabledAction::SetAnimeToSliderValue:
        // Written directly, since `SetProgress` would write the slider here: nothing is held yet.
        SetAnimatorProgress(GetSliderProgress());
        _progress = GetSliderProgress();
        break;
    case EnabledAction::Nothing:
        break;
    }
}

void ControlAnimation::OnDisabled() {
    // The same object and method as in `OnEnabled`, or the next enable would add a second pair.
    if (mTrigger) {
        mTrigger->onDown.Remove(this, &ControlAnimation::OnPointerDown);
        mTrigger->onUp.Remove(this, &ControlAnimation::OnPointerUp);
    }
    // Let go while held, as a release would, or the listener stays and the animation stays paused for good.
    if (isPressed) {
        if (slider)
            slider->onValueChanged.Remove(this, &ControlAnimation::SetProgress);
        SetPause(pointerDownPauseStatus);
    }
    isPressed = false;
}

void ControlAnimation::OnFrame() {
    // While held, the slider leads; reading the animator back here would work against the finger.
    if (!isPressed && myAnimator)
        SetProgress(GetAnimatorProgress());
}

void ControlAnimation::SetProgress(float p) {
    // Keeps the two sides from answering each other. Dragged from 0.4 to 0.6, the slider sends the
    // animator to 0.6; after release `OnFrame` reads 0.6 back and writes nothing until the
    // animation moves on.
    if (Approximately(p, _progress))
        return;
    _progress = p;
    if (isPressed)
        SetAnimatorProgress(p);
    else
        SetSliderProgress(p);
}

void ControlAnimation::ForceProgress(float p) {
    // Stored before the writes: should the slider raise its change event while held, `SetProgress`
    // finds the value already there and stops.
    _progress = p;
    SetAnimatorProgress(p);
    SetSliderProgress(p);
}

float ControlAnimation::GetAnimatorProgress() const {
    // Without an animator the progress reads 0, the start.
    return myAnimator ? myAnimator->GetCurrentStateInfo(0).normalizedTime : 0;
}

// Seeks by playing the current state again from `p`, then sets the sound to the same moment in
// seconds. With `p` 0.5 in a 20 s clip that is 10 s; a sound of only 8 s is held at 7.9, just
// short of its end.
void ControlAnimation::SetAnimatorProgress(float p) {
    if (!myAnimator)
        return;
    const AnimatorStateInfo info = myAnimator->GetCurrentStateInfo(0);
    myAnimator->Play(info.shortNameHash, 0, p);
    // A state without motion gives the sound no time to follow: it stays where it is.
    if (source && source->clip && info.hasClip)
        source->SetTime(Clamp(p * info.clipLength, 0, source->clip->Length() - 0.1f));
}

float ControlAnimation::GetSliderProgress() const {
    return slider ? slider->Value() : 0;
}

void ControlAnimation::SetSliderProgress(float p) {
    if (slider)
        slider->SetValue(p);
}

void ControlAnimation::OnPointerDown() {
    // A second finger on the held slider would save "paused" as the state to go back to.
    if (isPressed)
        return;
    // Set before the listener is added, so that whatever the slider reports from now on goes to
    // the animator.
    isPressed = true;
    if (slider)
        slider->onValueChanged.Add(this, &ControlAnimation::SetProgress);
    // Saved before `SetPause(true)` overwrites `_pause`; the release goes back to this value.
    pointerDownPauseStatus = _pause;
    SetPause(true);
    onControllerActive.Raise();
}

void ControlAnimation::OnPointerUp() {
    // A release without a press, or a second one, has no saved state to go back to.
    if (!isPressed)
        return;
    isPressed = false;
    if (slider)
        slider->onValueChanged.Remove(this, &ControlAnimation::SetProgress);
    // An animation that was already paused when pressed stays paused: the value is then true,
    // equal to `_pause`, and the call returns at once.
    SetPause(pointerDownPauseStatus);
    onControllerInactive.Raise();
}

void ControlAnimation::SetPause(bool value) {
    // More than a shortcut: pausing twice would save the speed 0 as `_currentSpeed`, and resuming
    // would then leave the animator standing still.
    if (value == _pause)
        return;
    _pause = value;
    if (value) {
        if (myAnimator) {
            // Read before it is zeroed, as resuming restores it from here.
            _currentSpeed = myAnimator->speed;
            myAnimator->speed = 0;
        }
        if (source) {
            source->SetMute(true);
            source->Pause();
        }
        return;
    }
    if (myAnimator)
        myAnimator->speed = _currentSpeed;
    if (source) {
        if (!source->IsPlaying())
            source->Play();
        source->SetMute(false);
        source->UnPause();
        // The sound takes the animator's speed as its pitch, so that at 1.5 both run at one and a
        // half times the normal rate.
        source->SetPitch(_currentSpeed);
    }
}

// Setting the property `Progress` writes one side only, chosen by `IsPressed`; a caller that needs
// both sides moved uses `ForceProgress`.
void ControlAnimation::Describe(Type<ControlAnimation>& type) {
    type.Setting("myAnimator", &ControlAnimation::myAnimator)
        .Setting("source", &ControlAnimation::source)
        .Setting("slider", &ControlAnimation::slider)
        .Setting("doOnEnable", &ControlAnimation::doOnEnable)
        .Setting("onControllerActive", &ControlAnimation::onControllerActive)
        .Setting("onControllerInactive", &ControlAnimation::onControllerInactive)
        .Property("Progress", &ControlAnimation::Progress, &ControlAnimation::SetProgress)
        .Property("Pause", &ControlAnimation::Pause, &ControlAnimation::SetPause)
        .Property("IsPressed", &ControlAnimation::IsPressed, &ControlAnimation::SetIsPressed)
        .Operation("ForceProgress", &ControlAnimation::ForceProgress)
        .Operation("OnPointerDown", &ControlAnimation::OnPointerDown)
        .Operation("OnPointerUp", &ControlAnimation::OnPointerUp);
}

// AnimatorBooleanHelper.

void AnimatorBooleanHelper::AnimatorBooleanHelperItem::Init(Animator& animator) {
    mAnimator = &animator;
    // The constant holds the state, which reaches the animator inverted: read back, it is inverted again, or a mere
    // re-enable would flip the parameter.
    if (state.UseConstant)
        state.ConstantValue = animator.GetBool(parameterName) != invert;
    else
        RefreshVariable();
}

void AnimatorBooleanHelper::AnimatorBooleanHelperItem::Register(AnimatorBooleanHelper& owner, std::size_t index) {
    // Captures the index rather than the item, whose address changes when `parameterList` grows.
    // The bounds check makes the callback do nothing once the list has become shorter.
    if (state.HasValidVariable())
        state.Variable->onChanged.Add(&owner, [&owner, index] {
            if (index < owner.parameterList.size())
                owner.parameterList[index].RefreshVariable();
        });
}

void AnimatorBooleanHelper::AnimatorBooleanHelperItem::Unregister(const AnimatorBooleanHelper& owner) {
    // The owner is the key that `Register` added the listener under.
    if (state.HasValidVariable())
        state.Variable->onChanged.RemoveAll(&owner);
}

void AnimatorBooleanHelper::AnimatorBooleanHelperItem::RefreshVariable() {
    // With `invert` set, a true state writes false: the comparison of two equal values fails.
    // Before `Init` there is no animator, and nothing is written.
    if (mAnimator)
        mAnimator->SetBool(parameterName, state.Value() != invert);
}

void AnimatorBooleanHelper::AnimatorBooleanHelperItem::Apply(bool b) {
    state.Set(b);
    // A variable pushes through its change event; without one, the constant holds the state.
    if (KeepsConstant())
        RefreshVariable();
}

void AnimatorBooleanHelper::AnimatorBooleanHelperItem::Toggle() {
    // Turns the stored state, not the animator's parameter, which `SetAnimeParam` may have changed
    // since.
    Apply(!state.Value());
}

void AnimatorBooleanHelper::OnEnabled() {
    // The first enable reads constants from the animator; later ones push the states back into it.
    // The push also delivers changes that a variable made while this was disabled and not
    // listening. With `restoreAnimeStateOnEnable` off, those wait for the variable's next change.
    if (!isInit)
        Init();
    else if (restoreAnimeStateOnEnable)
        RestoreAnimationsState();
    for (std::size_t index = 0; index < parameterList.size(); ++index)
        parameterList[index].Register(*this, index);
}

void AnimatorBooleanHelper::OnDisabled() {
    for (AnimatorBooleanHelperItem& item : parameterList)
        item.Unregister(*this);
}

void AnimatorBooleanHelper::Init() {
    // Marked as done even when no animator is found, so there is no second search. The public
    // methods call this first and so work before the first enable, which then takes the restoring
    // path.
    if (std::exchange(isInit, true))
        return;
    myAnimator = Get<Animator>();
    if (!myAnimator)
        return;
    for (AnimatorBooleanHelperItem& item : parameterList)
        item.Init(*myAnimator);
}

void AnimatorBooleanHelper::RestoreAnimationsState() {
    for (AnimatorBooleanHelperItem& item : parameterList)
        if (item.state.HasValidVariable())
            item.RefreshVariable();
        else
            item.Apply(item.state.Value());
}

void AnimatorBooleanHelper::SetAnimatorParameters(bool v) {
    Init();
    // `v` is the state before inversion: true sets an inverting item's parameter to false.
    for (AnimatorBooleanHelperItem& item : parameterList)
        item.Apply(v);
}

void AnimatorBooleanHelper::ToggleAnimatorParameters() {
    Init();
    for (AnimatorBooleanHelperItem& item : parameterList)
        item.Toggle();
}

void AnimatorBooleanHelper::ToggleAnimeParam(const std::string& paramName) {
    Init();
    // An item for the same parameter keeps its old state, which the next restore writes back.
    if (myAnimator)
        myAnimator->SetBool(paramName, !myAnimator->GetBool(paramName));
}

void AnimatorBooleanHelper::SetAnimeParam(const std::string& paramName, bool s) {
    Init();
    if (myAnimator)
        myAnimator->SetBool(paramName, s);
}

bool AnimatorBooleanHelper::GetAnimeParam(const std::string& paramName) {
    Init();
    // The parameter as the animator has it, without any item's `invert`.
    return myAnimator && myAnimator->GetBool(paramName);
}

void AnimatorBooleanHelper::AnimatorBooleanHelperItem::Describe(Type<AnimatorBooleanHelperItem>& type) {
    type.Setting("parameterName", &AnimatorBooleanHelperItem::parameterName)
        .Setting("invert", &AnimatorBooleanHelperItem::invert)
        .Setting("state", &AnimatorBooleanHelperItem::state);
}

void AnimatorBooleanHelper::Describe(Type<AnimatorBooleanHelper>& type) {
    type.Requires<Animator>()
        .Setting("parameterList", &AnimatorBooleanHelper::parameterList)
        .Setting("restoreAnimeStateOnEnable", &AnimatorBooleanHelper::restoreAnimeStateOnEnable)
        .Operation("Init", &AnimatorBooleanHelper::Init)
        .Operation("RestoreAnimationsState", &AnimatorBooleanHelper::RestoreAnimationsState)
        .Operation("SetAnimatorParameters", &AnimatorBooleanHelper::SetAnimatorParameters)
        .Operation("ToggleAnimatorParameters", &AnimatorBooleanHelper::ToggleAnimatorParameters)
        .Operation("ToggleAnimeParam", &AnimatorBooleanHelper::ToggleAnimeParam)
        .Operation("SetAnimeParamOn", &AnimatorBooleanHelper::SetAnimeParamOn)
        .Operation("SetAnimeParamOff", &AnimatorBooleanHelper::SetAnimeParamOff);
}

// CheckAnimationState.

void CheckAnimationState::SetState(bool value) {
    if (value == _state)
        return;
    // Stored before the event, so that a listener that asks `State()` gets the new value.
    _state = value;
    onAnimationStateChange.Raise(value);
}

void CheckAnimationState::Init() {
    if (std::exchange(isInit, true))
        return;
    _state = IsStatePlaying();
    // Raised even when the state is false, unlike in `SetState`, so that listeners get a starting
    // value, once.
    onAnimationStateChange.Raise(_state);
}

bool CheckAnimationState::IsStatePlaying() const {
    // Also covers a missing animator, which the lines below use unchecked.
    if (!IsStateActive())
        return false;
    const AnimatorStateInfo info = myAnimator->GetCurrentStateInfo(0);
    // A looping state counts as playing even at speed 0. Any other needs all three speeds to be
    // nonzero: at 0.99 of its length it is playing, at 1 it is not.
    return info.loop ||
           (myAnimator->speed != 0 && info.speed != 0 && info.speedMultiplier != 0 && info.normalizedTime < 1);
}

bool CheckAnimationState::IsStateActive() const {
    return myAnimator && myAnimator->GetCurrentStateInfo(0).IsName(stateName);
}

void CheckAnimationState::Describe(Type<CheckAnimationState>& type) {
    type.Setting("myAnimator", &CheckAnimationState::myAnimator)
        .Setting("stateName", &CheckAnimationState::stateName)
        .Setting("onAnimationStateChange", &CheckAnimationState::onAnimationStateChange)
        .Property("State", &CheckAnimationState::State, &CheckAnimationState::SetState);
}

// DisableWithAnimation.

void DisableWithAnimation::RunDisableWithAnimation() {
    // Asked while inactive or disabled, this does nothing, and `objectToDisable` stays as it is.
    if (IsActiveAndEnabled())
        Start(CloseThenDisable());
}

void DisableWithAnimation::TryRun(Object& sceneObject) {
    if (DisableWithAnimation* closing = sceneObject.Get<DisableWithAnimation>())
        closing->RunDisableWithAnimation();
    else
        sceneObject.SetActive(false);
}

Routine DisableWithAnimation::CloseThenDisable() {
    animator->Play(animState);
    // Fixed as the closing begins: a later change of the animator's speed does not alter the wait.
    const Wait wait = Wait::Seconds(animator->GetCurrentStateInfo(0).length);
    AWAIT(wait);
    // Checked after the wait, during which the reference may have been cleared.
    if (objectToDisable)
        objectToDisable->SetActive(false);
}

void DisableWithAnimation::Describe(Type<DisableWithAnimation>& type) {
    type.Setting("animator", &DisableWithAnimation::animator)
        .Setting("objectToDisable", &DisableWithAnimation::objectToDisable)
        .Setting("animState", &DisableWithAnimation::animState)
        .Operation("RunDisableWithAnimation", &DisableWithAnimation::RunDisableWithAnimation);
}

} // namespace Morvana
