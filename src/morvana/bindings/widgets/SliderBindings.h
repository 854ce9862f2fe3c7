#pragma once

#include "engine/ui/widgets/Slider.h"
#include "morvana/bindings/BindingComponent.h"
#include "morvana/data/events/DataEvents.h"

namespace Morvana {

/// Ties the range and the value of the slider on its object to slider data, both ways.
class SliderBinding : public BindingComponent {
public:
    Engine::Shared<SliderVariableFloat> sliderDataFloat;
    Engine::Shared<SliderVariableInt> sliderDataInt;
    /// Has the slider show the data again, as after a constant was written.
    Engine::Shared<MorvanaDataEvent> refreshEvent;
    /// Raised when the slider has changed the data.
    Engine::Shared<MorvanaDataEvent> onChangedEvent;
    bool useRemapCurve = false;
    Engine::Curve var2sliderRemapCurve = Engine::Curve::Linear();
    Engine::Curve slider2varRemapCurve = Engine::Curve::Linear();

    void Refresh() { RefreshData(); }
    void RefreshData();
    void OnSliderValueChanged(float t);
    void Increase(float v);

    static void Describe(Engine::Type<SliderBinding>& type);

private:
    void OnEnabled() override;

    template <class Data>
    void RegisterRefs(const Engine::Shared<Data>& data);
    template <class Data>
    void Show(const Engine::Shared<Data>& data);
    void Announce() const;

    Engine::Ref<Engine::Slider> mSlider;
    /// Set while the binding itself moves the slider.
    bool refreshLock = false;
};

/// Steps the slider on its object, for "+" and "-" buttons.
class SliderOperation : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> slider;
    /// A slider of whole numbers steps by 1.
    float defaultStep = 0.1f;

    void Next() { Increase(Step()); }
    void Previous() { Increase(-Step()); }
    void Increase(float v) { slider->SetValue(slider->Value() + v); }

    static void Describe(Engine::Type<SliderOperation>& type);

private:
    void OnEnabled() override;

    float Step() const { return slider->WholeNumbers() ? 1 : defaultStep; }
};

} // namespace Morvana
