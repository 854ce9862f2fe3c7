/*
 * Shows and hides panels through their alpha and the active state of their object, over time with
 * UiAlphaFade or at once with Jump.
 */
#include "morvana/ui/Fades.h"

#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

namespace {

void Jump(CanvasGroup& group, bool shown) {
    // A fade left running would go on changing the alpha set below.
    if (UiAlphaFade* fade = group.Get<UiAlphaFade>())
        fade->Cancel();
    group.alpha = shown ? 1 : 0;
    group.GetObject().SetActive(shown);
}

} // namespace

void FadeIn(CanvasGroup& group, float seconds) {
    UiAlphaFade::FadeCanvas(group, 1, seconds);
}

void FadeOut(CanvasGroup& group, float seconds, const Trackable& owner, std::function<void()> then) {
    // Starts from the present alpha, so a half-shown panel does not jump to full first.
    UiAlphaFade::FadeAlpha(group.GetObject(), group.alpha, 0, seconds,
                           [owner = AnyRef(&owner), then = std::move(then)] {
                               if (owner)
                                   then();
                           });
}

void FadeOutAndDeactivate(CanvasGroup& group, float seconds) {
    // The group is its own owner, so the captured reference is used only while the group exists.
    FadeOut(group, seconds, group, [&group] { group.GetObject().SetActive(false); });
}

void ShowAtOnce(CanvasGroup& group) {
    Jump(group, true);
}

void HideAtOnce(CanvasGroup& group) {
    Jump(group, false);
}

} // namespace Morvana
