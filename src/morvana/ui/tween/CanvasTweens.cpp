/*
 * Shows and hides canvas groups by fading their alpha, and can deactivate their objects once faded
 * out. UiTweenCanvas keeps no state of its own but reads it from whether the target is active.
 * UserInterfaceVisibilityController stores its state and adds an automatic hide: while visible it
 * checks each frame for a pointer on its object, and losing that pointer starts a countdown that a
 * new one cancels.
 */
#include "morvana/ui/tween/CanvasTweens.h"

#include "engine/input/TouchManager.h"
#include "engine/ui/canvas/UiRaycast.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Fades the group's object to `alpha` from where it is, and deactivates it at the end when `thenHide`.
void Fade(CanvasGroup& group, float from, float to, float seconds, bool thenHide) {
    Object& object = group.GetObject();
    // The caller picks `from`: SetOn and SetOff pass a fixed end, ProcessState the present alpha.
    // The callback holds a Ref because the object may be destroyed before the fade ends.
    UiAlphaFade::FadeAlpha(object, from, to, seconds, [object = Ref<Object>(&object), thenHide] {
        if (object && thenHide)
            object->SetActive(false);
    });
}

} // namespace

bool UiTweenCanvas::State() const {
    // This stays true during a fade out, since the object is deactivated only at its end. An
    // inactive parent makes it false as well.
    return targetCanvas && targetCanvas->GetObject().IsActiveInHierarchy();
}

void UiTweenCanvas::SetStateIfChanged(bool state) {
    if (state != State())
        SetState(state);
}

void UiTweenCanvas::SetOn() {
    if (!targetCanvas)
        return;
    if (!targetCanvas->GetObject().IsActiveInHierarchy())
        targetCanvas->GetObject().SetActive(true);
    Fade(*targetCanvas, 0, 1, fadeOnTime, false);
}

void UiTweenCanvas::SetOff() {
    if (targetCanvas)
        Fade(*targetCanvas, 1, 0, fadeOffTime, true);
}

void UiTweenCanvas::Describe(Type<UiTweenCanvas>& type) {
    type.Setting("targetCanvas", &UiTweenCanvas::targetCanvas)
        .Setting("fadeOnTime", &UiTweenCanvas::fadeOnTime)
        .Setting("fadeOffTime", &UiTweenCanvas::fadeOffTime)
        .Property("State", &UiTweenCanvas::State, &UiTweenCanvas::SetStateIfChanged)
        .Operation("SetState", &UiTweenCanvas::SetState)
        .Operation("Toggle", &UiTweenCanvas::Toggle)
        .Operation("SetOn", &UiTweenCanvas::SetOn)
        .Operation("SetOff", &UiTweenCanvas::SetOff);
}

void UserInterfaceVisibilityController::SetState(bool state) {
    if (std::exchange(mState, state) != state)
        ProcessState();
}

void UserInterfaceVisibilityController::ProcessState() {
    if (mState) {
        onActive.Raise();
        if (target) {
            target->GetObject().SetActive(true);
            // Starting from the present alpha lets a change of state halfway, say at 0.4, turn
            // round without a jump.
            Fade(*target, target->alpha, 1, fadeDuration, false);
        }
        // Counts as hovered at first, so that the next frame without a pointer is a change from
        // true to false and starts the countdown.
        SetHoverState(true);
        return;
    }
    onInactive.Raise();
    if (target)
        Fade(*target, target->alpha, 0, fadeDuration, disableTargetWhenNotVisible);
    SetHoverState(false);
    // Must follow SetHoverState(false), which may just have started a countdown that has no use
    // once hidden.
    mPendingHide.Stop();
}

void UserInterfaceVisibilityController::SetHoverState(bool hovered) {
    // OnFrame calls this every frame, so only a change may act; otherwise the countdown would
    // restart each time and never run out. With a delay of 3 seconds, a pointer lost at 10 hides
    // at 13, unless one returns before then.
    if (std::exchange(mHoverState, hovered) == hovered)
        return;
    mPendingHide.Stop();
    if (!hovered)
        mPendingHide = CallAfter(autoHideDelay, [this] { DelayedHide(); });
}

void UserInterfaceVisibilityController::DelayedHide() {
    if (mState)
        SetState(false);
}

bool UserInterfaceVisibilityController::IsHovered() const {
    for (const Pointer& pointer : TouchManager::Get().Pointers()) {
        if (pointer.kind == PointerKind::Mouse || !pointer.IsPressed())
            continue;
        // Any hit on this very object counts, even below others; a hit that reports a child object
        // does not.
        for (const UiHit& hit : RaycastUi(pointer.position))
            if (hit.object.Get() == &GetObject())
                return true;
    }
    return false;
}

void UserInterfaceVisibilityController::OnFrame() {
    if (mState)
        SetHoverState(IsHovered());
}

void UserInterfaceVisibilityController::Describe(Type<UserInterfaceVisibilityController>& type) {
    type.Setting("mState", &UserInterfaceVisibilityController::mState)
        .Setting("target", &UserInterfaceVisibilityController::target)
        .Setting("disableTargetWhenNotVisible", &UserInterfaceVisibilityController::disableTargetWhenNotVisible)
        .Setting("fadeDuration", &UserInterfaceVisibilityController::fadeDuration)
        .Setting("autoHideDelay", &UserInterfaceVisibilityController::autoHideDelay)
        .Setting("onActive", &UserInterfaceVisibilityController::onActive)
        .Setting("onInactive", &UserInterfaceVisibilityController::onInactive)
        .Property("State", &UserInterfaceVisibilityController::State, &UserInterfaceVisibilityController::SetState)
        .Property("HoverState", &UserInterfaceVisibilityController::HoverState,
                  &UserInterfaceVisibilityController::SetHoverState)
        .Operation("ProcessState", &UserInterfaceVisibilityController::ProcessState);
}

} // namespace Morvana
