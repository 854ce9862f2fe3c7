#pragma once

#include "engine/ui/graphics/Image.h"
#include "morvana/data/EnumVariable.h"
#include "morvana/data/References.h"
#include "morvana/ui/sizing/SizeAnimations.h"

namespace Morvana {

class ShowHideViewerPanelItem;

/// Keeps at most one of the viewer's menu buttons on, publishes its key, and slides the side panels accordingly.
///
/// The panels that follow the chosen button are closed in their state true.
class ShowHideViewerPanel : public Engine::Component {
public:
    Engine::Ref<Engine::Image> iconShowHide;
    Engine::Shared<Engine::Sprite> spriteShow;
    Engine::Shared<Engine::Sprite> spriteHide;
    /// The key of the chosen button; empty when none is on.
    Engine::Shared<StringVariable> enumVV;
    /// These follow the show-hide state, the others the chosen button.
    std::vector<Engine::Ref<RectTransformSizeAnimation>> rectTransformSizeAnimations;
    Engine::Ref<RectTransformSizeAnimation> rectTransformSizeAnimationEnum;
    std::vector<Engine::Ref<RectTransformSizeAnimation>> extraRectTransformSizeAnimationEnum;
    Engine::Ref<Engine::Object> btnBack;
    std::vector<Engine::Ref<ShowHideViewerPanelItem>> items;

    void RegisterItem(ShowHideViewerPanelItem& item) { items.push_back(item); }
    void ItemValueChanged(ShowHideViewerPanelItem& item, bool state);
    /// Choosing the key that is already held clears it.
    void SetEnum(const std::string& value);
    void ForcePanelState(bool state);
    /// Flips the show-hide state.
    void ChangePanelState();
    /// A panel that is still sliding takes the state asked for last once it has stopped.
    void SetMenuPanelState(bool state);

    static void Describe(Engine::Type<ShowHideViewerPanel>& type);

private:
    void PublishCurrentKey();
    /// False while a run keeps one of the panels from the state asked for.
    bool ApplyMenuPanelState();
    Engine::Routine ApplyAfterRuns();

    Engine::Ref<ShowHideViewerPanelItem> mCurrentItem;
    bool mState = false;
    bool mMenuPanelState = false;
    Engine::RoutineHandle mFollowUp;
};

/// One menu button of the scene's `ShowHideViewerPanel`, which colours its graphics by its state.
class ShowHideViewerPanelItem : public Engine::Component {
public:
    struct GraphicColorItem {
        Engine::Ref<Engine::Graphic> graphic;
        ColorReference On{Engine::Colors::kWhite};
        ColorReference Off{Engine::Colors::kBlack};
        Engine::RoutineHandle crossFade;

        static void Describe(Engine::Type<GraphicColorItem>& type);
    };

    /// Whether it opens the panel.
    bool showPanel = false;
    EnumState data;
    float fadeTime = 0.2f;
    std::vector<GraphicColorItem> graphicList;

    bool State() const { return mState; }
    void SimulateClick();
    /// Does not tell the panel.
    void ForceNewState(bool state);
    void UpdateGraphics();
    void CrossFadeColor(GraphicColorItem& item, Engine::Color target, float duration, bool ignoreTimeScale);

    static void Describe(Engine::Type<ShowHideViewerPanelItem>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;

    Engine::Ref<ShowHideViewerPanel> mPanel;
    bool mState = false;
};

} // namespace Morvana
