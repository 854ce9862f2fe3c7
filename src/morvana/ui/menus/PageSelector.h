/*
 * The setters find the page by name or position, or take it directly, and pass it to SwitchTo.
 * Those ending in Now never animate; the others follow animateTransition.
 */
#pragma once

#include "engine/ui/canvas/CanvasGroup.h"

namespace Morvana {

/// Shows one of its object's children at a time, switching behind a cover that fades in and out if it has one.
class PageSelector : public Engine::Component {
public:
    // Read at the first enabling only. If false, the cover starts shown.
    bool hideCanvasOnStart = true;
    // Has no effect without a cover, since SwitchTo then switches at once.
    bool animateTransition = true;
    /// The cover.
    Engine::Ref<Engine::CanvasGroup> m_Canvas;
    // Seconds for each of the two fades, so a covered change at 0.2 takes at least 0.4 plus the
    // covered frames.
    float fadeTime = 0.2f;

    void SetPageByName(const std::string& pageName) { SwitchTo(PageNamed(pageName), animateTransition); }
    void SetPageByPosition(int pagePosition) { SwitchTo(PageAt(pagePosition), animateTransition); }
    void SetPage(Engine::Object& page) { SwitchTo(&page, animateTransition); }
    void SetPageByNameNow(const std::string& pageName) { SwitchTo(PageNamed(pageName), false); }
    void SetPageByPositionNow(int pagePosition) { SwitchTo(PageAt(pagePosition), false); }
    void SetPageNow(Engine::Object& page) { SwitchTo(&page, false); }
    void SetCurrentPageNow();

    void FadeCanvasIn();
    void FadeCanvasOut();
    void ShowCanvas();
    void HideCanvas();

    static void Describe(Engine::Type<PageSelector>& type);

private:
    void OnEnabled() override;

    Engine::Object* PageNamed(const std::string& name) const;
    Engine::Object* PageAt(int position) const;
    void Warn(std::string_view problem) const;
    void SwitchTo(Engine::Object* page, bool animate);
    void OnCovered();
    void ActivateCurrentPage();

    // Null until a page is first chosen.
    Engine::Ref<Engine::Object> mCurrentPage;
    // The wait between covering and uncovering, stopped when a new change begins.
    Engine::RoutineHandle mUncovering;
    bool mIsInit = false;
};

} // namespace Morvana
