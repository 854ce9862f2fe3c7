/*
 * A request to show a page, by name, index, step or shared variable, ends up in ShowPage, which
 * looks the name up and passes the index to Select. Select fades the former page out and the new
 * one in, then writes the new name to the shared variable. The calls that need the pages run Init
 * first, so they also work before the component is enabled. The backgrounds have a state of their
 * own and fade only when that state changes.
 */
#include "morvana/ui/menus/MorvanaUiMenu.h"

#include "morvana/ui/Fades.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

// Gives the index of the first page with that name, or -1; null entries are skipped. ShowPage also
// uses it on the excluded list, so pages are excluded by name.
int IndexOfPage(const std::vector<Ref<CanvasGroup>>& pages, const std::string& name) {
    const auto found = std::ranges::find_if(
        pages, [&](const Ref<CanvasGroup>& page) { return page && page->GetObject().Name() == name; });
    return found == pages.end() ? -1 : int(found - pages.begin());
}

void Fade(const Ref<CanvasGroup>& group, bool shown, float seconds) {
    if (group)
        (shown ? FadeIn : FadeOutAndDeactivate)(*group, seconds);
}

} // namespace

void MorvanaUiMenu::ShowPage(std::string pageName) {
    Init();
    if (pageName.empty())
        return Hide();
    // Also ends the echo from Select: if writing the variable calls FollowVariable, the same name
    // comes back and stops here.
    if (pageName == CurrentPage())
        return;
    const int index = IndexOfPage(mPages, pageName);
    if (index < 0)
        return Log::Error("[MorvanaUiMenu] page not found : {}", pageName);
    // An excluded page found at index 0 or above gives false and fades the backgrounds out; -1
    // gives true.
    SetBackgroundState(IndexOfPage(excludeBackgroundList, pageName) < 0);
    Select(index);
}

void MorvanaUiMenu::Hide() {
    Init();
    SetBackgroundState(false);
    Select(-1);
}

void MorvanaUiMenu::ShowNext(bool loop) {
    Init();
    // With three pages and the last shown, 2 + 1 wraps to 0 when looping, else 3 is clamped to 2
    // and nothing changes. While hidden, -1 + 1 opens the first page.
    SetCurrentPageId(loop && mCurrent + 1 == std::ssize(mPages) ? 0 : mCurrent + 1);
}

void MorvanaUiMenu::ShowPrevious(bool loop) {
    Init();
    SetCurrentPageId(loop && mCurrent == 0 ? int(mPages.size()) - 1 : mCurrent - 1);
}

std::string MorvanaUiMenu::CurrentPage() const {
    return mCurrent >= 0 && mPages[mCurrent] ? mPages[mCurrent]->GetObject().Name() : "";
}

void MorvanaUiMenu::SetCurrentPageId(int id) {
    Init();
    // Without pages the upper bound would be -1 and no index valid. Clamping means that -1 shows
    // the first page; only Hide or an empty name hides the menu.
    if (!mPages.empty())
        ShowPage(mPages[Clamp(id, 0, int(mPages.size()) - 1)]->GetObject().Name());
}

void MorvanaUiMenu::SetBackgroundState(bool shown) {
    if (std::exchange(mBackgroundState, shown) == shown)
        return;
    Fade(backgroundCanvas, shown, pageTransitionTime);
    Fade(globalBackCanvas, shown, pageTransitionTime);
    onWidgetsVisibilityChange.Raise(shown);
}

void MorvanaUiMenu::OnEnabled() {
    Init();
    if (!currentPageSyncVariable)
        return;
    currentPageSyncVariable->onChanged.Add(this, &MorvanaUiMenu::FollowVariable);
    // Changes made while the component was disabled were not heard, so the present value is
    // applied here.
    FollowVariable();
}

void MorvanaUiMenu::OnDisabled() {
    if (currentPageSyncVariable)
        currentPageSyncVariable->onChanged.Remove(this, &MorvanaUiMenu::FollowVariable);
}

void MorvanaUiMenu::Init() {
    if (std::exchange(mIsInit, true))
        return;
    for (const Ref<CanvasGroup>& background : {backgroundCanvas, globalBackCanvas})
        if (background)
            HideAtOnce(*background);
    mPages = pageList;
    for (const Ref<CanvasGroup>& page : mPages)
        HideAtOnce(*page);
}

void MorvanaUiMenu::Select(int index) {
    // The index changes before the variable is written, so a listener that asks for CurrentPage
    // gets the new page. For -1 the name written is empty.
    if (const int former = std::exchange(mCurrent, index); former >= 0)
        Fade(mPages[former], false, pageTransitionTime);
    if (index >= 0)
        Fade(mPages[index], true, pageTransitionTime);
    if (currentPageSyncVariable)
        currentPageSyncVariable->Set(CurrentPage());
}

void MorvanaUiMenu::Describe(Type<MorvanaUiMenu>& type) {
    type.Setting("backgroundCanvas", &MorvanaUiMenu::backgroundCanvas)
        .Setting("globalBackCanvas", &MorvanaUiMenu::globalBackCanvas)
        .Setting("pageList", &MorvanaUiMenu::pageList)
        .Setting("excludeBackgroundList", &MorvanaUiMenu::excludeBackgroundList)
        .Setting("pageTransitionTime", &MorvanaUiMenu::pageTransitionTime)
        .Setting("onWidgetsVisibilityChange", &MorvanaUiMenu::onWidgetsVisibilityChange)
        .Setting("currentPageSyncVariable", &MorvanaUiMenu::currentPageSyncVariable)
        .Property("CurrentPageId", &MorvanaUiMenu::CurrentPageId, &MorvanaUiMenu::SetCurrentPageId)
        .Property("BackgroundState", &MorvanaUiMenu::BackgroundState, &MorvanaUiMenu::SetBackgroundState)
        .Operation("ShowPage", &MorvanaUiMenu::ShowPage)
        .Operation("Hide", &MorvanaUiMenu::Hide)
        .Operation("ToggleCurrentPage", &MorvanaUiMenu::ToggleCurrentPage)
        .Operation("ShowNext", &MorvanaUiMenu::ShowNext)
        .Operation("ShowPrevious", &MorvanaUiMenu::ShowPrevious)
        .Property("CurrentPage", &MorvanaUiMenu::CurrentPage, &MorvanaUiMenu::ShowPage);
}

} // namespace Morvana
