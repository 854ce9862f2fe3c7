/*
 * Runs timed animations on click or submit. OnSubmit starts one through SetState, which calls
 * Begin and starts Animate; that passes the elapsed share of the duration to DoAnimation in each
 * frame and at the end calls SetState(false), which calls End. The derived classes supply the
 * colours.
 */
#include "morvana/ui/feedback/ClickAnimations.h"

#include "engine/ui/widgets/Selectable.h"
#include "morvana/bindings/skins/Skins.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void ClickAnimation::SetState(bool running) {
    // A start is refused while inactive, but a stop is not, because OnDisabled relies on it to
    // reach End.
    if (running == mIsRunning || (running && !IsActiveAndEnabled()))
        return;
    // Set before Begin, End and the events, so that a call from one of them with the same state
    // returns at once.
    mIsRunning = running;
    if (running) {
        mStartTime = Time::Now();
        Begin();
        mAnimation = Start(Animate());
    } else {
        mAnimation.Stop();
        End();
    }
    onStateChange.Raise(running);
    (running ? onStart : onEnd).Raise();
}

void ClickAnimation::OnSubmit() {
    if (const Selectable* selectable = Get<Selectable>(); selectable && !selectable->IsUsable())
        return;
    if (!mIsRunning) {
        SetState(true);
    } else if (allowRetrigger) {
        // Animate reads the start time in each frame, so moving it is enough to restart. With a
        // duration of 0.3, a click at 0.2 makes the animation end at about 0.5. Begin is not
        // called again.
        mStartTime = Time::Now();
        onRetrigger.Raise();
    }
}

Routine ClickAnimation::Animate() {
    for (float percent = 0; percent < 1;) {
        // Subtracted as doubles and only then narrowed, which keeps short differences exact late
        // in a long run.
        percent = Progress(float(Time::Now() - mStartTime), duration);
        DoAnimation(percent);
        AWAIT(Wait::NextFrame());
    }
    SetState(false);
}

void ClickAnimation::Describe(Type<ClickAnimation>& type) {
    type.Setting("duration", &ClickAnimation::duration)
        .Setting("allowRetrigger", &ClickAnimation::allowRetrigger)
        .Setting("onStateChange", &ClickAnimation::onStateChange)
        .Setting("onStart", &ClickAnimation::onStart)
        .Setting("onRetrigger", &ClickAnimation::onRetrigger)
        .Setting("onEnd", &ClickAnimation::onEnd)
        .Property("State", &ClickAnimation::State, &ClickAnimation::SetState)
        .Operation("OnSubmit", &ClickAnimation::OnSubmit);
}

void GradientGraphicClickAnimation::DoAnimation(float percent) {
    // End calls DoAnimation(1) without checking the binding, so both are checked here.
    if (Graphic* graphic = BindingTarget(); graphic && mBindingData)
        graphic->SetColor(mBindingData->Value().Evaluate(percent));
}

void ColorGraphicClickAnimation::OnEnabled() {
    // The usual colours are taken only at the first enabling, and items changed later are not
    // picked up.
    if (std::exchange(mIsInit, true))
        return;
    for (const auto& [graphic, peak] : items)
        if (graphic)
            mPulses.push_back({graphic, peak, graphic->GetColor()});
}

void ColorGraphicClickAnimation::OnDisabled() {
    // Stopping calls End by itself. When nothing runs, SetState(false) would return early, so End
    // is called directly to restore the usual colours.
    if (State())
        ClickAnimation::OnDisabled();
    else
        End();
}

void ColorGraphicClickAnimation::Begin() {
    for (Pulse& pulse : mPulses) {
        SkinUiGraphics* skin = pulse.graphic ? pulse.graphic->Get<SkinUiGraphics>() : nullptr;
        const bool skinned = skin && skin->IsEnabled() && skin->BindingData();
        pulse.start = skinned ? skin->BindingData()->Value() : pulse.usual;
        // Only a skin that was switched off here is remembered, so End doesn't enable one that was
        // already off.
        if (skinned) {
            pulse.pausedSkin = skin;
            skin->SetEnabled(false);
        }
    }
}

void ColorGraphicClickAnimation::DoAnimation(float percent) {
    for (const Pulse& pulse : mPulses)
        if (pulse.graphic && pulse.peak)
            pulse.graphic->SetColor(Lerp(pulse.start, pulse.peak->Value(), 2 * std::min(percent, 1 - percent)));
}

void ColorGraphicClickAnimation::End() {
    for (Pulse& pulse : mPulses) {
        if (pulse.graphic)
            pulse.graphic->SetColor(pulse.usual);
        // Enabled after the usual colour is set, so that this doesn't overwrite a colour the skin
        // applies. The exchange keeps a second End from enabling it again.
        if (const Ref<SkinUiGraphics> skin = std::exchange(pulse.pausedSkin, nullptr))
            skin->SetEnabled(true);
    }
}

void ColorGraphicClickAnimation::ColorGraphicClickAnimationItem::Describe(Type<ColorGraphicClickAnimationItem>& type) {
    type.Setting("mBindingTarget", &ColorGraphicClickAnimationItem::mBindingTarget)
        .Setting("mBindingData", &ColorGraphicClickAnimationItem::mBindingData);
}

void ColorGraphicClickAnimation::Describe(Type<ColorGraphicClickAnimation>& type) {
    type.Inherits<ClickAnimation>().Setting("items", &ColorGraphicClickAnimation::items);
}

} // namespace Morvana
