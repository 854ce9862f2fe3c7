/*
 * Keeps a slider and its data in step, both ways. Changes of the data reach RefreshData, which
 * sets the range and then the value; moves of the slider reach OnSliderValueChanged, which writes
 * the data and raises the event. refreshLock parts the two paths, so that a move made by the first
 * is not written back by the second.
 */
#include "morvana/bindings/widgets/SliderBindings.h"

#include "engine/base/ScopeGuard.h"

using namespace Engine;

namespace Morvana {

template <class Data>
void SliderBinding::RegisterRefs(const Shared<Data>& data) {
    if (data)
        for (const auto* reference : {&data->minValue, &data->maxValue, &data->currentValue})
            Follow(*reference, &SliderBinding::RefreshData);
}

template <class Data>
void SliderBinding::Show(const Shared<Data>& data) {
    if (!data)
        return;
    // The curve bends the value but not the limits, so its result is on the scale of the data's
    // range: in 0 to 10, a curve that gives 7 for 3 puts the slider at 7. The limits go first, so
    // that the value meets the new range.
    const auto value = float(data->currentValue.Value());
    mSlider->SetMin(float(data->minValue.Value()));
    mSlider->SetMax(float(data->maxValue.Value()));
    mSlider->SetValue(useRemapCurve ? var2sliderRemapCurve.Evaluate(value) : value);
}

void SliderBinding::OnEnabled() {
    // Finding the slider and listening to it go together, so enabling again adds no second
    // listener.
    if (!mSlider) {
        mSlider = Get<Slider>();
        mSlider->onValueChanged.Add(this, &SliderBinding::OnSliderValueChanged);
    }
    RefreshData();
    if (refreshEvent)
        Follow(refreshEvent->OnEventRaised, &SliderBinding::Refresh);
    RegisterRefs(sliderDataFloat);
    RegisterRefs(sliderDataInt);
}

void SliderBinding::RefreshData() {
    // The exchange takes the lock and tells whether it was held. A nested call leaves before the
    // guard exists, and so cannot release the outer call's lock.
    if (!mSlider || std::exchange(refreshLock, true))
        return;
    const ScopeGuard unlock([this] { refreshLock = false; });
    Show(sliderDataFloat);
    Show(sliderDataInt);
}

void SliderBinding::OnSliderValueChanged(float t) {
    if (refreshLock)
        return;
    const float value = useRemapCurve ? slider2varRemapCurve.Evaluate(t) : t;
    if (sliderDataFloat && !Approximately(value, sliderDataFloat->currentValue.Value())) {
        sliderDataFloat->currentValue.Set(value);
        Announce();
    }
    // Compared after rounding: with 2 stored, a slider at 2.4 writes nothing, while 2.6 writes 3.
    if (sliderDataInt && RoundToInt(value) != sliderDataInt->currentValue.Value()) {
        sliderDataInt->currentValue.Set(RoundToInt(value));
        Announce();
    }
}

void SliderBinding::Announce() const {
    if (onChangedEvent)
        onChangedEvent->Raise();
}

// The step is in the slider's units, before slider2varRemapCurve is applied.
void SliderBinding::Increase(float v) {
    if (mSlider)
        mSlider->SetValue(mSlider->Value() + v);
}

void SliderBinding::Describe(Type<SliderBinding>& type) {
    type.Requires<Slider>()
        .Setting("sliderDataFloat", &SliderBinding::sliderDataFloat)
        .Formerly("sliderData")
        .Setting("sliderDataInt", &SliderBinding::sliderDataInt)
        .Setting("refreshEvent", &SliderBinding::refreshEvent)
        .Setting("onChangedEvent", &SliderBinding::onChangedEvent)
        .Setting("useRemapCurve", &SliderBinding::useRemapCurve)
        .Setting("var2sliderRemapCurve", &SliderBinding::var2sliderRemapCurve)
        .Setting("slider2varRemapCurve", &SliderBinding::slider2varRemapCurve)
        .Operation("Refresh", &SliderBinding::Refresh)
        .Operation("Increase", &SliderBinding::Increase);
}

void SliderOperation::OnEnabled() {
    if (!slider)
        slider = Get<Slider>();
}

void SliderOperation::Describe(Type<SliderOperation>& type) {
    type.Requires<Slider>()
        .Setting("slider", &SliderOperation::slider)
        .Setting("defaultStep", &SliderOperation::defaultStep)
        .Operation("Next", &SliderOperation::Next)
        .Operation("Previous", &SliderOperation::Previous)
        .Operation("Increase", &SliderOperation::Increase);
}

} // namespace Morvana
