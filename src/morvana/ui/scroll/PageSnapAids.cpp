/*
 * Three helpers drive a PageSnapView from outside: a click on a page, a variable, and a short
 * swipe each end in a request for a page. The variable binding also listens to the view and writes
 * its page back. The swipe helper needs its begin event before its end event, since it compares
 * the pointer and page of the two.
 */
#include "morvana/ui/scroll/PageSnapAids.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace Morvana {

void ScrollSnapItemCenter::OnClick(PointerEvent&) {
    // The page number is the object's place among its siblings, so this belongs on the page object
    // itself, and siblings that are not pages would shift the count.
    if (IsActiveAndEnabled() && m_ScrollSnap)
        m_ScrollSnap->ChangePage(GetObject().SiblingIndex());
}

void ScrollSnapItemCenter::Describe(Type<ScrollSnapItemCenter>&) {}

void ScrollSnapPageIntBinding::OnEnabled() {
    m_ScrollSnap = Get<PageSnapView>();
    if (!m_ScrollSnap || !pageData)
        return;
    // The variable wins at the start: the view goes to its page before the handlers are added, so
    // this move is not written back.
    m_ScrollSnap->GoToPage(pageData->Value());
    pageData->onChanged.Add(this, &ScrollSnapPageIntBinding::OnPageDataChanged);
    m_ScrollSnap->onPageChanged.Add(this, &ScrollSnapPageIntBinding::OnPageChanged);
}

void ScrollSnapPageIntBinding::OnDisabled() {
    StopRoutines();
    if (pageData)
        pageData->onChanged.Remove(this, &ScrollSnapPageIntBinding::OnPageDataChanged);
    if (m_ScrollSnap)
        m_ScrollSnap->onPageChanged.Remove(this, &ScrollSnapPageIntBinding::OnPageChanged);
}

void ScrollSnapPageIntBinding::OnPageDataChanged(AMorvanaData&) {
    // This comparison ends the round trip. Setting the variable to 3 moves the view, the view
    // reports 3, and once it stands on page 3 nothing more is requested.
    if (pageData->Value() != m_ScrollSnap->CurrentPage())
        m_ScrollSnap->ChangePage(pageData->Value());
}

void ScrollSnapPageIntBinding::OnPageChanged(int page) {
    pageData->Set(page);
}

void ScrollSnapPageIntBinding::Describe(Type<ScrollSnapPageIntBinding>& type) {
    type.Requires<PageSnapView>().Setting("pageData", &ScrollSnapPageIntBinding::pageData);
}

void ScrollSnapSwipe::OnCreated() {
    m_ScrollSnap = Get<PageSnapView>();
    m_ScrollSnapRect = Get<UiRect>();
}

void ScrollSnapSwipe::OnBeginDrag(PointerEvent& event) {
    pointerPos = event.position;
    pointerPosTime = float(Time::UnscaledNow());
    if (m_ScrollSnap)
        pageAtStart = m_ScrollSnap->CurrentPage();
}

// With items of 400 pixels and a minimum of 80, a travel of 120 gives 1 vertically and -1
// horizontally, while 80 is too short and 200 is left to the view. If the minimum reaches half an
// item, no travel turns a page.
int ScrollSnapSwipe::PagesTurned(float travel, Axis direction, float itemPixels, float minimumPixels) {
    if (std::abs(travel) >= itemPixels / 2 || std::abs(travel) <= minimumPixels)
        return 0;
    const bool forward = direction == Axis::Vertical ? travel >= 0 : travel < 0;
    return forward ? 1 : -1;
}

void ScrollSnapSwipe::OnEndDrag(PointerEvent& event) {
    if (!m_ScrollSnap || !m_ScrollSnapRect)
        return;
    const Axis direction = m_ScrollSnap->Direction();
    const int axis = IndexOf(direction);
    // The item's size is measured on the screen, so that it compares with the pointer's pixels at any scale.
    const Rect rect = m_ScrollSnapRect->LocalRect();
    // The difference of two opposite corners can be negative, hence the abs. A view 900 pixels
    // long that shows 3 items gives 300 per item, so swipes below 150 count.
    const float screenSize = std::abs(m_ScrollSnapRect->LocalToScreen(rect.Max(), event.pressCamera.Get())[axis] -
                                      m_ScrollSnapRect->LocalToScreen(rect.Min(), event.pressCamera.Get())[axis]);
    const int turned =
        PagesTurned((event.position - pointerPos)[axis], direction, screenSize / float(m_ScrollSnap->ItemsVisible()),
                    Device::Current().PixelsOfCentimetres(minSwipeDistanceInCm));
    if (turned != 0)
        m_ScrollSnap->ChangePage(pageAtStart + turned);
}

void ScrollSnapSwipe::Describe(Type<ScrollSnapSwipe>& type) {
    type.Requires<PageSnapView>().Setting("minSwipeDistanceInCm", &ScrollSnapSwipe::minSwipeDistanceInCm);
}

} // namespace Morvana
