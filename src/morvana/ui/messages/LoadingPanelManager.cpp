/*
 * Shows and hides a panel that covers a long task, either with a progress display that starts at
 * zero or with a wait animation. ShowPanel chooses between the two, and the caller then feeds
 * SetProgress and SetInfo until it calls HidePanel. Progress is kept in the slider or image
 * itself, which is looked up on each access.
 */
#include "morvana/ui/messages/LoadingPanelManager.h"

#include "morvana/ui/Fades.h"
#include "morvana/ui/Labels.h"

using namespace Engine;

namespace Morvana {

void LoadingPanelManager::ShowPanel(LoadingType loadType, bool showImmediate) {
    if (showImmediate)
        ShowAtOnce(*panel);
    else
        FadeIn(*panel, fadeInTime);
    const bool determined = loadType == LoadingType::determined;
    // Exactly one of the two displays is meant to be active, so each call sets both; the animation
    // is optional.
    progressUi->SetActive(determined);
    if (animatedWaitUi)
        animatedWaitUi->SetActive(!determined);
    // Clears what an earlier task left on the bar. An undetermined panel leaves the old value
    // alone.
    if (determined)
        SetProgress(0);
}

void LoadingPanelManager::HidePanel(bool hideImmediate) {
    if (hideImmediate)
        HideAtOnce(*panel);
    else
        FadeOutAndDeactivate(*panel, fadeOutTime);
}

float LoadingPanelManager::Progress() const {
    const auto [slider, image] = FindProgressUi();
    // The slider has precedence; with neither display the result is 0, after FindProgressUi has
    // logged the error.
    return slider ? slider->Value() : image ? image->FillAmount() : 0;
}

void LoadingPanelManager::SetProgress(float progress) {
    const auto [slider, image] = FindProgressUi();
    if (slider)
        slider->SetValue(progress);
    if (image)
        image->SetFillAmount(progress);
}

std::string LoadingPanelManager::Info() const {
    return ReadLabels(tmInfoLabel, infoLabel);
}

void LoadingPanelManager::SetInfo(const std::string& text) {
    // The rich label is converted to a plain label reference so that both fit in one list; either
    // may be unset.
    for (const Ref<Label>& label : {infoLabel, Ref<Label>(tmInfoLabel)})
        if (label)
            label->GetObject().SetActive(!text.empty());
    // An empty text only deactivates the labels. They keep their last wording, which Info goes on
    // returning.
    if (!text.empty())
        WriteLabels(infoLabel, tmInfoLabel, text);
}

std::pair<Slider*, Image*> LoadingPanelManager::FindProgressUi() const {
    Slider* slider = progressUi ? progressUi->Get<Slider>() : nullptr;
    // The image is looked for only when there is no slider, so an object that has both is driven
    // through its slider alone.
    Image* image = progressUi && !slider ? progressUi->Get<Image>() : nullptr;
    if (!slider && !image)
        Log::Error("No Progress UI found, please Set UI to Slider or to Image");
    return {slider, image};
}

void LoadingPanelManager::Describe(Type<LoadingPanelManager>& type) {
    type.Inherits<SingletonBase>()
        .Setting("panel", &LoadingPanelManager::panel)
        .Setting("infoLabel", &LoadingPanelManager::infoLabel)
        .Setting("tmInfoLabel", &LoadingPanelManager::tmInfoLabel)
        .Setting("progressUi", &LoadingPanelManager::progressUi)
        .Setting("animatedWaitUi", &LoadingPanelManager::animatedWaitUi)
        .Setting("fadeInTime", &LoadingPanelManager::fadeInTime)
        .Setting("fadeOutTime", &LoadingPanelManager::fadeOutTime)
        .Property("Progress", &LoadingPanelManager::Progress, &LoadingPanelManager::SetProgress)
        .Property("Info", &LoadingPanelManager::Info, &LoadingPanelManager::SetInfo)
        .Operation("ShowPanelWithLoading", &LoadingPanelManager::ShowPanelWithLoading)
        .Operation("ShowPanelWithLoadingNow", &LoadingPanelManager::ShowPanelWithLoadingNow)
        .Operation("ShowPanelWithUndetermined", &LoadingPanelManager::ShowPanelWithUndetermined)
        .Operation("ShowPanelWithUndeterminedNow", &LoadingPanelManager::ShowPanelWithUndeterminedNow)
        .Operation("HidePanel", &LoadingPanelManager::HidePanel)
        .Operation("HidePanelNow", &LoadingPanelManager::HidePanelNow)
        .Operation("HidePanelWithFade", &LoadingPanelManager::HidePanelWithFade);
}

} // namespace Morvana
