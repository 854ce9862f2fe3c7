/*
 * Makes colours, sprites, font styles, canvas groups and an animator follow a toggle. The visuals
 * share a base that shows the present state on the first frame and only then subscribes to
 * changes, so changes made before that frame are covered by reading the toggle. Subclasses supply
 * Show, which must therefore be ready to run by the time the base's OnFirstFrame is called. The
 * canvas groups alone change over time, each with its own running fade; the animator part stands
 * outside the base and listens only while enabled.
 */
#include "morvana/ui/toggles/ToggleVisuals.h"

#include "engine/base/ScopeGuard.h"

using namespace Engine;

namespace Morvana {

namespace {

void Settle(CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksRaycasts = shown;
}

} // namespace

void ToggleVisual::ShowPresentState() {
    Show(Ref(Get<Toggle>())->IsOn());
}

void ToggleVisual::OnFirstFrame() {
    ShowPresentState();
    Get<Toggle>()->onValueChanged.Add(this, &ToggleVisual::Show);
}

void ToggleVisual::Describe(Type<ToggleVisual>& type) {
    type.Requires<Toggle>();
}

void UiToggleColor::Show(bool on) {
    for (const GraphicColorItem& item : graphicList)
        if (item.graphic)
            item.graphic->SetColor(on ? item.On : item.Off);
}

void UiToggleColor::GraphicColorItem::Describe(Type<GraphicColorItem>& type) {
    type.Setting("graphic", &GraphicColorItem::graphic)
        .Setting("On", &GraphicColorItem::On)
        .Setting("Off", &GraphicColorItem::Off);
}

void UiToggleColor::Describe(Type<UiToggleColor>& type) {
    type.Inherits<ToggleVisual>().Setting("graphicList", &UiToggleColor::graphicList);
}

void UiToggleSprite::OnFirstFrame() {
    // The image and its original sprite must be taken before the base call, because that one
    // already runs Show. Taken later, mSpriteOff would hold spriteOn whenever the toggle starts
    // on.
    mImage = GetObject().GetInChildren<Image>();
    mSpriteOff = mImage->GetSprite();
    ToggleVisual::OnFirstFrame();
}

void UiToggleSprite::Describe(Type<UiToggleSprite>& type) {
    type.Inherits<ToggleVisual>().Setting("spriteOn", &UiToggleSprite::spriteOn);
}

void ToggleTextMeshStyle::Show(bool on) {
    for (const TextItem& item : textList)
        if (item.text)
            item.text->SetStyle(on ? item.On : item.Off);
}

void ToggleTextMeshStyle::TextItem::Describe(Type<TextItem>& type) {
    type.Setting("text", &TextItem::text).Setting("On", &TextItem::On).Setting("Off", &TextItem::Off);
}

void ToggleTextMeshStyle::Describe(Type<ToggleTextMeshStyle>& type) {
    type.Inherits<ToggleVisual>().Setting("textList", &ToggleTextMeshStyle::textList);
}

void UiToggleCanvasAlpha::Show(bool on) {
    for (CanvasGroupItem& item : canvasGroupList) {
        if (!item.canvasGroup)
            continue;
        // Stopping settles the group, but the new fade goes on from where the old one had come.
        const float alpha = item.canvasGroup->alpha;
        item.fade.Stop();
        // If a fade in is interrupted at 0.3, Stop leaves alpha at 1; putting 0.3 back lets the
        // fade out start there instead of jumping.
        item.canvasGroup->alpha = alpha;
        if (GetObject().IsActiveInHierarchy())
            item.fade = Start(Fade(item.canvasGroup, item.curve, on));
        else
            Settle(*item.canvasGroup, on);
    }
}

Routine UiToggleCanvasAlpha::Fade(Ref<CanvasGroup> group, Curve curve, bool on) {
    // The guard runs both when the loop ends and when the routine is stopped. It makes the end
    // state exact whatever the curve gives, and restores the pointer flags that are switched off
    // below.
    const ScopeGuard settle([group, on] {
        if (group)
            Settle(*group, on);
    });
    group->interactable = group->blocksRaycasts = false;
    // The time is a position on the curve that starts at the present alpha, so a fade from 0.25 to
    // 1 at speed 1 takes 0.75 seconds. A group already at its end skips the loop and is settled at
    // once. The group is tested again after each wait, as it may be gone by then. The speed must
    // be above 0 for the loop to reach its end.
    for (float time = group->alpha; group && (on ? time < 1 : time > 0);) {
        time += Time::Delta() * (on ? globalFactorSpeed : -globalFactorSpeed);
        group->alpha = curve.Evaluate(time);
        AWAIT(Wait::NextFrame());
    }
}

void UiToggleCanvasAlpha::CanvasGroupItem::Describe(Type<CanvasGroupItem>& type) {
    type.Setting("canvasGroup", &CanvasGroupItem::canvasGroup)
        .Setting("curve", &CanvasGroupItem::curve)
        .Setting("On", &CanvasGroupItem::On)
        .Setting("Off", &CanvasGroupItem::Off);
}

void UiToggleCanvasAlpha::Describe(Type<UiToggleCanvasAlpha>& type) {
    type.Inherits<ToggleVisual>()
        .Setting("canvasGroupList", &UiToggleCanvasAlpha::canvasGroupList)
        .Setting("globalFactorSpeed", &UiToggleCanvasAlpha::globalFactorSpeed);
}

void ToggleAnimator::OnEnabled() {
    // Enabling only subscribes: the animator hears nothing until the next change.
    if (Toggle* toggle = Get<Toggle>())
        toggle->onValueChanged.Add(this, &ToggleAnimator::Change);
}

void ToggleAnimator::OnDisabled() {
    if (Toggle* toggle = Get<Toggle>())
        toggle->onValueChanged.Remove(this, &ToggleAnimator::Change);
}

void ToggleAnimator::Describe(Type<ToggleAnimator>& type) {
    type.Setting("animator", &ToggleAnimator::animator).Operation("Change", &ToggleAnimator::Change);
}

} // namespace Morvana
