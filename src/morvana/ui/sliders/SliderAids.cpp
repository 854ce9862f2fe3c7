/*
 * Shares a total of 1 among a group of sliders, poses an object from a slider's value, and repeats
 * an event while a button is held. In the group, a slider's change enters OnSliderChanged, which
 * resizes the others through SharedRest and then raises a single event. The button's state changes
 * through SetState, which starts and stops the Repeat routine; the routine can also end the press
 * itself, through Release, once the button is no longer interactable.
 */
#include "morvana/ui/sliders/SliderAids.h"

#include <numeric>

using namespace Engine;

namespace Morvana {

void SliderGroup::SliderGroupItem::SetNormalisedValue(float value) const {
    if (_slider && _slider->NormalizedValue() != value)
        _slider->SetNormalizedValue(value);
}

std::vector<float> SharedRest(float value, const std::vector<float>& others) {
    const float sum = std::accumulate(others.begin(), others.end(), 0.f);
    std::vector<float> shared;
    for (const float other : others)
        shared.push_back(sum != 0 ? (1 - value) / sum * other : (1 - value) / float(others.size()));
    return shared;
}

void SliderGroup::Init() {
    // The items are built once; later edits to `sliders` are not picked up.
    if (std::exchange(isInit, true))
        return;
    for (const Ref<Slider>& slider : sliders)
        mItems.push_back({slider, this});
}

void SliderGroup::OnEnabled() {
    Init();
    // Unset sliders keep their place among the items, so the captured index stays valid.
    for (std::size_t item = 0; item < mItems.size(); ++item)
        if (mItems[item]._slider)
            mItems[item]._slider->onValueChanged.Add(this, [this, item](float) { OnSliderChanged(item); });
}

void SliderGroup::OnDisabled() {
    Init();
    for (const SliderGroupItem& item : mItems)
        if (item._slider)
            item._slider->onValueChanged.RemoveAll(this);
}

// The lock keeps the writes to the other sliders from starting the same sharing again.
void SliderGroup::OnSliderChanged(std::size_t changed) {
    // A lone slider has nothing to share with, and `onChanged` is not raised for it.
    if (changeLock || mItems.size() < 2)
        return;
    changeLock = true;
    std::vector<float> others;
    for (std::size_t item = 0; item < mItems.size(); ++item)
        if (item != changed)
            others.push_back(mItems[item].NormalisedValue());
    const std::vector<float> shared = SharedRest(mItems[changed].NormalisedValue(), others);
    // `other` advances only past unchanged items, because `shared` has no entry for the changed
    // one.
    for (std::size_t item = 0, other = 0; item < mItems.size(); ++item)
        if (item != changed)
            mItems[item].SetNormalisedValue(shared[other++]);
    // Raised under the lock, so a listener that moves a slider of the group does not set off
    // another sharing.
    onChanged.Raise();
    changeLock = false;
}

void SliderGroup::Describe(Type<SliderGroup>& type) {
    type.Setting("sliders", &SliderGroup::sliders).Setting("onChanged", &SliderGroup::onChanged);
}

void SliderMoveObject::OnEnabled() {
    if (!std::exchange(isInit, true))
        mySlider = Get<Slider>();
}

void SliderMoveObject::OnFrame() {
    if (!mySlider || !target)
        return;
    // This is the plain value, not the normalised one: a slider from 0 to 10 reaches the end pose
    // at 1.
    const float value = Clamp01(mySlider->Value());
    if (setRotation) {
        const Quaternion rotation = Lerp(Quaternion::Euler(fromRotation), Quaternion::Euler(toRotation), value);
        useLocalRotation ? target->SetLocalRotation(rotation) : target->SetRotation(rotation);
    }
    if (setPosition) {
        // From 2 to 6, a value of 0.25 gives 3.
        const Vector3 position = fromPosition + (toPosition - fromPosition) * value;
        useLocalPosition ? target->SetLocalPosition(position) : target->SetPosition(position);
    }
}

void SliderMoveObject::Describe(Type<SliderMoveObject>& type) {
    type.Requires<Slider>()
        .Setting("target", &SliderMoveObject::target)
        .Setting("setRotation", &SliderMoveObject::setRotation)
        .Setting("useLocalRotation", &SliderMoveObject::useLocalRotation)
        .Setting("fromRotation", &SliderMoveObject::fromRotation)
        .Setting("toRotation", &SliderMoveObject::toRotation)
        .Setting("setPosition", &SliderMoveObject::setPosition)
        .Setting("useLocalPosition", &SliderMoveObject::useLocalPosition)
        .Setting("fromPosition", &SliderMoveObject::fromPosition)
        .Setting("toPosition", &SliderMoveObject::toPosition);
}

// The frequency, not the interval, grows linearly. From 2 to 10 per second over a ramp of 4
// seconds, one second in gives a frequency of 4 and a wait of 0.25 seconds. A ramp of 0 or less
// means the end frequency from the start.
float PushButtonRepeat::RepeatInterval(float repeating, float startFrequency, float endFrequency, float ramp) {
    const float share = ramp > 0 ? Clamp01(repeating / ramp) : 1;
    return 1 / (startFrequency + (endFrequency - startFrequency) * share);
}

void PushButtonRepeat::SetState(bool state) {
    if (mState == state)
        return;
    mRepeat.Stop();
    if (!state) {
        Release();
        return;
    }
    mState = true;
    // While inactive, the press is recorded and announced but does not repeat. The routine is
    // stored before the event, so a handler that calls SetState(false) can stop it.
    if (IsActiveAndEnabled())
        mRepeat = Start(Repeat());
    onPressEvent.Raise();
}

// The state changes first, so handlers already read it as released. Repeat calls this rather than
// SetState, which would stop the routine from within itself.
void PushButtonRepeat::Release() {
    mState = false;
    onReleaseEvent.Raise();
}

// Each wait lasts at least a frame, whatever the frequency, so that the repetitions never run away.
Routine PushButtonRepeat::Repeat() {
    AWAIT(Wait::Seconds(m_RepeatDelay));
    // Losing interactability during the delay ends the press without a single repetition.
    if (!IsInteractable()) {
        Release();
        co_return;
    }
    // Counts from the end of the delay, and so does the ramp.
    for (float repeating = 0;;) {
        onRepeatEvent.Raise();
        const float next =
            repeating + RepeatInterval(repeating, m_StartRepeatFrequency, m_EndRepeatFrequency, m_FrequencyRamp);
        // A long frame is not made up for: with a wait of 0.1 seconds, a frame of 0.3 still leads
        // to one repetition.
        do {
            AWAIT(Wait::NextFrame());
            repeating += Time::Delta();
        } while (repeating < next);
        if (!IsInteractable()) {
            Release();
            co_return;
        }
    }
}

void PushButtonRepeat::Describe(Type<PushButtonRepeat>& type) {
    type.Setting("m_RepeatDelay", &PushButtonRepeat::m_RepeatDelay)
        .Setting("m_StartRepeatFrequency", &PushButtonRepeat::m_StartRepeatFrequency)
        .Setting("m_EndRepeatFrequency", &PushButtonRepeat::m_EndRepeatFrequency)
        .Setting("m_FrequencyRamp", &PushButtonRepeat::m_FrequencyRamp)
        .Setting("onPressEvent", &PushButtonRepeat::onPressEvent)
        .Setting("onRepeatEvent", &PushButtonRepeat::onRepeatEvent)
        .Setting("onReleaseEvent", &PushButtonRepeat::onReleaseEvent)
        .Property("State", &PushButtonRepeat::State, &PushButtonRepeat::SetState);
}

} // namespace Morvana
