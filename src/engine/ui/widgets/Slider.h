#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/widgets/Track.h"

namespace Engine {

/// Chooses a number in a range by dragging a handle, or by pressing on its track.
class Slider : public Track, public KeyHandler {
public:
    /// Stretched from the start of its parent to the value.
    Ref<UiRect> fill;
    /// Raised whenever the value moves, also by code and by a change of the range.
    WiredEvent<float> onValueChanged;

    float Value() const { return mValue; }
    /// Clamps, and rounds for whole numbers. Not a number is ignored.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The value's place in the range, from 0 to 1.
    float NormalizedValue() const { return InverseLerp(mMin, mMax, mValue); }
    void SetNormalizedValue(float fraction);

    float Min() const { return mMin; }
    float Max() const { return mMax; }
    bool WholeNumbers() const { return mWholeNumbers; }
    void SetMin(float min);
    void SetMax(float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnKey(const KeyStroke& stroke) override;

    static void Describe(Type<Slider>& type);

protected:
    void OnEnabled() override;

private:
    bool Store(float value);
    void Show();

    float mValue = 0;
    float mMin = 0;
    float mMax = 1;
    bool mWholeNumbers = false;
    /// From the pointer to the value when the handle was grabbed, so that it does not jump under the finger.
    float mGrabOffset = 0;
};

} // namespace Engine
