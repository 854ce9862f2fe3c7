#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/toolbox/SingletonTemplate.h"

namespace Morvana {

/// Covers the screen while something long runs, with a progress bar or a wait animation and a line of information.
class LoadingPanelManager : public SingletonTemplate<LoadingPanelManager> {
public:
    enum class LoadingType { determined, undetermined };

    Engine::Ref<Engine::CanvasGroup> panel;
    Engine::Ref<Engine::Label> infoLabel;
    Engine::Ref<Engine::RichLabel> tmInfoLabel;
    /// Has a slider, or else a filled image.
    Engine::Ref<Engine::Object> progressUi;
    Engine::Ref<Engine::Object> animatedWaitUi;
    float fadeInTime = 0.1f;
    float fadeOutTime = 0.2f;

    void ShowPanel(LoadingType loadType = LoadingType::undetermined, bool showImmediate = false);
    void HidePanel(bool hideImmediate = false);
    void ShowPanelWithLoading() { ShowPanel(LoadingType::determined); }
    void ShowPanelWithLoadingNow() { ShowPanel(LoadingType::determined, true); }
    void ShowPanelWithUndetermined() { ShowPanel(LoadingType::undetermined); }
    void ShowPanelWithUndeterminedNow() { ShowPanel(LoadingType::undetermined, true); }
    void HidePanelNow() { HidePanel(true); }
    void HidePanelWithFade() { HidePanel(false); }

    float Progress() const;
    void SetProgress(float progress);
    std::string Info() const;
    /// The empty text hides the labels.
    void SetInfo(const std::string& text);

    static void Describe(Engine::Type<LoadingPanelManager>& type);

private:
    /// At most one of the two; logs an error when there is neither.
    std::pair<Engine::Slider*, Engine::Image*> FindProgressUi() const;
};

} // namespace Morvana
