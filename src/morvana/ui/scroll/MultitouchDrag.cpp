/*
 * DragFilter decides by finger count or mouse button whether a drag counts, and two handlers build
 * on it: one passes the events on to another object's handlers, the other feeds them to ScrollView
 * as left-button drags. Both check the filter when a drag begins, remember its pointerId, and from
 * then on follow that pointer alone until its end resets the id. UiDragControl stands apart from
 * the filter and turns each drag event into scaled steps for its listeners.
 */
#include "morvana/ui/scroll/MultitouchDrag.h"

#include "engine/input/TouchManager.h"
#include "engine/ui/canvas/UiRect.h"

using namespace Engine;

namespace Morvana {

// Whatever is not a mouse counts, pens included, as long as it is pressed at the moment of the
// call. The result can therefore differ between two events of one drag.
std::vector<Vector2> DragFilter::Touches() {
    std::vector<Vector2> touches;
    for (const Pointer& pointer : TouchManager::Get().Pointers())
        if (pointer.kind != PointerKind::Mouse && pointer.IsPressed())
            touches.push_back(pointer.position);
    return touches;
}

// Both limits are inclusive: with 1 and 2, three fingers are refused. With a minimum of 0 this is
// true even when nothing touches the screen.
bool DragFilter::IsTouchDrag() const {
    const int count = int(Touches().size());
    return count >= minimumTouchCount && count <= maximumTouchCount;
}

bool DragFilter::IsMouseDrag(const PointerEvent& event) const {
    switch (event.button) {
    case PressButton::Left:
        return allowLeftClick;
    case PressButton::Right:
        return allowRightClick;
    case PressButton::Middle:
        return allowMiddleClick;
    // Fingers are judged by their number in IsTouchDrag, so a touch never passes as a mouse
    // button.
    case PressButton::Touch:
        return false;
    }
    return false;
}

// Two fingers at (100, 200) and (300, 400) give (200, 300). With a finger count outside the
// limits, or with a mouse, the event's own position is returned. The test for an empty list
// matters when the minimum is 0, where the division below would otherwise be by zero.
Vector2 DragFilter::ActionPosition(const PointerEvent& event) const {
    const std::vector<Vector2> touches = Touches();
    if (!IsTouchDrag() || touches.empty())
        return event.position;
    const std::size_t count = std::min(touches.size(), std::size_t(std::max(maximumTouchCount, 1)));
    Vector2 sum;
    for (std::size_t touch = 0; touch < count; ++touch)
        sum += touches[touch];
    return sum / float(count);
}

// The handlers are collected once per enabling, so a component added to the target later is not
// heard until the next one. The target has to be another object: on its own, this component would
// find itself and forward to itself without end.
void MultitouchForwardDragEvents::OnEnabled() {
    dragHandlers.clear();
    if (forwardTarget)
        for (Component* component : forwardTarget->Components())
            if (dynamic_cast<DragHandler*>(component))
                dragHandlers.emplace_back(component);
}

void MultitouchForwardDragEvents::Forward(void (DragHandler::*method)(PointerEvent&), PointerEvent& event) {
    // A handler may have been destroyed or disabled since the list was made, so each is tested on
    // each event. The cast cannot fail, as OnEnabled kept just the components that passed it.
    for (const Ref<Component>& component : dragHandlers)
        if (component && component->IsActiveAndEnabled())
            (dynamic_cast<DragHandler&>(*component).*method)(event);
}

// A drag that the filter allows takes over from one under way: the finger that began last is the one passed on.
void MultitouchForwardDragEvents::OnBeginDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !MayBegin(event))
        return;
    // If pointer 1 begins while pointer 0 is dragging, the id becomes 1, the state events are
    // raised again, and the later moves and end of pointer 0 are ignored.
    pointerId = event.pointerId;
    onForwardState.Raise(true);
    onForwardStateInverted.Raise(false);
    Forward(&DragHandler::OnBeginDrag, event);
}

// The filter is not asked again, so a drag goes on when fingers are added or lifted after its
// beginning.
void MultitouchForwardDragEvents::OnDrag(PointerEvent& event) {
    if (IsActiveAndEnabled() && event.pointerId == pointerId)
        Forward(&DragHandler::OnDrag, event);
}

void MultitouchForwardDragEvents::OnEndDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled() || event.pointerId != pointerId)
        return;
    pointerId = kNoPointer;
    onForwardState.Raise(false);
    onForwardStateInverted.Raise(true);
    Forward(&DragHandler::OnEndDrag, event);
}

void MultitouchForwardDragEvents::Describe(Type<MultitouchForwardDragEvents>& type) {
    DescribeFilter(type);
    type.Setting("forwardTarget", &MultitouchForwardDragEvents::forwardTarget)
        .Setting("onForwardState", &MultitouchForwardDragEvents::onForwardState)
        .Setting("onForwardStateInverted", &MultitouchForwardDragEvents::onForwardStateInverted);
}

// The view only follows drags of the left button: the event itself is rewritten, for the handlers after it too.
bool MorvanaMultiTouchScrollRect::TakesDrag(const PointerEvent& event) const {
    // The event is const here, so a copy carries the left button. The filter still judges the real
    // button.
    PointerEvent asLeft = event;
    asLeft.button = PressButton::Left;
    return MayBegin(event) && ScrollView::TakesDrag(asLeft);
}

void MorvanaMultiTouchScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !MayBegin(event))
        return;
    pointerId = event.pointerId;
    // The button may be rewritten only after MayBegin has seen it; otherwise a right-button drag
    // would be judged by allowLeftClick.
    event.button = PressButton::Left;
    event.position = ActionPosition(event);
    ScrollView::OnBeginDrag(event);
}

void MorvanaMultiTouchScrollRect::OnDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled() || event.pointerId != pointerId)
        return;
    event.button = PressButton::Left;
    // The middle is worked out anew for each event of the followed pointer, so the other fingers
    // steer the view through it although their own events are dropped.
    event.position = ActionPosition(event);
    ScrollView::OnDrag(event);
}

void MorvanaMultiTouchScrollRect::OnEndDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled() || event.pointerId != pointerId)
        return;
    pointerId = kNoPointer;
    event.position = ActionPosition(event);
    event.button = PressButton::Left;
    ScrollView::OnEndDrag(event);
}

void MorvanaMultiTouchScrollRect::Describe(Type<MorvanaMultiTouchScrollRect>& type) {
    type.Inherits<ScrollView>();
    DescribeFilter(type);
}

void UiDragControl::SetScaleTypeSetting(ScaleType scaleType) {
    if (std::exchange(mScaleType, scaleType) != scaleType)
        UpdateScale();
}

// In Normalize, an element of 200 by 50 gets (0.005, 0.02), so 20 pixels along x become a step of
// 0.1 at a speedScale of 1. An element with no width or height would divide by zero and gets (1,
// 1), plain pixels, instead.
void UiDragControl::UpdateScale() {
    const Vector2 size = UiRect::Of(GetObject()).Size();
    scaleTypeValue = mScaleType == ScaleType::Normalize && size.x > 0 && size.y > 0 ? Vector2(1 / size.x, 1 / size.y)
                                                                                    : Vector2(1, 1);
}

// Each event reports its own step and nothing is summed here; a listener that wants the whole way
// has to add the steps up.
void UiDragControl::OnDrag(PointerEvent& event) {
    const Vector2 step = event.delta * scaleTypeValue * speedScale;
    onDragChanged.Raise(step);
    onDragXChanged.Raise(step.x);
    onDragYChanged.Raise(step.y);
}

void UiDragControl::Describe(Type<UiDragControl>& type) {
    type.Inherits<Selectable>()
        .Setting("mScaleType", &UiDragControl::mScaleType)
        .Setting("speedScale", &UiDragControl::speedScale)
        .Setting("onDragChanged", &UiDragControl::onDragChanged)
        .Setting("onDragXChanged", &UiDragControl::onDragXChanged)
        .Setting("onDragYChanged", &UiDragControl::onDragYChanged)
        .Setting("onDragEndChanged", &UiDragControl::onDragEndChanged)
        .Property("ScaleTypeSetting", &UiDragControl::ScaleTypeSetting, &UiDragControl::SetScaleTypeSetting);
}

} // namespace Morvana
