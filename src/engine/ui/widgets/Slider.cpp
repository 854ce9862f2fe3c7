/*
 * Keeps a number within a range and shows it by anchoring the fill and the handle. Pointer, keys
 * and setters all end in Store, which clamps, rounds and redraws, and reports whether the number
 * moved; SetValue raises the event on that report. Dragging works in fractions of the track, which
 * SetNormalizedValue turns into values.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/input/Keyboard.h"
#include "engine/ui/internal/events/Focus.h"

namespace Engine {

namespace {
constexpr float kKeySteps = 20;
}

void Slider::SetValue(float value) {
    if (Store(value))
        onValueChanged.Raise(mValue);
}

void Slider::SetValueSilently(float value) {
    Store(value);
}

void Slider::SetNormalizedValue(float fraction) {
    // From 1 upwards the maximum is taken as it is, free of any rounding error from interpolating.
    SetValue(fraction >= 1 ? mMax : Lerp(mMin, mMax, fraction));
}

void Slider::SetMin(float min) {
    mMin = min;
    SetValue(mValue);
}

void Slider::SetMax(float max) {
    mMax = max;
    SetValue(mValue);
}

void Slider::SetWholeNumbers(bool whole) {
    mWholeNumbers = whole;
    SetValue(mValue);
}

bool Slider::Store(float value) {
    if (std::isnan(value))
        return false;
    // A maximum below the minimum counts as equal to it: with 5 and 1 the value becomes 5.
    value = Clamp(value, mMin, std::max(mMin, mMax));
    if (mWholeNumbers)
        value = std::nearbyint(value);
    const bool moved = std::exchange(mValue, value) != value;
    // Runs even when the value stays, because the range may have changed: 5 in 0 to 10 remains 5
    // when the maximum becomes 20, but its place goes from 0.5 to 0.25.
    Show();
    return moved;
}

void Slider::Show() {
    Span(fill, 0, NormalizedValue());
    Span(handle, NormalizedValue(), NormalizedValue());
}

void Slider::OnPointerDown(PointerEvent& event) {
    Track::OnPointerDown(event);
    const std::optional<float> fraction = FractionAt(handle ? handle : fill, event);
    if (!RespondsTo(event) || !fraction)
        return;
    // With the value at 0.5 and the handle grabbed at 0.47, the offset is 0.03, so a drag to 0.57
    // gives 0.6. A press beside the handle jumps to the pointer and needs no offset.
    mGrabOffset = IsOnHandle(event) ? NormalizedValue() - *fraction : 0;
    if (!IsOnHandle(event))
        SetNormalizedValue(*fraction);
}

void Slider::OnDrag(PointerEvent& event) {
    if (const std::optional<float> fraction = FractionAt(handle ? handle : fill, event); fraction && RespondsTo(event))
        SetNormalizedValue(*fraction + mGrabOffset);
}

// After a mere press on the slider the arrow keys stay with the camera.
void Slider::OnKey(const KeyStroke& stroke) {
    if (!Focus::IsFromKeyboard())
        return;
    const float step = mWholeNumbers ? 1 : (mMax - mMin) / kKeySteps;
    if (stroke.key == Key::Right || stroke.key == Key::Up)
        SetValue(mValue + step);
    else if (stroke.key == Key::Left || stroke.key == Key::Down)
        SetValue(mValue - step);
}

void Slider::OnEnabled() {
    Track::OnEnabled();
    // Places the parts without raising the event.
    Store(mValue);
}

void Slider::Describe(Type<Slider>& type) {
    type.Inherits<Track>()
        .Setting("fill", &Slider::fill)
        .Setting("min", &Slider::mMin, &Slider::SetMin)
        .Setting("max", &Slider::mMax, &Slider::SetMax)
        .Setting("wholeNumbers", &Slider::mWholeNumbers, &Slider::SetWholeNumbers)
        .Setting("value", &Slider::mValue, &Slider::SetValue)
        .Setting("onValueChanged", &Slider::onValueChanged)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .Operation("SetValueSilently", &Slider::SetValueSilently);
}

} // namespace Engine
