/*
 * Turns raw pointer clicks into a click count and passes it to the reactions of the two derived
 * buttons. OnClick opens a series and starts the Series routine, later clicks update the shared
 * count and time, and the routine reports through ProcessClickCount once no click has come for
 * clickDelay seconds. A submit skips the series and reacts at once.
 */
#include "morvana/ui/actions/ClickCountActions.h"

#include "engine/device/Device.h"

using namespace Engine;

namespace Morvana {

namespace {
constexpr float kInchesPerCentimetre = 0.39370078f;
} // namespace

// At 96 dots per inch, 0.5 cm gives 0.5 * 0.3937 * 96, about 18.9 pixels.
float AUiClickCountActionBehaviour::CentimerToScreenPixel(float cm) {
    return cm * kInchesPerCentimetre * Device::Current().dotsPerInch;
}

void AUiClickCountActionBehaviour::OnClick(PointerEvent& event) {
    if (event.dragging)
        return;
    if (Approximately(clickDelay, 0)) {
        StartSeries(event);
        ProcessClickCount(1);
        return;
    }
    if (!mSeries) {
        StartSeries(event);
        mSeries = Start(Series());
        return;
    }
    // Distance is taken from the first click, not the previous one, so small steps cannot add up
    // to a long drift.
    const bool close = Distance(event.position, clickedStartPosition) <= CentimerToScreenPixel(clickDistance);
    // A distant or late click starts the count again, where the series began.
    clickedCount = Time::Now() - clickTime < clickDelay && close ? clickedCount + 1 : 1;
    // Series rereads this time each frame, so a further click puts off the report: with a delay of
    // 0.3, clicks at 0, 0.2 and 0.4 s report 3 at about 0.7 s.
    clickTime = Time::Now();
    currentPointerData = event;
}

void AUiClickCountActionBehaviour::StartSeries(const PointerEvent& click) {
    clickTime = Time::Now();
    currentPointerData = click;
    clickedCount = 1;
    clickedStartPosition = click.position;
}

Routine AUiClickCountActionBehaviour::Series() {
    while (Time::Now() - clickTime < clickDelay)
        AWAIT(Wait::NextFrame());
    const bool reported = currentPointerData.has_value();
    currentPointerData.reset();
    // Cleared before the report, so that a click arriving during the reactions opens a new series.
    mSeries = {};
    if (reported)
        ProcessClickCount(clickedCount);
}

// A series still open is dropped without a report.
void AUiClickCountActionBehaviour::OnDisabled() {
    mSeries.Stop();
    mSeries = {};
    currentPointerData.reset();
}

bool AUiClickCountActionBehaviour::IsInteractable() {
    if (!std::exchange(mLookedForSelectable, true))
        mySelectable = Get<Selectable>();
    return !mySelectable || mySelectable->Interactable();
}

void AUiClickCountActionBehaviour::Describe(Type<AUiClickCountActionBehaviour>& type) {
    type.Setting("clickDelay", &AUiClickCountActionBehaviour::clickDelay)
        .Setting("clickDistance", &AUiClickCountActionBehaviour::clickDistance)
        .Operation("ProcessClickCount", &AUiClickCountActionBehaviour::ProcessClickCount);
}

void UiClickCountActionBehaviour::ProcessClickCount(int click) {
    if (!IsInteractable())
        return;
    // Both bounds count and entries may overlap: with ranges 1 to 2 and 2 to 3, a double click
    // raises both.
    for (const ClickAction& action : actions)
        if (action.min <= click && click <= action.max)
            action.onClick.Raise();
}

void UiClickCountActionBehaviour::OnSubmit() {
    if (IsInteractable())
        ProcessClickCount(1);
}

void UiClickCountActionBehaviour::ClickAction::Describe(Type<ClickAction>& type) {
    type.Setting("min", &ClickAction::min).Setting("max", &ClickAction::max).Setting("onClick", &ClickAction::onClick);
}

void UiClickCountActionBehaviour::Describe(Type<UiClickCountActionBehaviour>& type) {
    type.Inherits<AUiClickCountActionBehaviour>().Setting("actions", &UiClickCountActionBehaviour::actions);
}

void UiAssetPathAction::ProcessClickCount(int click) {
    if (IsInteractable() && click == clickCount)
        linkAction.Raise(mPath);
}

// Raises the path whatever clickCount is, unlike a click.
void UiAssetPathAction::OnSubmit() {
    if (IsInteractable())
        linkAction.Raise(mPath);
}

void UiAssetPathAction::Describe(Type<UiAssetPathAction>& type) {
    type.Inherits<AUiClickCountActionBehaviour>()
        .Setting("clickCount", &UiAssetPathAction::clickCount)
        .Setting("linkAction", &UiAssetPathAction::linkAction)
        .Setting("mPath", &UiAssetPathAction::mPath);
}

} // namespace Morvana
