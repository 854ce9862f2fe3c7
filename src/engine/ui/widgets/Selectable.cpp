/*
 * Turns pointer, focus and enabling callbacks into one number, the emphasis, and fades the
 * widget's look towards it. The pointer callbacks set mHovered and mPressed and then call
 * ShowState, which asks Emphasis anew, so the look follows from the current flags and focus. A
 * derived widget that overrides one of these callbacks has to call the one here too, as Slider and
 * Toggle do, or the flags and the look fall behind.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/internal/events/Focus.h"

namespace Engine {

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kDimmedAlpha = 0.4f;
constexpr float kPressedDarkening = 0.2f;

} // namespace

void Selectable::SetInteractable(bool interactable) {
    mInteractable = interactable;
    if (dimmed)
        dimmed->alpha = mInteractable ? 1 : kDimmedAlpha;
    ShowState(kFadeSeconds);
}

bool Selectable::IsUsable() const {
    return mInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

bool Selectable::HasFocus() const {
    return Focus::Current() == &GetObject();
}

void Selectable::TakeFocus() {
    if (IsUsable())
        Focus::MoveTo(&GetObject());
}

void Selectable::OnPointerDown(PointerEvent& event) {
    mPressed = RespondsTo(event);
    ShowState(0);
}

void Selectable::OnPointerUp(PointerEvent&) {
    mPressed = false;
    ShowState(kFadeSeconds);
}

void Selectable::OnPointerEnter(PointerEvent& event) {
    // A finger does not hover, so a touch leaves the flag off.
    mHovered = event.button != PressButton::Touch;
    ShowState(kFadeSeconds);
}

void Selectable::OnPointerExit(PointerEvent&) {
    mHovered = false;
    ShowState(kFadeSeconds);
}

void Selectable::OnFocused() {
    ShowState(kFadeSeconds);
}

void Selectable::OnFocusLost() {
    ShowState(kFadeSeconds);
}

void Selectable::OnEnabled() {
    if (dimmed)
        dimmed->alpha = mInteractable ? 1 : kDimmedAlpha;
    ShowState(0);
}

void Selectable::OnDisabled() {
    // Cleared here so that a widget enabled again does not start out hovered or pressed from
    // before.
    mHovered = mPressed = false;
    ShowState(0);
    if (HasFocus()) {
        Focus::MoveTo(nullptr);
        OnFocusLost(); // The focus no longer reaches a disabled component.
    }
}

float Selectable::Emphasis() const {
    if (!IsUsable())
        return 0;
    // Focus gained by the mouse does not count, or a clicked widget would stay emphasized after
    // the release.
    if (mPressed || (HasFocus() && Focus::IsFromKeyboard()))
        return 1;
    return mHovered ? 0.5f : 0;
}

void Selectable::ShowState(float seconds) {
    if (highlight) {
        highlight->CrossFadeAlpha(Emphasis(), seconds);
    } else if (Graphic* own = Get<Graphic>()) {
        // Emphasis 0.5 gives a shade of 0.9, and 1 gives 0.8. The tint's own alpha is passed on,
        // so the graphic darkens without turning transparent.
        const float shade = 1 - kPressedDarkening * Emphasis();
        own->CrossFadeTint({shade, shade, shade, own->Tint().a}, seconds);
    }
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Requires<UiRect>()
        .Setting("interactable", &Selectable::mInteractable, &Selectable::SetInteractable)
        .Setting("highlight", &Selectable::highlight)
        .Setting("dimmed", &Selectable::dimmed)
        .Property("hasFocus", &Selectable::HasFocus)
        .Operation("TakeFocus", &Selectable::TakeFocus);
}

} // namespace Engine
