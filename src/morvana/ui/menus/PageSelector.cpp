/*
 * A change of page goes through SwitchTo, which remembers the page and either activates it at once
 * or fades the cover in first. Once covered, OnCovered activates the page and leaves the cover up
 * for a few frames before it fades out. A failed lookup logs a warning and yields null, which
 * SwitchTo ignores, so the present page stays.
 */
#include "morvana/ui/menus/PageSelector.h"

#include "morvana/toolbox/Helpers.h"
#include "morvana/ui/Fades.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Gives the new page time to lay itself out unseen.
constexpr int kCoveredFrames = 3;

} // namespace

// Skips the animation for the page remembered last. If none was ever chosen, this deactivates all
// the children.
void PageSelector::SetCurrentPageNow() {
    mUncovering.Stop();
    ActivateCurrentPage();
    HideCanvas();
}

void PageSelector::FadeCanvasIn() {
    if (m_Canvas)
        FadeIn(*m_Canvas, fadeTime);
}

void PageSelector::FadeCanvasOut() {
    if (m_Canvas)
        FadeOutAndDeactivate(*m_Canvas, fadeTime);
}

void PageSelector::ShowCanvas() {
    if (m_Canvas)
        ShowAtOnce(*m_Canvas);
}

void PageSelector::HideCanvas() {
    if (m_Canvas)
        HideAtOnce(*m_Canvas);
}

void PageSelector::OnEnabled() {
    // Only the first enabling sets the cover; later ones leave it as it is.
    if (std::exchange(mIsInit, true))
        return;
    if (hideCanvasOnStart)
        HideCanvas();
    else
        ShowCanvas();
}

Object* PageSelector::PageNamed(const std::string& name) const {
    Object* page = GetObject().Find(name);
    if (!page)
        Warn("page not found : " + name);
    return page;
}

Object* PageSelector::PageAt(int position) const {
    // With three children, positions 0 to 2 are valid; -1 and 3 give a warning and null.
    if (position >= 0 && position < GetObject().ChildCount())
        return &GetObject().Child(position);
    Warn(fmt::format("page out of range : {}", position));
    return nullptr;
}

void PageSelector::Warn(std::string_view problem) const {
    Log::Warning("[PageSelector] : {} {}", GetObject().Name(), problem);
}

void PageSelector::SwitchTo(Object* page, bool animate) {
    if (!page)
        return;
    if (!page->IsWithin(GetObject()))
        return Warn("page is not a child : " + page->Name());
    // Stored before the fade, so if another request comes while the cover closes, OnCovered
    // activates the latest page.
    mCurrentPage = page;
    if (!animate || !m_Canvas)
        return SetCurrentPageNow();
    // An earlier wait still running would lift the cover in the middle of this change.
    mUncovering.Stop();
    // The selector may be destroyed during the fade. The callback then hides the cover itself,
    // through its own reference, or it would stay over the screen.
    UiAlphaFade::FadeCanvas(*m_Canvas, 1, fadeTime, [self = Ref(this), cover = m_Canvas] {
        if (self)
            self->OnCovered();
        else if (cover)
            HideAtOnce(*cover);
    });
}

void PageSelector::OnCovered() {
    ActivateCurrentPage();
    // The cover waits, not the selector: it must lift even if the selector is deactivated meanwhile.
    mUncovering = m_Canvas->Start(Helpers::InvokeWaitEndFrame(
        [cover = m_Canvas, seconds = fadeTime] { FadeOutAndDeactivate(*cover, seconds); }, kCoveredFrames));
}

void PageSelector::ActivateCurrentPage() {
    // Goes through all the children, so a page that was activated elsewhere is switched off too.
    for (Object* child : GetObject().Children())
        child->SetActive(mCurrentPage == child);
}

void PageSelector::Describe(Type<PageSelector>& type) {
    type.Setting("hideCanvasOnStart", &PageSelector::hideCanvasOnStart)
        .Setting("animateTransition", &PageSelector::animateTransition)
        .Setting("m_Canvas", &PageSelector::m_Canvas)
        .Setting("fadeTime", &PageSelector::fadeTime)
        .Operation("SetPageByName", &PageSelector::SetPageByName)
        .Operation("SetPageByPosition", &PageSelector::SetPageByPosition)
        .Operation("SetPage", &PageSelector::SetPage)
        .Operation("SetPageByNameNow", &PageSelector::SetPageByNameNow)
        .Operation("SetPageByPositionNow", &PageSelector::SetPageByPositionNow)
        .Operation("SetPageNow", &PageSelector::SetPageNow)
        .Operation("SetCurrentPageNow", &PageSelector::SetCurrentPageNow)
        .Operation("FadeCanvasIn", &PageSelector::FadeCanvasIn)
        .Operation("FadeCanvasOut", &PageSelector::FadeCanvasOut)
        .Operation("ShowCanvas", &PageSelector::ShowCanvas)
        .Operation("HideCanvas", &PageSelector::HideCanvas);
}

} // namespace Morvana
