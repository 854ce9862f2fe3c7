/*
 * Ties a floor selector's texts, buttons and canvas to one LayerModel at a time. Changes in the
 * model arrive through onLayerChanged and redraw the selector, while visibility set here is passed
 * on to the model and fades the canvas. Because the two can call each other, SetVisibility ignores
 * a value it already has. Visibility may be set while the component is inactive; it is stored and
 * applied on enabling.
 */
#include "morvana/building/layers/LayerController.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr float kFadeSeconds = 0.2f;

/// Those of a setting and of its companion list that are set.
template <class T>
std::vector<Ref<T>> Present(const Ref<T>& one, std::vector<Ref<T>> more) {
    // The list is a copy, so the settings stay as they were. An unset single part with a list of
    // {a, null} gives {a}; with nothing set the result is empty and the callers' loops do nothing.
    more.push_back(one);
    std::erase(more, nullptr);
    return more;
}

} // namespace

// Called at the start of the public setters too, so they work before the component is first
// enabled.
void LayerController::Init() {
    if (mIsInit)
        return;
    if (controllerCanvas)
        HideAtOnce(*controllerCanvas);
    // Must be set before SetLayerModel, which calls Init itself and would otherwise recurse
    // without end.
    mIsInit = true;
    SetLayerModel(defaultModel.Get());
}

void LayerController::OnEnabled() {
    Init();
    Localization::Get().changed.Add(this, &LayerController::RefreshText);
    // Catches up with a visibility that was set while the component was inactive.
    ApplyVisibility();
}

void LayerController::OnDisabled() {
    Localization::Get().changed.Remove(this, &LayerController::RefreshText);
}

void LayerController::SetLayerModel(LayerModel* model) {
    Init();
    if (mModel == model)
        return;
    if (mModel) {
        // Unsubscribed first, so that resetting the old model does not redraw this selector. The
        // old model is left enabled and on its default layer, whatever the visibility here.
        mModel->onLayerChanged.Remove(this, &LayerController::OnLayerModelChangeValue);
        mModel->SetEnabled(true);
        mModel->SetValue(mModel->defaultLayer);
    }
    mModel = model;
    if (!model)
        return;
    model->onLayerChanged.Add(this, &LayerController::OnLayerModelChangeValue);
    model->SetEnabled(mVisibility);
    // Called directly so that texts and buttons match the new model without waiting for its first
    // change.
    OnLayerModelChangeValue();
}

void LayerController::OnLayerModelChangeValue() {
    if (!IsActiveAndEnabled())
        return;
    // A selector without floors to choose from hides itself. The early return also leaves the
    // texts and buttons as they were.
    if (!mModel || mModel->Count() == 0)
        return SetVisibility(false);
    RefreshText();
    for (const Ref<Button>& button : Present(btnNext, btnsNext))
        button->SetInteractable(mModel->HasNext());
    for (const Ref<Button>& button : Present(btnPrevious, btnsPrevious))
        button->SetInteractable(mModel->HasPrevious());
}

void LayerController::RefreshText() {
    Init();
    if (!mModel)
        return;
    const std::string name = mModel->LayerName();
    // A missing translation and an empty one are treated alike: both fall back to the layer's
    // plain name.
    const std::string translation = mModel->useTranslation ? Localization::Get().Find(name).value_or("") : "";
    for (const Ref<Label>& label : Present(layerText, layersTextRich))
        label->SetText(translation.empty() ? name : translation);
}

void LayerController::SetVisibility(bool visible) {
    Init();
    if (visible == mVisibility)
        return;
    // Stored before it is applied, since enabling the model can lead back here; that inner call
    // must compare against the new value.
    mVisibility = visible;
    Log::Info("Visibility : {}", Text::FromBool(visible));
    if (IsActiveAndEnabled())
        ApplyVisibility();
}

void LayerController::ApplyVisibility() {
    if (mModel)
        mModel->SetEnabled(mVisibility);
    // Enabling a model without floors has hidden the selector again by now.
    if (mVisibility)
        ShowController();
    else
        HideController();
}

// The action runs after the change, and also when the visibility already had that value.
Routine LayerController::DelayedVisibility(float seconds, bool visible, std::function<void()> action) {
    AWAIT(Wait::RealSeconds(seconds));
    SetVisibility(visible);
    if (action)
        action();
}

void LayerController::ShowController() {
    if (controllerCanvas)
        FadeIn(*controllerCanvas, kFadeSeconds);
}

void LayerController::HideController() {
    // A canvas that is already inactive has nothing to fade, so no second fade is started for it.
    if (controllerCanvas && controllerCanvas->GetObject().IsActive())
        FadeOutAndDeactivate(*controllerCanvas, kFadeSeconds);
}

// Takes the step as a member pointer, so one set-up call and one null check serve any step of the
// model.
void LayerController::StepModel(void (LayerModel::*step)()) {
    Init();
    if (mModel)
        std::invoke(step, *mModel);
    else
        Log::Info("LayerModel is null");
}

void LayerController::Describe(Type<LayerController>& type) {
    // LayerModel is bound to its setter, so assigning the property does the whole handover from
    // the old model and not just a pointer change.
    type.Setting("defaultModel", &LayerController::defaultModel)
        .Setting("controllerCanvas", &LayerController::controllerCanvas)
        .Setting("layerText", &LayerController::layerText)
        .Setting("layersTextRich", &LayerController::layersTextRich)
        .Setting("btnNext", &LayerController::btnNext)
        .Setting("btnPrevious", &LayerController::btnPrevious)
        .Setting("btnsNext", &LayerController::btnsNext)
        .Setting("btnsPrevious", &LayerController::btnsPrevious)
        .Property("LayerModel", &LayerController::GetLayerModel, &LayerController::SetLayerModel)
        .Property("Visibility", &LayerController::Visibility, &LayerController::SetVisibility)
        .Operation("SetVisibility", &LayerController::SetVisibility)
        .Operation("ControllerNext", &LayerController::ControllerNext)
        .Operation("ControllerPrevious", &LayerController::ControllerPrevious)
        .Operation("RefreshText", &LayerController::RefreshText)
        .Operation("ShowController", &LayerController::ShowController)
        .Operation("HideController", &LayerController::HideController);
}

} // namespace Morvana
