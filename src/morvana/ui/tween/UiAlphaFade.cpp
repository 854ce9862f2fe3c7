/*
 * Maps the tween's position to an alpha between `fromAlpha` and `toAlpha`, on the one target that
 * `Init` picks. The static helpers keep to one fade component per object, so a new fade takes over
 * from a running one.
 */
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

void UiAlphaFade::FadeAlpha(Object& object, float fromAlpha, float toAlpha, float duration, Action doOnceWhenFinish) {
    UiAlphaFade& fade = object.GetOrAdd<UiAlphaFade>();
    fade.fromAlpha = fromAlpha;
    fade.toAlpha = toAlpha;
    fade.duration = duration;
    // The range must be set by now, since the play derives its start from it: at alpha 0.5, a fade
    // from 0 to 1 starts half-way.
    fade.PlayForward(std::move(doOnceWhenFinish));
}

void UiAlphaFade::FadeCanvas(CanvasGroup& canvas, float toAlpha, float duration, Action doOnceWhenFinish) {
    canvas.GetObject().SetActive(true);
    FadeAlpha(canvas.GetObject(), canvas.alpha, toAlpha, duration, std::move(doOnceWhenFinish));
}

float UiAlphaFade::mValueAlpha() const {
    return graphicItem ? graphicItem->GetColor().a : canvasGroup ? canvasGroup->alpha : 0.5f;
}

void UiAlphaFade::SetValueAlpha(float alpha) {
    if (canvasGroup)
        canvasGroup->alpha = alpha;
    else if (graphicItem)
        graphicItem->SetColor(graphicItem->GetColor().WithAlpha(alpha));
}

void UiAlphaFade::Init() {
    // A group wins over a graphic, and the one not chosen stays null.
    graphicItem = Get<CanvasGroup>() ? nullptr : Get<Graphic>();
    canvasGroup = graphicItem ? nullptr : &GetObject().GetOrAdd<CanvasGroup>();
}

void UiAlphaFade::Describe(Type<UiAlphaFade>& type) {
    type.Inherits<TweenBase>().Setting("fromAlpha", &UiAlphaFade::fromAlpha).Setting("toAlpha", &UiAlphaFade::toAlpha);
}

} // namespace Morvana
