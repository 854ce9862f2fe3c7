#pragma once

#include "engine/ui/widgets/PageSnapView.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Brings the page that it is on to the middle of the page-snap view around it when it is clicked.
class ScrollSnapItemCenter : public Engine::Component, public Engine::ClickHandler {
public:
    void OnClick(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<ScrollSnapItemCenter>& type);

private:
    void OnCreated() override { m_ScrollSnap = GetObject().GetInParents<Engine::PageSnapView>(); }

    Engine::Ref<Engine::PageSnapView> m_ScrollSnap;
};

/// Keeps a page-snap view's page and a variable the same, whichever of them changes.
class ScrollSnapPageIntBinding : public Engine::Component {
public:
    Engine::Shared<IntVariable> pageData;

    static void Describe(Engine::Type<ScrollSnapPageIntBinding>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnPageDataChanged(AMorvanaData&);
    void OnPageChanged(int page);

    Engine::Ref<Engine::PageSnapView> m_ScrollSnap;
};

/// Turns one page of its page-snap view for a short quick swipe, which is too short for the view to turn one itself.
class ScrollSnapSwipe : public Engine::Component, public Engine::DragHandler {
public:
    float minSwipeDistanceInCm = 2;

    /// It hears the view's drags and takes none of its own.
    bool TakesDrag(const Engine::PointerEvent&) const override { return false; }
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

    /// The pages that a swipe of `travel` pixels along the view's direction turns: -1, 0 or 1.
    static int PagesTurned(float travel, Engine::Axis direction, float itemPixels, float minimumPixels);

    static void Describe(Engine::Type<ScrollSnapSwipe>& type);

private:
    void OnCreated() override;

    Engine::Ref<Engine::PageSnapView> m_ScrollSnap;
    Engine::Ref<Engine::UiRect> m_ScrollSnapRect;
    Engine::Vector2 pointerPos;
    float pointerPosTime = 0;
    /// The page that the drag began on: the swipe turns from it, wherever the view's own snapping has gone.
    int pageAtStart = 0;
};

} // namespace Morvana
