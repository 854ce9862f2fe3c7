/*
 * Maps a value from 0 to 1 onto the part of the track that the handle leaves free, and maps the
 * pointer back to a value. The setters clamp, ignore NaN and redraw the handle; only SetValue
 * raises the event, and only on a change.
 */
#include "engine/ui/widgets/Scrollbar.h"

namespace Engine {

namespace {
/// However long the content, the handle stays large enough to be grabbed.
constexpr float kShortestHandle = 0.1f;
} // namespace

void Scrollbar::SetValue(float value) {
    const float before = mValue;
    SetValueSilently(value);
    if (mValue != before)
        onValueChanged.Raise(mValue);
}

void Scrollbar::SetValueSilently(float value) {
    if (!std::isnan(value))
        mValue = Clamp01(value);
    Show();
}

void Scrollbar::SetSize(float size) {
    if (!std::isnan(size))
        mSize = Clamp01(size);
    Show();
}

float Scrollbar::HandleLength() const {
    return std::max(mSize, kShortestHandle);
}

void Scrollbar::Show() {
    Span(handle, HandleStart(), HandleStart() + HandleLength());
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Track::OnPointerDown(event);
    const std::optional<float> fraction = FractionAt(handle, event);
    if (!fraction)
        return;
    const float alongHandle = *fraction - HandleStart();
    const bool isBesideHandle = alongHandle < 0 || alongHandle > HandleLength();
    // A press on the handle keeps its grip, so nothing jumps. A press beside it brings the
    // handle's middle under the pointer at once.
    mGrabOffset = isBesideHandle ? HandleLength() / 2 : alongHandle;
    if (isBesideHandle)
        OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    const std::optional<float> fraction = FractionAt(handle, event);
    // With a handle of 0.2 grabbed at 0.1, a pointer at 0.5 gives 0.4 / 0.8 = 0.5. A handle that
    // fills the track has nowhere to go, and would divide by zero.
    if (fraction && RespondsTo(event) && HandleLength() < 1)
        SetValue((*fraction - mGrabOffset) / (1 - HandleLength()));
}

void Scrollbar::OnEnabled() {
    Track::OnEnabled();
    Show();
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Inherits<Track>()
        .Setting("value", &Scrollbar::mValue, &Scrollbar::SetValue)
        .Setting("size", &Scrollbar::mSize, &Scrollbar::SetSize)
        .Setting("onValueChanged", &Scrollbar::onValueChanged);
}

} // namespace Engine
