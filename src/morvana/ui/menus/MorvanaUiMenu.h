#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Fades one of several pages in at a time, over shared backgrounds. A page's name is that of its object.
class MorvanaUiMenu : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> backgroundCanvas;
    Engine::Ref<Engine::CanvasGroup> globalBackCanvas;
    /// Read once, at the first use.
    std::vector<Engine::Ref<Engine::CanvasGroup>> pageList;
    /// Pages that are shown without the backgrounds.
    std::vector<Engine::Ref<Engine::CanvasGroup>> excludeBackgroundList;
    float pageTransitionTime = 0.25f;
    Engine::WiredEvent<bool> onWidgetsVisibilityChange;
    /// Holds the name of the page that is shown; writing it shows a page.
    Engine::Shared<StringVariable> currentPageSyncVariable;

    /// The empty name hides the menu.
    void ShowPage(std::string pageName);
    void Hide();
    void ToggleCurrentPage(const std::string& page) { ShowPage(page == CurrentPage() ? "" : page); }
    void ShowNext(bool loop);
    void ShowPrevious(bool loop);

    std::string CurrentPage() const;
    /// -1 while none is shown. Writing clamps.
    int CurrentPageId() const { return mCurrent; }
    void SetCurrentPageId(int id);
    bool BackgroundState() const { return mBackgroundState; }
    void SetBackgroundState(bool shown);

    static void Describe(Engine::Type<MorvanaUiMenu>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Init();
    void Select(int index);
    void FollowVariable() { ShowPage(currentPageSyncVariable->Text()); }

    std::vector<Engine::Ref<Engine::CanvasGroup>> mPages;
    int mCurrent = -1;
    bool mBackgroundState = false;
    bool mIsInit = false;
};

} // namespace Morvana
