/*
 * Keeps a list of floor pages and a `LayerModel` in step in both directions. A change in the model
 * brings the list to its page and sets the toggle on each page, and a page change in the list is
 * written to the model. Dragging opens the list at once, and a delayed call closes it, with
 * routines that move the height. Subscriptions to the model and the list last while the components
 * are enabled.
 */
#include "morvana/building/floors/LayerLevels.h"

#include "engine/locale/Localization.h"

using namespace Engine;

namespace Morvana {

void LayerLevelsUi::Init(std::string _keyTerm, int _index, LayerModel& _layerModel) {
    keyTerm = std::move(_keyTerm);
    index = _index;
    // Must come before the pointer is replaced, or the page would go on following its former
    // model.
    if (layerModel)
        layerModel->onLayerChanged.RemoveAll(this);
    layerModel = &_layerModel;
    Subscribe();
    // Events report only later changes, so the label and the toggle are set once by hand.
    UpdateLabel();
    LayerModel_onLayerChanged();
}

// There is never more than one subscription, however often a page is given its floor.
void LayerLevelsUi::Subscribe() {
    if (!layerModel)
        return;
    layerModel->onLayerChanged.RemoveAll(this);
    layerModel->onLayerChanged.Add(this, &LayerLevelsUi::LayerModel_onLayerChanged);
}

void LayerLevelsUi::UpdateLabel() {
    if (label)
        label->SetText(Localization::Get().Translate(keyTerm));
}

void LayerLevelsUi::LayerModel_onLayerChanged() {
    // With the model at -1 no page built by `Build` is on, as their indexes start at 0.
    if (toggle && layerModel)
        toggle->SetOn(layerModel->Value() == index);
}

void LayerLevelsUi::OnEnabled() {
    Localization::Get().changed.Add(this, &LayerLevelsUi::UpdateLabel);
    // A page may be enabled before `Init` has given it a model. Otherwise the toggle is set again
    // here, since changes were not heard while the page was disabled.
    if (layerModel) {
        Subscribe();
        LayerModel_onLayerChanged();
    }
}

void LayerLevelsUi::OnDisabled() {
    Localization::Get().changed.RemoveAll(this);
    if (layerModel)
        layerModel->onLayerChanged.RemoveAll(this);
}

void LayerLevelsUi::Describe(Type<LayerLevelsUi>& type) {
    type.Setting("label", &LayerLevelsUi::label)
        .Setting("toggle", &LayerLevelsUi::toggle)
        .Property("keyTerm", &LayerLevelsUi::keyTerm)
        .Property("index", &LayerLevelsUi::index)
        .Operation("UpdateLabel", &LayerLevelsUi::UpdateLabel);
}

// With four floors, -1 gives page 3. Needs a model: both callers test for one first.
int LayerLevels::CurrentPage() {
    const int value = layerModel->Value();
    return value == -1 ? layerModel->Count() - 1 : value;
}

void LayerLevels::SetHeight(float height) const {
    if (layoutElement)
        layoutElement->SetPreferredHeight(height);
}

void LayerLevels::SetItemsVisible(int count) const {
    if (scrollSnap)
        scrollSnap->SetItemsVisible(count);
}

// The model is made ready first: before that it has no usable floor, and the list, built once, would stay empty.
void LayerLevels::Build() {
    if (std::exchange(isInit, true))
        return;
    layerModel->Init();
    const std::vector<std::string> names = layerModel->FilteredLayerName();
    for (int floor = 0; floor < std::ssize(names); ++floor) {
        LayerLevelsUi& item = itemBlueprint.Instantiate(parent.Get());
        // The place in the filtered list serves as page number and as model value, so the pages
        // must keep this order.
        item.Init(names[floor], floor, *layerModel);
        items.emplace_back(&item);
    }
}

void LayerLevels::OnEnabled() {
    if (!layerModel)
        return;
    Build();
    if (scrollSnap)
        scrollSnap->GoToPage(CurrentPage());
    layerModel->onLayerChanged.Add(this, &LayerLevels::LayerModel_onLayerChanged);
    LayerModel_onLayerChanged();
    // Subscribed last, so that page changes raised while the list is being placed above are not
    // written to the model as a choice.
    if (scrollSnap)
        scrollSnap->onPageChanged.Add(this, &LayerLevels::ScrollSnap_onPageChange);
}

// Closes without a routine: whatever could still write the height is stopped first, then the
// closed state is set directly.
void LayerLevels::OnDisabled() {
    mOpening.Stop();
    mClosing.Stop();
    mScheduledHide.Stop();
    SetHeight(kClosedHeight);
    SetItemsVisible(1);
    state = false;
    if (layerModel)
        layerModel->onLayerChanged.RemoveAll(this);
    if (scrollSnap)
        scrollSnap->onPageChanged.RemoveAll(this);
}

void LayerLevels::BeginDrag() {
    // Done even when the list is already open, so that a new drag within the delay keeps it open.
    mScheduledHide.Stop();
    if (state)
        return;
    SetHeight(kOpenHeight);
    SetItemsVisible(3);
    state = true;
    // Two running routines would both write the height.
    mClosing.Stop();
    mOpening.Stop();
    mOpening = Start(OpenCoroutine());
}

void LayerLevels::EndDrag() {
    mScheduledHide.Stop();
    // The delay counts from the last drag, as an earlier call has just been stopped.
    mScheduledHide = CallAfter(kClosingDelay, [this] { Hide(); });
}

void LayerLevels::Hide() {
    SetHeight(kClosedHeight);
    SetItemsVisible(1);
    mOpening.Stop();
    mClosing.Stop();
    // On an inactive component no routine starts, and the height set above is the final one.
    if (IsActiveAndEnabled())
        mClosing = Start(HideCoroutine());
    // False while the closing still runs, so a drag in that time opens the list again.
    state = false;
}

Routine LayerLevels::OpenCoroutine() {
    // At `speed` 1 this takes a second, at 2 half of one, and halfway the height is 56 + 50 = 106.
    // `speed` must be above 0, or the loop runs until it is stopped.
    for (float done = 0; done < 1; done += Time::Delta() * speed) {
        SetHeight(kClosedHeight + (kOpenHeight - kClosedHeight) * Clamp01(done));
        AWAIT(Wait::NextFrame());
    }
    // The last step in the loop is usually short of 1, so the end height is set exactly.
    SetHeight(kOpenHeight);
}

Routine LayerLevels::HideCoroutine() {
    for (float done = 0; done < 1; done += Time::Delta() * speed) {
        SetHeight(kOpenHeight - (kOpenHeight - kClosedHeight) * Clamp01(done));
        AWAIT(Wait::NextFrame());
    }
    SetHeight(kClosedHeight);
}

void LayerLevels::LayerModel_onLayerChanged() {
    if (scrollSnap && layerModel)
        scrollSnap->ChangePage(CurrentPage());
}

void LayerLevels::ScrollSnap_onPageChange(int page) {
    // If the model answers with `onLayerChanged`, the list is asked for the page it is already on.
    if (layerModel)
        layerModel->SetValue(page);
}

void LayerLevels::Describe(Type<LayerLevels>& type) {
    type.Setting("layerModel", &LayerLevels::layerModel)
        .Setting("itemBlueprint", &LayerLevels::itemBlueprint)
        .Setting("parent", &LayerLevels::parent)
        .Setting("items", &LayerLevels::items)
        .Setting("layoutElement", &LayerLevels::layoutElement)
        .Setting("scrollSnap", &LayerLevels::scrollSnap)
        .Setting("curve", &LayerLevels::curve)
        .Setting("speed", &LayerLevels::speed)
        .Property("isOpen", &LayerLevels::IsOpen)
        .Operation("BeginDrag", &LayerLevels::BeginDrag)
        .Operation("EndDrag", &LayerLevels::EndDrag)
        .Operation("Hide", &LayerLevels::Hide)
        .Operation("LayerModel_onLayerChanged", &LayerLevels::LayerModel_onLayerChanged)
        .Operation("ScrollSnap_onPageChange", &LayerLevels::ScrollSnap_onPageChange);
}

} // namespace Morvana
