#pragma once

#include "engine/ui/widgets/Slider.h"

namespace Morvana {

/// Sliders whose normalised values always add up to 1: moving one shares the rest among the others.
class SliderGroup : public Engine::Component {
public:
    /// One slider of the group.
    struct SliderGroupItem {
        Engine::Ref<Engine::Slider> _slider;
        Engine::Ref<SliderGroup> _group;

        float NormalisedValue() const { return _slider ? _slider->NormalizedValue() : 0; }
        /// Writes only a value that differs.
        void SetNormalisedValue(float value) const;
    };

    std::vector<Engine::Ref<Engine::Slider>> sliders;
    Engine::WiredEvent<> onChanged;

    static void Describe(Engine::Type<SliderGroup>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Init();
    void OnSliderChanged(std::size_t changed);

    std::vector<SliderGroupItem> mItems;
    bool isInit = false;
    bool changeLock = false;
};

/// The values that the other sliders of a group take when one of them moves to `value`: they keep their proportions
/// and fill the rest up to 1, or share it evenly when they are all at 0.
std::vector<float> SharedRest(float value, const std::vector<float>& others);

/// Moves and turns an object between two poses as its slider goes from 0 to 1.
class SliderMoveObject : public Engine::Component {
public:
    Engine::Ref<Engine::Object> target;
    bool setRotation = true;
    bool useLocalRotation = true;
    /// Euler angles in degrees.
    Engine::Vector3 fromRotation;
    Engine::Vector3 toRotation;
    bool setPosition = true;
    bool useLocalPosition = true;
    Engine::Vector3 fromPosition;
    Engine::Vector3 toPosition;

    static void Describe(Engine::Type<SliderMoveObject>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;

    Engine::Ref<Engine::Slider> mySlider;
    bool isInit = false;
};

/// Raises an event when it is pressed, then again and again at a rising rate while it is held, and once it is let go.
class PushButtonRepeat : public Engine::Component, public Engine::PressHandler {
public:
    /// Seconds after the press before the first repetition.
    float m_RepeatDelay = 1;
    /// In hertz.
    float m_StartRepeatFrequency = 2;
    float m_EndRepeatFrequency = 10;
    /// Seconds from the start frequency to the end one.
    float m_FrequencyRamp = 5;
    Engine::WiredEvent<> onPressEvent;
    Engine::WiredEvent<> onRepeatEvent;
    Engine::WiredEvent<> onReleaseEvent;

    bool State() const { return mState; }
    void SetState(bool state);

    void OnPointerDown(Engine::PointerEvent&) override { SetState(!mySelectable || mySelectable->Interactable()); }
    void OnPointerUp(Engine::PointerEvent&) override { SetState(false); }

    /// Seconds from a repetition, `repeating` seconds after the first, to the next one. A ramp of 0 or less reaches
    /// the end frequency at once.
    static float RepeatInterval(float repeating, float startFrequency, float endFrequency, float ramp);

    static void Describe(Engine::Type<PushButtonRepeat>& type);

private:
    void OnEnabled() override { mySelectable = Get<Engine::Selectable>(); }
    void OnDisabled() override { SetState(false); }

    Engine::Routine Repeat();
    bool IsInteractable() const { return !mySelectable || mySelectable->Interactable(); }
    void Release();

    bool mState = false;
    Engine::Ref<Engine::Selectable> mySelectable;
    Engine::RoutineHandle mRepeat;
};

} // namespace Morvana
