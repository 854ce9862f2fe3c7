#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Selectable.h"

namespace Morvana {

/// A button that opens a list of actions, which closes on a choice, on another click, or when the focus leaves.
class uiPopupMenu : public Engine::Selectable, public Engine::ClickHandler {
public:
    struct uiPopupMenuitemInfo {
        std::string btnText;
        Engine::Shared<Engine::Sprite> btnSprite;
        Engine::Color SpriteColor = Engine::Colors::kWhite;
        Engine::WiredEvent<> action;

        static void Describe(Engine::Type<uiPopupMenuitemInfo>& type);
    };

    Engine::Prototype<> itemBlueprint;
    Engine::Ref<Engine::CanvasGroup> itemsCanvasParent;
    float fadeTime = 0.1f;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Vector2 resetScrollVector;
    std::vector<uiPopupMenuitemInfo> infos;
    /// Raised on opening, and when closing has ended.
    Engine::WiredEvent<bool> onChange;

    bool Open() const { return mOpened; }
    void SetOpen(bool open);
    void ShowPopup();
    void HidePopup();
    void HidePopupFinish();

    void OnClick(Engine::PointerEvent&) override { SetOpen(!mOpened); }
    void OnFocused() override;
    void OnFocusLost() override;

    static void Describe(Engine::Type<uiPopupMenu>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool BuildItems();

    std::vector<Engine::Ref<Engine::Object>> mItems;
    Engine::RoutineHandle mDelayedClose;
    bool mOpened = false;
    bool mIsInit = false;
};

/// One entry of a popup menu. When its label is localised, the entry's text is a term.
class uiPopupMenuItem : public Engine::Selectable, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Label> text;

    void Init(uiPopupMenu& menu, uiPopupMenu::uiPopupMenuitemInfo info);
    void Refresh();

    void OnClick(Engine::PointerEvent&) override;
    /// Hands the focus back to the menu, which would otherwise close under a press that lasts.
    void OnPointerDown(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<uiPopupMenuItem>& type);

private:
    Engine::Ref<uiPopupMenu> mMenu;
    uiPopupMenu::uiPopupMenuitemInfo mInfo;
};

} // namespace Morvana
