/*
 * Groups taps that follow each other closely and acts once per group, if its size fits. While
 * enabled, TapDriven feeds its gesture's taps to the filter. Each tap replaces the waiting routine
 * with a new one, and the routine that gets to its end calls HandleTappedFunc with its own tap's
 * position.
 */
#include "morvana/camera/gestures/TapDriven.h"

using namespace Engine;

namespace Morvana {

void TapPointerFilter::FilterTap(Component& owner, std::function<void(Vector2)> action, Vector2 position) {
    // A wait still under way means that the sequence is open, so this must be read before the wait
    // is stopped. With a delay of 0.5, taps at 0, 0.3 and 0.6 seconds count 1, 2, 3 and lead to
    // one call, soon after 1.1.
    mCurrentCount = mWait ? mCurrentCount + 1 : 1;
    mWait.Stop();
    mWait = owner.Start(AwaitQuiet(std::move(action), position));
}

void TapPointerFilter::DisableFilter() {
    mWait.Stop();
    mCurrentCount = 0;
}

Routine TapPointerFilter::AwaitQuiet(std::function<void(Vector2)> action, Vector2 position) {
    AWAIT(Wait::Seconds(tapDelay));
    // A tap that comes during this extra frame still stops the routine and joins the sequence.
    AWAIT(Wait::NextFrame());
    // The count is cleared whether or not it fits, and before the action runs. With both limits at
    // 2, a single or a triple tap is dropped.
    if (const int count = std::exchange(mCurrentCount, 0); count >= minTap && count <= maxTap)
        action(position);
}

void TapPointerFilter::Describe(Type<TapPointerFilter>& type) {
    type.Setting("minTap", &TapPointerFilter::minTap)
        .Setting("maxTap", &TapPointerFilter::maxTap)
        .Setting("tapDelay", &TapPointerFilter::tapDelay);
}

// An override must call this one, or no taps arrive.
void TapDriven::OnEnabled() {
    mTapGesture = Get<TapGesture>();
    if (mTapGesture)
        mTapGesture->tapped.Add(this, &TapDriven::OnTapped);
    else
        Log::Error("Error TapGesture component not found");
}

void TapDriven::OnDisabled() {
    if (mTapGesture)
        mTapGesture->tapped.Remove(this, &TapDriven::OnTapped);
    // Without this, a sequence begun before disabling could still act afterwards.
    filter.DisableFilter();
}

void TapDriven::DefaultToOwnCamera(Ref<Camera>& camera) const {
    if (!camera)
        camera = Get<Camera>();
    if (!camera)
        Log::Error("Error Camera component not found");
}

void TapDriven::OnTapped() {
    // An earlier handler of the same tap may have switched this one off.
    if (IsActiveAndEnabled())
        filter.FilterTap(*this, std::bind_front(&TapDriven::HandleTappedFunc, this), mTapGesture->ScreenPosition());
}

void TapDriven::Describe(Type<TapDriven>& type) {
    type.Requires<TapGesture>().Setting("filter", &TapDriven::filter);
}

} // namespace Morvana
