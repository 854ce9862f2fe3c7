/*
 * A click runs from the button to the panel and back: SimulateClick flips the item,
 * ItemValueChanged turns the former button off, and PublishCurrentKey hands the key to SetEnum,
 * which writes enumVV and opens or closes the side panels. The panel answers an item only through
 * ForceNewState, which reports nothing, so the exchange cannot loop. Items look up the panel and
 * register with it when they are created. A side panel that is busy sliding is tried again each
 * frame by a follow-up routine, while the button colours fade in routines of their own.
 */
#include "morvana/ui/panels/ShowHideViewerPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

// The parameters are taken by value so that they live as long as the routine does. The graphic can
// be destroyed during the fade, which is why each step tests it again.
Routine BlendColor(Ref<Graphic> graphic, Color target, float duration, bool ignoreTimeScale) {
    const Color start = graphic->GetColor();
    // At the end the target itself is written, not an interpolated value, so that CrossFadeColor
    // can later find the two colours equal.
    const auto blend = [&](float t) {
        if (graphic)
            graphic->SetColor(t < 1 ? Lerp(start, target, t) : target);
    };
    Routine blending = Over(duration, blend, {.unscaled = ignoreTimeScale});
    AWAIT(blending);
}

} // namespace

// With A on and B clicked, A goes off, B becomes current and B's key is published. Clicking the
// current button off leaves none, and the key becomes empty. The former button must be off before
// the publishing, because SetEnum reads the items' states.
void ShowHideViewerPanel::ItemValueChanged(ShowHideViewerPanelItem& item, bool state) {
    if (state && mCurrentItem && mCurrentItem != &item)
        mCurrentItem->ForceNewState(false);
    if (state)
        mCurrentItem = item;
    else if (mCurrentItem == &item)
        mCurrentItem = nullptr;
    PublishCurrentKey();
}

// Say enumVV holds "a" and a button with key "b" and no showPanel has just replaced that one. The
// key becomes "b", no item that is on wants the panel, so open is false and the panels get state
// true, which closes them.
void ShowHideViewerPanel::SetEnum(const std::string& value) {
    enumVV->Set(enumVV->Value() == value ? "" : value);
    const bool wanted =
        std::ranges::any_of(items, [](const auto& item) { return item && item->State() && item->showPanel; });
    // The key is tested as well, because a call with the key already held empties it while its
    // button may still be on.
    const bool open = wanted && !enumVV->Text().empty();
    SetMenuPanelState(!open);
    if (btnBack)
        btnBack->SetActive(open);
}

void ShowHideViewerPanel::ForcePanelState(bool state) {
    // The current item is let go here, so the publishing below sends an empty key.
    if (!state && mCurrentItem)
        std::exchange(mCurrentItem, nullptr)->ForceNewState(false);
    PublishCurrentKey();
}

void ShowHideViewerPanel::ChangePanelState() {
    mState = !mState;
    if (iconShowHide)
        iconShowHide->SetSprite(mState ? spriteShow : spriteHide);
    for (const Ref<RectTransformSizeAnimation>& animation : rectTransformSizeAnimations)
        animation->Toggle(mState);
}

void ShowHideViewerPanel::SetMenuPanelState(bool state) {
    mMenuPanelState = state;
    // Stopping the earlier follow-up keeps at most one running. A new one starts just when a panel
    // has not taken the state and the object is active.
    mFollowUp.Stop();
    if (!ApplyMenuPanelState() && GetObject().IsActive())
        mFollowUp = Start(ApplyAfterRuns());
}

bool ShowHideViewerPanel::ApplyMenuPanelState() {
    bool isReached = true;
    const auto apply = [&](RectTransformSizeAnimation* animation) {
        if (!animation)
            return;
        animation->Toggle(mMenuPanelState);
        // A panel still playing with state false when true is wanted makes the result false, and
        // the follow-up asks again. One that is playing but already reports the wanted state needs
        // no retry.
        isReached &= !animation->IsPlaying() || animation->CurrentState() == mMenuPanelState;
    };
    apply(rectTransformSizeAnimationEnum.Get());
    for (const Ref<RectTransformSizeAnimation>& animation : extraRectTransformSizeAnimationEnum)
        apply(animation.Get());
    return isReached;
}

// The wait comes first because SetMenuPanelState has already tried once before starting this.
Routine ShowHideViewerPanel::ApplyAfterRuns() {
    do
        AWAIT(Wait::NextFrame());
    while (!ApplyMenuPanelState());
}

void ShowHideViewerPanel::PublishCurrentKey() {
    SetEnum(mCurrentItem ? mCurrentItem->data.value : "");
}

void ShowHideViewerPanel::Describe(Type<ShowHideViewerPanel>& type) {
    type.Setting("iconShowHide", &ShowHideViewerPanel::iconShowHide)
        .Setting("spriteShow", &ShowHideViewerPanel::spriteShow)
        .Setting("spriteHide", &ShowHideViewerPanel::spriteHide)
        .Setting("enumVV", &ShowHideViewerPanel::enumVV)
        .Setting("rectTransformSizeAnimations", &ShowHideViewerPanel::rectTransformSizeAnimations)
        .Setting("rectTransformSizeAnimationEnum", &ShowHideViewerPanel::rectTransformSizeAnimationEnum)
        .Setting("extraRectTransformSizeAnimationEnum", &ShowHideViewerPanel::extraRectTransformSizeAnimationEnum)
        .Setting("btnBack", &ShowHideViewerPanel::btnBack)
        .Setting("items", &ShowHideViewerPanel::items)
        .Operation("SetEnum", &ShowHideViewerPanel::SetEnum)
        .Operation("ForcePanelState", &ShowHideViewerPanel::ForcePanelState)
        .Operation("ChangePanelState", &ShowHideViewerPanel::ChangePanelState)
        .Operation("SetMenuPanelState", &ShowHideViewerPanel::SetMenuPanelState);
}

void ShowHideViewerPanelItem::SimulateClick() {
    // The state flips before the panel is told, since SetEnum looks at State() to decide whether
    // to open.
    mState = !mState;
    mPanel->ItemValueChanged(*this, mState);
    UpdateGraphics();
}

void ShowHideViewerPanelItem::ForceNewState(bool state) {
    mState = state;
    UpdateGraphics();
}

void ShowHideViewerPanelItem::UpdateGraphics() {
    for (GraphicColorItem& item : graphicList)
        if (item.graphic)
            CrossFadeColor(item, mState ? item.On : item.Off, fadeTime, true);
}

// The caller must have checked item.graphic. The running fade is stopped first, or two routines
// would write the same graphic. An item that is not active takes the colour at once.
void ShowHideViewerPanelItem::CrossFadeColor(GraphicColorItem& item, Color target, float duration,
                                             bool ignoreTimeScale) {
    item.crossFade.Stop();
    if (!IsActiveAndEnabled() || item.graphic->GetColor() == target)
        item.graphic->SetColor(target);
    else
        item.crossFade = Start(BlendColor(item.graphic, target, duration, ignoreTimeScale));
}

void ShowHideViewerPanelItem::OnCreated() {
    Ref(Get<Button>())->onClick.Add(this, &ShowHideViewerPanelItem::SimulateClick);
    mPanel = Scenes::FindFirst<ShowHideViewerPanel>();
    // Registering does not look for duplicates: an item also listed in the panel's settings is
    // held twice, which leaves the any_of in SetEnum with the same answer.
    if (mPanel)
        mPanel->RegisterItem(*this);
}

/// Also ends a cross-fade that a deactivation cut short.
void ShowHideViewerPanelItem::OnEnabled() {
    for (GraphicColorItem& item : graphicList)
        if (item.graphic)
            CrossFadeColor(item, mState ? item.On : item.Off, 0, true);
}

void ShowHideViewerPanelItem::GraphicColorItem::Describe(Type<GraphicColorItem>& type) {
    type.Setting("graphic", &GraphicColorItem::graphic)
        .Setting("On", &GraphicColorItem::On)
        .Setting("Off", &GraphicColorItem::Off);
}

void ShowHideViewerPanelItem::Describe(Type<ShowHideViewerPanelItem>& type) {
    type.Requires<Button>()
        .Setting("showPanel", &ShowHideViewerPanelItem::showPanel)
        .Setting("data", &ShowHideViewerPanelItem::data)
        .Setting("fadeTime", &ShowHideViewerPanelItem::fadeTime)
        .Setting("graphicList", &ShowHideViewerPanelItem::graphicList)
        .Property("State", &ShowHideViewerPanelItem::State)
        .Operation("SimulateClick", &ShowHideViewerPanelItem::SimulateClick)
        .Operation("ForceNewState", &ShowHideViewerPanelItem::ForceNewState)
        .Operation("UpdateGraphics", &ShowHideViewerPanelItem::UpdateGraphics);
}

} // namespace Morvana
