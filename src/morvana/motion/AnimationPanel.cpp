/*
 * Unfolds and folds a panel by driving the height of its target and the opacity of its group from
 * one eased value. Open and Close share a single routine handle, so starting one cuts the other
 * short. Disabling skips the animation and leaves the panel folded.
 */
#include "morvana/motion/AnimationPanel.h"

#include "engine/scene/Wait.h"

using namespace Engine;

namespace Morvana {

void AnimationPanel::Show(float height, float alpha) {
    if (target)
        target->SetMinHeight(height);
    if (canvasGroup)
        canvasGroup->alpha = alpha;
}

void AnimationPanel::Open() {
    Log::Info("+++ [Open] {}", GetObject().Name());
    mRunning.Stop();
    // Folded before it is activated, so that the panel does not appear at an old height during the
    // opening delay.
    Show(0, 0);
    if (target)
        target->GetObject().SetActive(true);
    mRunning = Start(Opening());
}

void AnimationPanel::Close() {
    Log::Info("--- [Close] {}", GetObject().Name());
    mRunning.Stop();
    mRunning = Start(Closing());
}

void AnimationPanel::OnDisabled() {
    mRunning.Stop();
    Show(0, 0);
    if (target)
        target->GetObject().SetActive(false);
}

Routine AnimationPanel::Opening() {
    const Wait delay = Wait::Seconds(0.3f);
    AWAIT(delay);
    const Wait frame = Wait::NextFrame();
    float t = 0;
    do {
        t += Time::Delta() * speed;
        // Clamped after the curve, so that the last frame may fall just short of the full height.
        const float b = Clamp01(BezierBlend(t));
        Show(b * minHeight, b);
        AWAIT(frame);
    } while (t <= 1);
    AWAIT(frame);
    // The exact end values, since the last step of the loop may not reach them.
    Show(minHeight, 1);
}

Routine AnimationPanel::Closing() {
    const Wait frame = Wait::NextFrame();
    float t = 0;
    do {
        t += Time::Delta() * speed;
        const float b = Clamp01(BezierBlend(t));
        // With a minHeight of 200, a b of 0.25 gives a height of 150 and an alpha of 0.75.
        Show(minHeight + (0 - minHeight) * b, 1 - b);
        AWAIT(frame);
    } while (t < 1);
    AWAIT(frame);
    Show(0, 0);
    if (target)
        target->GetObject().SetActive(false);
}

void AnimationPanel::Describe(Type<AnimationPanel>& type) {
    type.Setting("target", &AnimationPanel::target)
        .Setting("canvasGroup", &AnimationPanel::canvasGroup)
        .Setting("minHeight", &AnimationPanel::minHeight)
        .Operation("Open", &AnimationPanel::Open)
        .Operation("Close", &AnimationPanel::Close);
}

} // namespace Morvana
