/*
 * Components that work around a scroll view and its scrollbars: they fade the bars in and out,
 * move the content's pivot as it starts or stops overflowing, show end markers, set the scroll
 * position, and scroll by hover zones in virtual reality. The two that watch for overflow build a
 * record per bar in Init and poll its size in OnFrame, acting when IsScrollbarNeeded changes its
 * answer. In the auto-hiding one, that poll and the pointer events both lead to SetVisible and the
 * record's countdown, and OnFadeFinish switches the object off once a fade-out is over.
 */
#include "morvana/ui/scroll/ScrollViewAids.h"

#include "engine/ui/graphics/Graphic.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kShowSeconds = 2;

template <class Record>
void MakeRecord(const Ref<Scrollbar>& bar, std::optional<Record>& record) {
    // A missing bar leaves the record empty, which is how later code knows that the axis has none.
    if (bar)
        record.emplace(bar);
}

/// Takes the view and a record per scrollbar; false, with a warning, when the view has none.
template <class Records>
bool TakeScrollbars(Component& component, Ref<ScrollView>& view, Records& vertical, Records& horizontal,
                    std::string_view name) {
    view = component.Get<ScrollView>();
    if (view) {
        MakeRecord(view->verticalScrollbar, vertical);
        MakeRecord(view->horizontalScrollbar, horizontal);
    }
    if (vertical || horizontal)
        return true;
    Log::Warning("Must have a horizontal or vertical scrollbar attached to the Scroll Rect for {} to work", name);
    // isInit stays false after this, so a later OnEnabled searches again.
    component.SetEnabled(false);
    return false;
}

} // namespace

bool IsScrollbarNeeded(bool wasNeeded, float size, float threshold) {
    // At exactly the threshold the answer stays what it was: with 0.99, a bar of size 0.99 remains
    // needed if it was and unneeded if it was not, so resting there does not toggle it.
    return wasNeeded ? size <= threshold : size < threshold;
}

Object& AutoHideUIScrollbar::ScrollbarClass::Shown() const {
    return canvas ? canvas->GetObject() : bar->GetObject();
}

void AutoHideUIScrollbar::ScrollbarClass::SetVisible(bool visible) {
    // A repeated call ends here, so touches in quick succession do not start the fade again.
    if (std::exchange(mVisible, visible) == visible)
        return;
    currentTime = 0;
    if (!visible)
        m_ActiveTimer = false;
    if (!canvas) {
        bar->GetObject().SetActive(visible);
        return;
    }
    // The object has to be active for a fade in either direction; after a fade-out, OnFadeFinish
    // switches it off.
    Shown().SetActive(true);
    UiAlphaFade::FadeAlpha(canvas->GetObject(), canvas->alpha, visible ? 1.f : 0.f, kFadeSeconds,
                           [owner = owner, record = this] {
                               // The callback holds a raw pointer to a record stored inside the
                               // component, so the owner is checked before the record is touched.
                               if (owner)
                                   record->OnFadeFinish();
                           });
}

void AutoHideUIScrollbar::ScrollbarClass::OnFadeFinish() {
    // Fade-ins end here too, and a bar may have been shown again since its fade-out began; only
    // one still meant to be hidden is switched off.
    if (mVisible)
        return;
    m_ActiveTimer = false;
    Shown().SetActive(false);
}

void AutoHideUIScrollbar::ScrollbarClass::Hide() {
    // Zero alpha and a cleared mVisible make the next SetVisible(true) a full fade-in instead of
    // an early return.
    if (canvas)
        canvas->alpha = 0;
    mVisible = false;
    m_ActiveTimer = false;
    currentTime = 0;
    Shown().SetActive(false);
}

void AutoHideUIScrollbar::ScrollbarClass::ActiveTimer() {
    currentTime = 0;
    // Without allowTimer the countdown does not start, so time alone does not hide the bar.
    m_ActiveTimer = allowTimer;
}

void AutoHideUIScrollbar::ScrollbarClass::DisableTimer() {
    SetVisible(false);
    m_ActiveTimer = false;
}

void AutoHideUIScrollbar::ScrollbarClass::UpdateTimer(float deltaTime) {
    if (!active || !m_ActiveTimer || !allowTimer)
        return;
    currentTime += deltaTime;
    // The limit must be passed, not met: with frames of 0.5 seconds the fourth reaches 2.0 and the
    // fifth starts hiding the bar.
    if (currentTime > kShowSeconds)
        DisableTimer();
}

bool AutoHideUIScrollbar::Init() {
    if (isInit)
        return true;
    if (!TakeScrollbars(*this, scrollRect, scrollbarVertical, scrollbarHorizontal, "AutoHideUIScrollbar"))
        return false;
    // onlyShowOnDrag is copied into the records here, so it has to be set before the first
    // enabling.
    for (std::optional<ScrollbarClass>* record : {&scrollbarVertical, &scrollbarHorizontal})
        if (*record) {
            (*record)->allowTimer = onlyShowOnDrag;
            (*record)->canvas = (*record)->bar->Get<CanvasGroup>();
            (*record)->owner = this;
            // A bar that the scene keeps hidden until it is needed starts hidden, so that showing it shows it.
            (*record)->mVisible = (*record)->Shown().IsActive();
            if (!(*record)->mVisible && (*record)->canvas)
                (*record)->canvas->alpha = 0;
        }
    scrollRect->HandScrollbarsTo(*this);
    isInit = true;
    return true;
}

void AutoHideUIScrollbar::OnEnabled() {
    if (!Init())
        return;
    scrollRect->RefreshScrollbars();
    OnFrame();
    // OnFrame may have just begun to fade out a bar that is not needed; on enabling it goes at
    // once instead.
    for (std::optional<ScrollbarClass>* record : {&scrollbarVertical, &scrollbarHorizontal})
        if (*record && !(*record)->active)
            (*record)->Hide();
}

void AutoHideUIScrollbar::Follow(std::optional<ScrollbarClass>& record, bool& scrolls) {
    if (!record || !record->bar)
        return;
    const bool needed = IsScrollbarNeeded(record->active, record->bar->Size(), disableRange);
    // Only a change of need shows or hides the bar here; while the need lasts, touches and the
    // countdown do. The new state is stored before UpdateTimer, which ignores a bar that is not
    // needed.
    if (needed != record->active) {
        record->SetVisible(needed);
        if (needed)
            record->ActiveTimer();
        record->active = needed;
    }
    // The view's scrolling on this axis goes off and on with the need; without the setting its
    // flag is left alone.
    if (alsoDisableScrolling)
        scrolls = record->active;
    record->UpdateTimer(Time::Delta());
}

void AutoHideUIScrollbar::OnFrame() {
    if (!scrollRect)
        return;
    Follow(scrollbarVertical, scrollRect->vertical);
    Follow(scrollbarHorizontal, scrollRect->horizontal);
}

// A drag holds the bars in view: the countdown that the press started stops until the drag ends.
void AutoHideUIScrollbar::Touched(bool timed) {
    if (pointerDrag && timed)
        return;
    for (std::optional<ScrollbarClass>* record : {&scrollbarVertical, &scrollbarHorizontal}) {
        // Bars that are not needed stay hidden. For the others the countdown restarts from zero,
        // and an untimed touch then stops it by masking the flag.
        if (!*record || !(*record)->active)
            continue;
        (*record)->SetVisible(true);
        (*record)->ActiveTimer();
        (*record)->m_ActiveTimer &= timed;
    }
}

void AutoHideUIScrollbar::OnBeginDrag(PointerEvent&) {
    pointerDrag = true;
    Touched(false);
}

void AutoHideUIScrollbar::OnEndDrag(PointerEvent&) {
    // Cleared first, because Touched(true) returns early during a drag and the countdown would
    // then not start.
    pointerDrag = false;
    Touched(true);
}

void AutoHideUIScrollbar::Describe(Type<AutoHideUIScrollbar>& type) {
    type.Requires<ScrollView>()
        .Setting("alsoDisableScrolling", &AutoHideUIScrollbar::alsoDisableScrolling)
        .Setting("onlyShowOnDrag", &AutoHideUIScrollbar::onlyShowOnDrag);
}

bool AutoAlignScrollContentPivot::Init() {
    if (!isInit)
        isInit =
            TakeScrollbars(*this, scrollRect, scrollbarVertical, scrollbarHorizontal, "AutoAlignScrollContentPivot");
    return isInit;
}

void AutoAlignScrollContentPivot::OnEnabled() {
    Init();
}

void AutoAlignScrollContentPivot::OnFrame() {
    if (!scrollRect || !scrollRect->content)
        return;
    UiRect& content = *scrollRect->content;
    if (autoAlignVertical && scrollbarVertical && scrollbarVertical->bar) {
        ScrollbarClass& record = *scrollbarVertical;
        const bool needed = IsScrollbarNeeded(record.active, record.bar->Size(), disableRange);
        // Pivot and position are written only when the need changes, which leaves the user's
        // scrolling alone in between. The record starts as needed, so nothing is written until the
        // content first fits.
        if (std::exchange(record.active, needed) != needed) {
            content.SetPivot({content.Pivot().x, needed ? verticalContentFillPivot : verticalContentFitPivot});
            scrollRect->SetNormalizedPosition(Axis::Vertical, needed ? 1.f : 0.5f);
        }
    }
    if (autoAlignHorizontal && scrollbarHorizontal && scrollbarHorizontal->bar) {
        ScrollbarClass& record = *scrollbarHorizontal;
        const bool needed = IsScrollbarNeeded(record.active, record.bar->Size(), disableRange);
        if (std::exchange(record.active, needed) != needed) {
            content.SetPivot({needed ? horizontalContentFillPivot : horizontalContentFitPivot, content.Pivot().y});
            scrollRect->SetNormalizedPosition(Axis::Horizontal, needed ? 0.f : 1.f);
        }
    }
}

void AutoAlignScrollContentPivot::Describe(Type<AutoAlignScrollContentPivot>& type) {
    type.Requires<ScrollView>()
        .Setting("autoAlignVertical", &AutoAlignScrollContentPivot::autoAlignVertical)
        .Setting("verticalContentFitPivot", &AutoAlignScrollContentPivot::verticalContentFitPivot)
        .Setting("verticalContentFillPivot", &AutoAlignScrollContentPivot::verticalContentFillPivot)
        .Setting("autoAlignHorizontal", &AutoAlignScrollContentPivot::autoAlignHorizontal)
        .Setting("horizontalContentFitPivot", &AutoAlignScrollContentPivot::horizontalContentFitPivot)
        .Setting("horizontalContentFillPivot", &AutoAlignScrollContentPivot::horizontalContentFillPivot);
}

void ScrollRectLimits::OnCreated() {
    scrollRect = Get<ScrollView>();
    if (scrollRect)
        scrollRect->onValueChanged.Add(this, &ScrollRectLimits::UpdateHelpers);
}

void ScrollRectLimits::OnEnabled() {
    if (scrollRect)
        scrollRect->SetNormalizedPosition(Axis::Horizontal, startScrollValue);
    // Called directly as well, so the markers are set even if the view reports no change of value.
    // With a start of 0 the left one is hidden.
    UpdateHelpers({startScrollValue, 0.5f});
}

void ScrollRectLimits::OnDisabled() {
    for (const Ref<Object>& limit : {limitLeft, limitRight})
        if (limit)
            limit->SetActive(false);
}

void ScrollRectLimits::OnFrame() {
    if (const bool wider = IsContentWider(); wider != showHelpers) {
        showHelpers = wider;
        UpdateHelpers(scrollRect->NormalizedPosition());
    }
}

void ScrollRectLimits::UpdateHelpers(Vector2 position) {
    // There is a margin of 0.05 at either end: at 0.03 only the right marker shows, at 0.5 both
    // do, provided showHelpers is set.
    if (limitLeft)
        limitLeft->SetActive(showHelpers && position.x > 0.05f);
    if (limitRight)
        limitRight->SetActive(showHelpers && position.x < 0.95f);
}

void ScrollRectLimits::Describe(Type<ScrollRectLimits>& type) {
    type.Setting("limitLeft", &ScrollRectLimits::limitLeft)
        .Setting("limitRight", &ScrollRectLimits::limitRight)
        .Setting("startScrollValue", &ScrollRectLimits::startScrollValue);
}

ScrollView& ForceScrollrectPosition::View() const {
    // Looked up on first use and kept, hence the mutable field; the dereference relies on the
    // ScrollView that Describe requires.
    if (!scrollRect)
        scrollRect = Get<ScrollView>();
    return *scrollRect;
}

// The view lays out what is due, its content included, before it moves.
void ForceScrollrectPosition::SetHorizontalNormalizedPosition(float position) {
    View().SetNormalizedPosition(Axis::Horizontal, position);
}

void ForceScrollrectPosition::SetVerticalNormalizedPosition(float position) {
    View().SetNormalizedPosition(Axis::Vertical, position);
}

void ForceScrollrectPosition::Describe(Type<ForceScrollrectPosition>& type) {
    type.Requires<ScrollView>()
        .Property("horizontalNormalizedPosition", &ForceScrollrectPosition::HorizontalNormalizedPosition,
                  &ForceScrollrectPosition::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ForceScrollrectPosition::VerticalNormalizedPosition,
                  &ForceScrollrectPosition::SetVerticalNormalizedPosition);
}

void VRScrollbar::SetHoverZones(bool active) const {
    for (const Ref<Object>& zone : {hoverUp, hoverDown})
        if (zone)
            zone->SetActive(active);
}

void VRScrollbar::OnCreated() {
    if (!scrollbar)
        return;
    scrollbar->SetValue(1);
    const bool vr = IsVr();
    scrollbar->SetInteractable(!vr);
    SetHoverZones(vr);
    // In virtual reality the bar's graphics let pointers through; inactive ones are included
    // because they may be shown later.
    for (Graphic* graphic : scrollbar->GetObject().GetAllInChildren<Graphic>(Search::IncludeInactive))
        graphic->raycastTarget = !vr;
}

void VRScrollbar::OnFrame() {
    if (!scrollbar)
        return;
    const bool vr = IsVr();
    // The step shrinks with the bar's size, so longer content moves by a smaller share: factor 1,
    // size 0.5, speedFactor 1 and a frame of 0.02 seconds add 0.01.
    if (vr)
        scrollbar->SetValue(scrollbar->Value() + factor * Time::Delta() * scrollbar->Size() * speedFactor);
    // Above 0.98 there is next to nothing left to scroll, so the zones go off.
    SetHoverZones(scrollbar->Size() <= 0.98f && applicationVrState && vr);
}

void VRScrollbar::Describe(Type<VRScrollbar>& type) {
    type.Setting("scrollbar", &VRScrollbar::scrollbar)
        .Setting("hoverUp", &VRScrollbar::hoverUp)
        .Setting("hoverDown", &VRScrollbar::hoverDown)
        .Setting("applicationVrState", &VRScrollbar::applicationVrState)
        .Setting("speedFactor", &VRScrollbar::speedFactor)
        .Operation("UpdateFactor", &VRScrollbar::UpdateFactor);
}

} // namespace Morvana
