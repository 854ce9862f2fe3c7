/*
 * Scrolls by changing the content's anchored position, with all measuring done in the viewport's
 * local space. Drags, the wheel and coasting each propose a move; WayBack tells what gap it would
 * leave, and the edge mode decides how much of that is taken back. While a drag lasts, OnLateFrame
 * measures the speed that Coast spends after the release, and Announce then passes changes on to
 * the scrollbars and listeners. ScrollToCenter moves the same content from a routine and gives way
 * to a drag.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Engine {

namespace {

constexpr float kSpringSeconds = 0.1f;
/// Slower than this, in units a second, a flick has ended.
constexpr float kRestingSpeed = 4;
/// How long the speed of a flick remembers the finger's earlier movement.
constexpr float kSpeedMemorySeconds = 0.05f;
// In canvas units. Keeps rounding from counting as a gap, an overflow or a change worth
// announcing.
constexpr float kNegligible = 0.01f;

/// How far content that is pulled `pull` past its edge really goes: ever less, and never the whole `room`.
float Resisted(float pull, float room) {
    // In a room of 500 a pull of 100 goes about 50 and one of 1000 about 262. Small pulls follow
    // at 0.55 of the finger's movement.
    constexpr float kGive = 0.55f;
    return room > 0 ? Sign(pull) * room * (1 - 1 / (std::abs(pull) * kGive / room + 1)) : 0;
}

/// The move that makes a span cover a view that is no longer than it.
float WayToCover(float min, float max, float viewMin, float viewMax) {
    // For a view from 0 to 100, a span from 10 to 150 moves by -10, one from -80 to 90 by 10, and
    // one from -20 to 130 not at all. With a shorter span, closing one gap could open the other,
    // hence the padding in ScrolledBounds.
    const float way = min > viewMin ? viewMin - min : max < viewMax ? viewMax - max : 0;
    return std::abs(way) < kNegligible ? 0 : way;
}

} // namespace

// The box around the corners as the viewport sees them, so scaling or rotation between the two is
// taken into account.
Rect ScrollView::BoundsOf(const UiRect& rect) const {
    const Matrix4 toView = Viewport().GetObject().WorldToLocal();
    Vector2 min(kInfinity, kInfinity);
    Vector2 max = -min;
    for (const Vector3 corner : rect.WorldCorners()) {
        min = Min(min, toView.TransformPoint(corner).XY());
        max = Max(max, toView.TransformPoint(corner).XY());
    }
    return Rect::FromCorners(min, max);
}

// Content that is smaller than the viewport counts as filling it, and rests on the side of its pivot.
Rect ScrollView::ScrolledBounds() const {
    const Rect bounds = BoundsOf(*content);
    // Content 60 high with its pivot at the top, in a viewport of 100, lacks 40. All of it is
    // added below, so the top edges are the ones held together.
    const Vector2 lacking = Max(Viewport().Size() - bounds.Size(), {});
    return {bounds.Min() - lacking * content->Pivot(), bounds.Size() + lacking};
}

// How far the content would have to go, after `move`, to leave no gap at an edge.
Vector2 ScrollView::WayBack(Vector2 move) const {
    if (edges == ScrollEdges::Unrestricted)
        return {};
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ScrolledBounds();
    Vector2 way;
    for (const int axis : {0, 1})
        way[axis] = WayToCover(bounds.Min()[axis] + move[axis], bounds.Max()[axis] + move[axis], view.Min()[axis],
                               view.Max()[axis]);
    // An axis that does not scroll is never corrected, even if the content leaves a gap there.
    return way * AllowedAxes();
}

void ScrollView::MoveContent(Vector2 move) {
    if (move != Vector2())
        content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

Vector2 ScrollView::HiddenSize() const {
    return content ? BoundsOf(*content).Size() - Viewport().Size() : Vector2();
}

Vector2 ScrollView::NormalizedPosition() const {
    // An axis with nothing hidden reports the top left. Otherwise, content 300 high in a viewport
    // of 100 hides 200, and with 150 of that below the view the position is 0.75.
    Vector2 position(0, 1);
    const Vector2 hidden = HiddenSize();
    for (const int axis : {0, 1})
        if (hidden[axis] > kNegligible)
            position[axis] = (Viewport().LocalRect().Min() - BoundsOf(*content).Min())[axis] / hidden[axis];
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    for (const Axis axis : kAxes)
        SetNormalizedPosition(axis, position[IndexOf(axis)]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!content || !std::isfinite(position))
        return;
    // Layout that is still due could change the sizes read below.
    UpdateCanvases();
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ScrolledBounds();
    Vector2 move;
    // Solves NormalizedPosition for the content's lower corner: with 200 hidden, position 1 puts
    // it 200 below the view's. Content that fits has been padded to the view's size, so the
    // position then makes no difference.
    move[IndexOf(axis)] = (view.Min() - (bounds.Size() - view.Size()) * position - bounds.Min())[IndexOf(axis)];
    MoveContent(move);
    mVelocity[IndexOf(axis)] = 0;
}

Vector2 ScrollView::PositionThatCenters(const UiRect& item) const {
    // Needs content to be set. WayBack shortens the move where centring the item would open a gap
    // at an edge.
    const Vector2 move = (Viewport().LocalRect().Center() - BoundsOf(item).Center()) * AllowedAxes();
    return content->AnchoredPosition() + move + WayBack(move);
}

// A drag across the view's own direction is left to a view around it.
bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vector2 travel = event.position - event.pressPosition;
    // The larger part of the travel since the press decides, and a tie counts as vertical. With no
    // scroll view further out, a drag in the wrong direction is taken all the same.
    const bool isAllowed = std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
    const Object* parent = GetObject().Parent();
    return event.IsPrimary() && (isAllowed || !parent || !parent->GetInParents<ScrollView>());
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    // Starts from where the pointer was before this event, so the movement that began the drag is
    // not lost.
    const std::optional<Vector2> point =
        Viewport().ScreenToLocal(event.position - event.delta, event.pressCamera.Get());
    if (!content || !point || !event.IsPrimary())
        return;
    mLastPosition = content->AnchoredPosition();
    mDrag = Drag{event.pointerId, *point, mLastPosition};
}

void ScrollView::OnDrag(PointerEvent& event) {
    const std::optional<Vector2> point = Viewport().ScreenToLocal(event.position, event.pressCamera.Get());
    if (!content || !point || !mDrag || mDrag->pointerId != event.pointerId)
        return;
    // Counted from the start of the drag rather than from the last event, so rounding and edge
    // resistance do not build up.
    const Vector2 wanted = mDrag->contentStart + *point - mDrag->pointerStart;
    Vector2 move = (wanted - content->AnchoredPosition()) * AllowedAxes();
    const Vector2 back = WayBack(move);
    // First the gap is closed completely, then elastic edges give part of it back. Pulled 100 past
    // the edge of a viewport of 500, the content ends about 50 past it. An axis on which the
    // content fits does not give.
    move += back;
    if (edges == ScrollEdges::Elastic)
        for (const int axis : {0, 1})
            if (HiddenSize()[axis] > kNegligible)
                move[axis] -= Resisted(back[axis], Viewport().Size()[axis]);
    MoveContent(move);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (mDrag && (mDrag->pointerId == event.pointerId || !event.dragging))
        mDrag.reset();
}

// A wheel that only turns one way also scrolls a strip that only runs the other way.
void ScrollView::OnScroll(PointerEvent& event) {
    if (!content)
        return;
    const Vector2 notches = vertical ? event.scroll : Vector2(event.scroll.x - event.scroll.y, 0);
    // One notch up moves the content 64 down by default, showing what lies above. On a horizontal
    // strip a notch down counts as one to the right.
    const Vector2 move = notches * -wheelStep * AllowedAxes();
    // The wheel stops dead at the edges, even elastic ones.
    MoveContent(move + WayBack(move));
    StopMovement();
}

LayoutSizes ScrollView::Sizes(Axis axis) const {
    if (!content || content->GetObject().Parent() != &GetObject())
        return {};
    const LayoutSizes wish = Layout::SizesOf(content->GetObject(), axis);
    // Where the view scrolls, the content's minimum need not be met.
    return {AllowedAxes()[IndexOf(axis)] > 0 ? 0 : wish.min, wish.preferred, -1};
}

void ScrollView::OnEnabled() {
    LayoutComponent::OnEnabled();
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Add(this, &ScrollView::OnHorizontalBarMoved);
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.Add(this, &ScrollView::OnVerticalBarMoved);
}

void ScrollView::OnDisabled() {
    // Undoes what OnEnabled added, so that enabling again does not listen twice.
    for (const Ref<Scrollbar>& bar : {horizontalScrollbar, verticalScrollbar})
        if (bar)
            bar->onValueChanged.RemoveAll(this);
    mDrag.reset();
    StopMovement();
    LayoutComponent::OnDisabled();
}

void ScrollView::OnLateFrame() {
    if (!content)
        return;
    UpdateCanvases();
    const float seconds = Time::UnscaledDelta();
    // Coasting waits for the release, or it would pull the content from under the finger.
    if (!mDrag) {
        Coast(seconds);
    } else if (inertia) {
        const Vector2 speed = (content->AnchoredPosition() - mLastPosition) / seconds;
        // The exponential makes the smoothing independent of the frame rate: at 60 frames a second
        // about 72% of the old speed stays. A finger that rests before letting go therefore leaves
        // little flick.
        mVelocity = Lerp(speed, mVelocity, std::exp(-seconds / kSpeedMemorySeconds));
    }
    mLastPosition = content->AnchoredPosition();
    Announce();
}

void ScrollView::Coast(float seconds) {
    const Vector2 back = WayBack();
    Vector2 move;
    for (const int axis : {0, 1}) {
        float& speed = mVelocity[axis];
        if (edges == ScrollEdges::Elastic && back[axis] != 0) {
            // The spring takes over the flick's speed, so content that runs past its edge slows
            // and returns without a jolt.
            move[axis] = SmoothDamp(0, back[axis], speed, kSpringSeconds, seconds);
            // Near and slow enough, the content is set exactly on the edge, which ends the spring.
            if (std::abs(back[axis]) < 0.5f && std::abs(speed) < kRestingSpeed) {
                move[axis] = back[axis];
                speed = 0;
            }
        } else {
            // The power spreads the loss evenly over time: at 0.135 a second, a frame of a
            // sixtieth keeps about 97%.
            speed = inertia && std::abs(speed) >= kRestingSpeed ? speed * std::pow(deceleration, seconds) : 0;
            move[axis] = speed * seconds;
        }
    }
    move = move * AllowedAxes();
    // Elastic content may overshoot here and is sprung back in later frames.
    MoveContent(edges == ScrollEdges::Clamped ? move + WayBack(move) : move);
}

void ScrollView::Announce() {
    const Rect bounds = BoundsOf(*content);
    const Rect view = Viewport().LocalRect();
    const auto isSame = [](const Rect& a, const Rect& b) {
        return Distance(a.Min(), b.Min()) < kNegligible && Distance(a.Max(), b.Max()) < kNegligible;
    };
    // Compared with what was last announced, not with the last frame, so a slow drift adds up
    // until it is reported.
    if (isSame(bounds, mAnnouncedBounds) && isSame(view, mAnnouncedView))
        return;
    mAnnouncedBounds = bounds;
    mAnnouncedView = view;
    if (horizontalScrollbar)
        Update(*horizontalScrollbar, Axis::Horizontal);
    if (verticalScrollbar)
        Update(*verticalScrollbar, Axis::Vertical);
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::RefreshScrollbars() {
    if (!content)
        return;
    UpdateCanvases();
    // Forgetting the announced bounds lets Announce treat the bars as out of date. Listeners of
    // onValueChanged are told as well.
    mAnnouncedBounds = {};
    Announce();
}

void ScrollView::Update(Scrollbar& bar, Axis axis) const {
    const float hidden = HiddenSize()[IndexOf(axis)];
    const float shown = Viewport().Size(axis);
    const bool overflows = hidden > kNegligible;
    // A viewport of 100 with 200 hidden gives a third.
    bar.SetSize(overflows ? shown / (shown + hidden) : 1);
    // Silent, because the bar's event would come back through SetNormalizedPosition and stop a
    // flick under way.
    bar.SetValueSilently(NormalizedPosition()[IndexOf(axis)]);
    if (hideScrollbars && !mScrollbarOwner)
        bar.GetObject().SetActive(overflows);
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Inherits<LayoutComponent>()
        .Setting("content", &ScrollView::content)
        .Setting("viewport", &ScrollView::viewport)
        .Setting("horizontal", &ScrollView::horizontal)
        .Setting("vertical", &ScrollView::vertical)
        .Setting("edges", &ScrollView::edges)
        .Setting("inertia", &ScrollView::inertia)
        .Setting("deceleration", &ScrollView::deceleration)
        .Setting("wheelStep", &ScrollView::wheelStep)
        .Setting("horizontalScrollbar", &ScrollView::horizontalScrollbar)
        .Setting("verticalScrollbar", &ScrollView::verticalScrollbar)
        .Setting("hideScrollbars", &ScrollView::hideScrollbars)
        .Setting("onValueChanged", &ScrollView::onValueChanged)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition,
                  Overload<Vector2>(&ScrollView::SetNormalizedPosition))
        .Operation("ScrollToTop", &ScrollView::ScrollToTop);
}

void ScrollToCenter::CenterOn(UiRect& item) {
    // An earlier glide would go on pulling towards its own item.
    mGlide.Stop();
    if (ScrollView* view = Get<ScrollView>(); view && view->content && IsActiveAndEnabled())
        mGlide = Start(Glide(view, item));
}

// The goal is taken anew in each frame, since the content may be zooming meanwhile.
Routine ScrollToCenter::Glide(Ref<ScrollView> view, Ref<UiRect> item) {
    float done = 0;
    // Everything is checked again in each frame, since the view, content or item may be gone after
    // the wait.
    for (float elapsed = 0; done < 1 && view && view->content && item && !view->IsDragged();
         elapsed += Time::UnscaledDelta()) {
        const float next = SmoothStep(0, 1, Progress(elapsed, seconds));
        view->StopMovement();
        // Covers a share of what is left, not of the whole way: going from 0.5 to 0.75 done is
        // half of the remainder. The loop ends once done reaches 1, so the divisor stays above
        // zero.
        view->content->SetAnchoredPosition(
            Lerp(view->content->AnchoredPosition(), view->PositionThatCenters(*item), (next - done) / (1 - done)));
        done = next;
        AWAIT(Wait::NextFrame());
    }
}

void ScrollToCenter::Describe(Type<ScrollToCenter>& type) {
    type.Requires<ScrollView>()
        .Setting("seconds", &ScrollToCenter::seconds)
        .Operation("CenterOn", &ScrollToCenter::CenterOn);
}

} // namespace Engine
