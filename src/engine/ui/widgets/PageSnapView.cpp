/*
 * Keeps one page number as the truth and derives the content's position from it: PositionOf turns
 * a page into an anchored position, and PageAtPosition turns it back. A released drag, the wheel
 * and ChangePage pick a page and start a glide, while GoToPage jumps. OnLateFrame rearranges the
 * pages if their layout changed, advances the glide, then culls and fades by the resulting
 * position, and leaves ScrollView to announce it last. ScrollView's edges are switched off, so the
 * limits at the first and last page are kept here.
 */
#include "engine/ui/widgets/PageSnapView.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Engine {

namespace {

/// How far ahead a flick is followed to choose the page that it ends on.
constexpr float kFlickSeconds = 0.12f;
/// Nearer than this to its page, in units of the canvas, a glide has ended.
constexpr float kRestingDistance = 0.05f;

} // namespace

// The resting distance to spare, so that a page at rest beside the middle one is whole whatever the rounding.
float PageEdgeOpacity(float inside, float pageSize) {
    // With pages of 400 the quarter is 100: a middle 200 inside is clamped to 1, 150 inside gives
    // about 0.5, and 100 inside almost 0. A page without size counts as opaque, which also avoids
    // dividing by zero.
    const float quarter = pageSize / 4;
    return quarter > 0 ? std::clamp((inside - quarter + kRestingDistance) / quarter, 0.f, 1.f) : 1.f;
}

int PageSnapView::PageCount() const {
    return content ? content->GetObject().ChildCount() : 0;
}

float PageSnapView::PageSize() const {
    return Viewport().Size(Direction()) / float(ItemsVisible());
}

float PageSnapView::Way() const {
    return (horizontal ? -1.f : 1.f) * (reversed ? -1.f : 1.f);
}

// The content's middle sits in the viewport's middle when the pages' middle one is shown.
float PageSnapView::PositionOf(float page) const {
    // Five pages 300 wide, side by side from the left, put page 0 at 600, page 2 at 0 and page 4
    // at -600.
    return Way() * (page + 0.5f - float(PageCount()) / 2) * PageSize();
}

// The inverse of PositionOf, with fractions between pages: for the same five pages, 450 gives 0.5,
// halfway from page 0 to page 1.
float PageSnapView::PageAtPosition(float position) const {
    const float size = PageSize();
    return size > 0 ? position / (Way() * size) + float(PageCount()) / 2 - 0.5f : 0;
}

void PageSnapView::SetPage(int page) {
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // requires. An empty view thus has page 0.
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    // The page is stored before the event goes out, so a listener that asks for CurrentPage gets
    // the new one.
    if (std::exchange(mPage, page) != page)
        onPageChanged.Raise(page);
}

void PageSnapView::ChangePage(int page) {
    SetPage(page);
    // A view that is disabled or under the finger jumps instead of gliding.
    mGliding = IsActiveAndEnabled() && !IsDragged();
    mGlideSpeed = 0;
    if (!mGliding)
        GoToPage(mPage);
}

void PageSnapView::GoToPage(int page) {
    SetPage(page);
    mGliding = false;
    StopMovement();
    if (!content)
        return;
    // Arranging comes first, since it sets the anchors and pivot from which the anchored position
    // counts.
    ArrangeIfDue();
    Vector2 position = content->AnchoredPosition();
    position[IndexOf(Direction())] = PositionOf(float(mPage));
    content->SetAnchoredPosition(position);
}

void PageSnapView::OnBeginDrag(PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    if (IsDragged())
        mGliding = false;
}

void PageSnapView::OnDrag(PointerEvent& event) {
    // The base class places the content at its full distance from where the drag began, so the
    // easing below starts from the finger's real pull and not from an eased one.
    ScrollView::OnDrag(event);
    if (!content || PageCount() == 0)
        return;
    const int axis = IndexOf(Direction());
    const float first = PositionOf(0);
    const float last = PositionOf(float(PageCount() - 1));
    // The first page has the larger position when Way is negative, so the two are sorted for the
    // clamp.
    const float low = std::min(first, last);
    const float high = std::max(first, last);
    Vector2 position = content->AnchoredPosition();
    const float wanted = position[axis];
    const float edge = std::clamp(wanted, low, high);
    // The pull past the edge, eased so that it never quite reaches half a page.
    const float room = PageSize() / 2;
    // The sign of the pull is kept. With pages of 400 the room is 200: a pull of 200 moves the
    // content 100 past the edge, and one of 600 moves it 150.
    const float pull = wanted - edge;
    position[axis] = edge + (room > 0 ? room * pull / (std::abs(pull) + room) : 0);
    content->SetAnchoredPosition(position);
}

void PageSnapView::OnEndDrag(PointerEvent& event) {
    // Read before the base class clears the drag. If another pointer was lifted the drag goes on,
    // and no page is chosen.
    const bool wasDragged = IsDragged();
    const Vector2 velocity = Velocity();
    ScrollView::OnEndDrag(event);
    if (!wasDragged || IsDragged() || !content)
        return;
    // The flick's speed now serves only to choose the page; left in place, it would make the base
    // class coast against the glide.
    StopMovement();
    const int axis = IndexOf(Direction());
    // From page 2 of five pages 300 wide, at position 0, a speed of -1500 lands at -180, which is
    // page 2.6 and rounds to 3.
    const float landing = content->AnchoredPosition()[axis] + velocity[axis] * kFlickSeconds;
    ChangePage(int(std::lround(PageAtPosition(landing))));
}

void PageSnapView::OnScroll(PointerEvent& event) {
    const float notches = horizontal ? event.scroll.x - event.scroll.y : event.scroll.y;
    if (notches != 0)
        ChangePage(mPage + (notches < 0 ? 1 : -1) * (reversed ? -1 : 1));
}

void PageSnapView::OnEnabled() {
    // Without edges the base class never pulls the content back, which would work against the
    // glide.
    edges = ScrollEdges::Unrestricted;
    vertical = !horizontal;
    ScrollView::OnEnabled();
    // The default count of -1 matches no real one, so GoToPage arranges the pages anew.
    mArranged = {};
    GoToPage(mPage);
}

// Laid out only when something that places them changed: a long list costs nothing per frame at rest.
void PageSnapView::ArrangeIfDue() {
    const Arrangement now{PageCount(), PageSize(), Viewport().Size(), horizontal, reversed};
    if (now == mArranged)
        return;
    mArranged = now;
    mRecull = true;
    const bool across = horizontal;
    UiRect& box = *content;
    // Along the direction the anchors meet in the middle and the size delta is the length; across
    // it they are stretched, so a delta of zero fills the parent.
    box.SetAnchors({across ? 0.5f : 0.f, across ? 0.f : 0.5f}, {across ? 0.5f : 1.f, across ? 1.f : 0.5f});
    box.SetPivot({0.5f, 0.5f});
    const float length = now.pageSize * float(now.count);
    box.SetSizeDelta(across ? Vector2(length, 0) : Vector2(0, length));
    for (int page = 0; page < now.count; ++page) {
        UiRect* rect = content->GetObject().Child(page).Get<UiRect>();
        if (!rect)
            continue;
        rect->SetAnchors(box.AnchorMin(), box.AnchorMax());
        rect->SetPivot({0.5f, 0.5f});
        // A page lies opposite to the shift that brings it to the middle: where PositionOf gives
        // 600, the page sits at -600.
        const float middle = -PositionOf(float(page));
        rect->SetPlacement(across ? Vector2(middle, 0) : Vector2(0, middle),
                           across ? Vector2(now.pageSize, 0) : Vector2(0, now.pageSize));
    }
    // At rest the content follows the new page size at once. A glide needs no help, since it takes
    // its goal anew in each frame.
    if (!IsDragged() && !mGliding) {
        Vector2 position;
        position[IndexOf(Direction())] = PositionOf(float(mPage));
        box.SetAnchoredPosition(position);
    }
}

// Only the pages that enter or leave the range are touched: at rest, and while gliding along, nothing is.
void PageSnapView::ShowPagesInView() {
    const int count = PageCount();
    Object& pages = content->GetObject();
    if (!hidesPagesOutOfView) {
        if (std::exchange(mRecull, false) || !std::exchange(mShowsAll, true))
            for (int page = 0; page < count; ++page)
                pages.Child(page).SetActive(true);
        return;
    }
    const float middle = PageAtPosition(content->AnchoredPosition()[IndexOf(Direction())]);
    // With one item visible the reach is 1.5, so page 2 in the middle keeps pages 0 to 4 active.
    const float reach = float(ItemsVisible()) / 2 + 1;
    const int first = std::max(0, int(std::floor(middle - reach)));
    const int last = std::min(count - 1, int(std::ceil(middle + reach)));
    if (!mShowsAll && !mRecull && first == mShownFirst && last == mShownLast)
        return;
    const auto shown = [&](int page) { return page >= first && page <= last; };
    if (std::exchange(mShowsAll, false) || std::exchange(mRecull, false)) {
        for (int page = 0; page < count; ++page)
            pages.Child(page).SetActive(shown(page));
    } else {
        // Pages outside both the old and the new range are inactive already. Going from 0–4 to 1–5
        // visits 0 to 5, turning 0 off and 5 on.
        for (int page = std::max(0, std::min(first, mShownFirst));
             page <= std::min(count - 1, std::max(last, mShownLast)); ++page)
            pages.Child(page).SetActive(shown(page));
    }
    mShownFirst = first;
    mShownLast = last;
}

void PageSnapView::FadePagesAtEdges() {
    const int axis = IndexOf(Direction());
    const float half = Viewport().Size(Direction()) / 2;
    const float position = content->AnchoredPosition()[axis];
    Object& pages = content->GetObject();
    const bool culled = hidesPagesOutOfView && !mShowsAll;
    // Relies on ShowPagesInView having run in this frame, so that the range matches the position.
    const int first = culled ? mShownFirst : 0;
    const int last = culled ? mShownLast : PageCount() - 1;
    for (int page = first; page <= last; ++page) {
        Object& shown = pages.Child(page);
        CanvasGroup* group = shown.IsActive() ? shown.Get<CanvasGroup>() : nullptr;
        if (!group)
            continue;
        // The content's middle sits on the viewport's, and a page's middle lies -PositionOf(page) from it.
        const float offset = position - PositionOf(float(page));
        group->alpha = PageEdgeOpacity(half - std::abs(offset), PageSize());
    }
}

void PageSnapView::OnLateFrame() {
    if (!content)
        return;
    ArrangeIfDue();
    if (mGliding) {
        const int axis = IndexOf(Direction());
        Vector2 position = content->AnchoredPosition();
        const float goal = PositionOf(float(mPage));
        // SmoothDamp only nears its goal, so the glide is ended by distance. Unscaled time keeps
        // it moving while the game's time is slowed or stopped.
        position[axis] = SmoothDamp(position[axis], goal, mGlideSpeed, snapSeconds / 4, Time::UnscaledDelta());
        if (std::abs(goal - position[axis]) < kRestingDistance || snapSeconds <= 0) {
            position[axis] = goal;
            mGliding = false;
        }
        content->SetAnchoredPosition(position);
    }
    ShowPagesInView();
    if (fadesPagesAtEdges)
        FadePagesAtEdges();
    ScrollView::OnLateFrame();
}

// Writing currentPage jumps, whereas the three operations glide.
void PageSnapView::Describe(Type<PageSnapView>& type) {
    type.Inherits<ScrollView>()
        .Setting("reversed", &PageSnapView::reversed)
        .Setting("snapSeconds", &PageSnapView::snapSeconds)
        .Setting("itemsVisible", &PageSnapView::itemsVisible)
        .Setting("hidesPagesOutOfView", &PageSnapView::hidesPagesOutOfView)
        .Setting("fadesPagesAtEdges", &PageSnapView::fadesPagesAtEdges)
        .Setting("onPageChanged", &PageSnapView::onPageChanged)
        .Property("currentPage", &PageSnapView::CurrentPage, &PageSnapView::GoToPage)
        .Operation("ChangePage", &PageSnapView::ChangePage)
        .Operation("NextPage", &PageSnapView::NextPage)
        .Operation("PreviousPage", &PageSnapView::PreviousPage);
}

} // namespace Engine
