/*
 * Turns each frame's pointers into UI events. Every pointer is hit-tested, its hovering updated
 * and its running presses moved along, and new presses begin; then pinches, drags and long presses
 * are worked out over all presses, and released ones are finished last. A press remembers from its
 * start which objects may hear the up, click, pinch or long press, and clears those entries as a
 * drag, pinch or long press takes over. Cleared entries are harmless to send to, because Deliver
 * skips a null object.
 */
#include "engine/ui/internal/events/PointerRouter.h"

#include "engine/base/PerRun.h"
#include "engine/input/Gesture.h"
#include "engine/input/TouchManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/UiRaycast.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/PointerTrigger.h"
#include "engine/ui/internal/events/Delivery.h"
#include "engine/ui/internal/events/Focus.h"

namespace Engine {

namespace {

// Measured from the start of one press to the start of the next.
constexpr double kMultiClickSeconds = 0.4;

using TriggerEvent = WiredEvent<> PointerTrigger::*;

PerRun<PointerRouter> router;

// A trigger counts only if something is attached to one of these events. One that listens to
// onEnter alone lets a click pass on to the objects above it.
bool Listens(const Object& object, std::initializer_list<TriggerEvent> events) {
    return AnyHandler<PointerTrigger>(object, [&](const PointerTrigger& trigger) {
        return std::ranges::any_of(
            events, [&](TriggerEvent event) { return (trigger.*event).Count() + (trigger.*event).WiredCount() > 0; });
    });
}

template <class Handler>
void Send(const Ref<Object>& object, TriggerEvent wired, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    // Wired events fire before the handlers in code.
    Deliver(object, &PointerTrigger::Fire, wired);
    Deliver(object, method, event);
}

bool IsPressable(const Object& object) {
    return HasHandler<PressHandler>(object) || Listens(object, {&PointerTrigger::onDown, &PointerTrigger::onUp});
}

bool IsClickable(const Object& object) {
    return HasHandler<ClickHandler>(object) || Listens(object, {&PointerTrigger::onClick});
}

// A handler can decline by looking at the event, say for its direction; a trigger with drag
// listeners takes any drag.
bool TakesDrag(const Object& object, const PointerEvent& event) {
    return AnyHandler<DragHandler>(object, [&](const DragHandler& handler) { return handler.TakesDrag(event); }) ||
           Listens(object, {&PointerTrigger::onBeginDrag, &PointerTrigger::onDrag, &PointerTrigger::onEndDrag});
}

bool IsLongPressable(const Object& object) {
    return Listens(object, {&PointerTrigger::onLongPress});
}

UiHit FrontHit(Vector2 position) {
    const std::vector<UiHit> hits = RaycastUi(position);
    return hits.empty() ? UiHit() : hits.front();
}

/// A pointer that was pressed on the scene belongs to the scene's gestures, wherever it goes. One that the UI handed
/// to the scene is still the UI's too.
PointerEvent EventOf(const Pointer& pointer) {
    PointerEvent event;
    event.pointerId = pointer.id;
    event.button = pointer.kind == PointerKind::Mouse ? PressButton::Left : PressButton::Touch;
    event.position = pointer.position;
    event.delta = pointer.Delta();
    event.scroll = pointer.scroll;
    // A finger pressed on the scene and moved over a button keeps a null target, so the button is
    // neither hovered nor scrolled.
    if (!pointer.IsPressed() || pointer.pressHit.onUi || pointer.handedOver) {
        const UiHit hit = FrontHit(pointer.position);
        event.target = hit.object;
        event.camera = hit.camera;
    }
    return event;
}

PointerButton SourceOf(PressButton button) {
    // A touch is held as the left button. The others are converted by value, so both enums must
    // number those buttons alike.
    return button == PressButton::Touch ? PointerButton::Left : static_cast<PointerButton>(button);
}

} // namespace

void PointerRouter::Route(const std::vector<Pointer>& pointers) {
    for (const Pointer& pointer : pointers) {
        PointerEvent now = EventOf(pointer);
        // Needs the fresh hit test, and runs for pointers that are not pressed as well.
        Hover(pointer.id, now);
        Follow(now);
        // The nearest object upwards with a scroll handler gets it, which may lie well above the
        // one that was hit.
        if (now.scroll != Vector2())
            Deliver(NearestThat(now.target.Get(), HasHandler<ScrollHandler>), &ScrollHandler::OnScroll, now);
        // The pointer's own button comes first; a mouse can start up to three presses, each
        // tracked on its own.
        for (const PressButton button : {now.button, PressButton::Right, PressButton::Middle})
            if (pointer.WentDown(SourceOf(button)))
                Begin(now, button);
    }

    // Has to precede Drag and HoldStill, which both leave pinching presses alone.
    Pinch();
    for (Press& press : mPresses) {
        Drag(press);
        HoldStill(press);
    }

    for (const Pointer& pointer : pointers) {
        // Comes after the drags, so the last movement is still delivered before the drag ends.
        FinishReleased(pointer);
        // A lifted finger is no longer over anything, whereas a mouse goes on hovering. Hover must
        // run before the erase, since it looks up the pointer's entry and would create it again.
        if (pointer.kind != PointerKind::Mouse && !pointer.IsPressed()) {
            PointerEvent gone = EventOf(pointer);
            gone.target = nullptr;
            Hover(pointer.id, gone);
            mHovered.erase(pointer.id);
        }
    }
}

void PointerRouter::Hover(int pointerId, PointerEvent& event) {
    std::vector<Ref<Object>> hovered;
    // Ancestors count as hovered too. Going from an icon to a label in the same button sends an
    // exit to the icon and an enter to the label, and nothing to the button.
    for (Object* object = event.target.Get(); object; object = object->Parent())
        hovered.push_back(object);
    // The new list is stored before any handler runs. A pointer seen for the first time starts
    // from an empty one.
    const std::vector<Ref<Object>> before = std::exchange(mHovered[pointerId], hovered);

    // Exits go out before enters, so the old object is left by the time the new one is entered.
    for (const Ref<Object>& object : before)
        if (std::ranges::count(hovered, object) == 0)
            Send(object, &PointerTrigger::onExit, &HoverHandler::OnPointerExit, event);
    for (const Ref<Object>& object : hovered)
        if (std::ranges::count(before, object) == 0)
            Send(object, &PointerTrigger::onEnter, &HoverHandler::OnPointerEnter, event);
}

void PointerRouter::Follow(const PointerEvent& now) {
    for (Press& press : mPresses) {
        // One pointer can have several presses, one for each button held.
        if (press.event.pointerId != now.pointerId)
            continue;
        // Restored each frame from the press's own copy. Fields not set here, such as the press
        // position and `dragging`, carry over.
        press.event.button = press.button;
        press.event.position = now.position;
        press.event.delta = now.delta;
        press.event.target = now.target;
        press.event.camera = now.camera;
    }
}

int PointerRouter::CountClicks(Vector2 position) {
    // Time and place are compared with the previous press, not the first: presses at 0, 0.3 and
    // 0.6 seconds on one spot count 1, 2 and 3, and one at 1.2 starts again at 1.
    const bool repeats = Time::UnscaledNow() - mLastPress.time <= kMultiClickSeconds &&
                         Distance(position, mLastPress.position) <= TouchManager::Get().DragThreshold();
    // Overwrites the last press, so this must be called just once for each new one.
    mLastPress = {position, Time::UnscaledNow(), repeats ? mLastPress.count + 1 : 1};
    return mLastPress.count;
}

void PointerRouter::Begin(PointerEvent event, PressButton button) {
    Object* target = event.target.Get();
    // Comes before the test for a target, so a press on nothing takes the focus away.
    Focus::FollowPress(target);
    if (!event.target)
        return;

    event.button = button;
    event.pressPosition = event.position;
    event.pressTarget = event.target;
    event.pressCamera = event.camera;
    event.clickCount = CountClicks(event.position);
    // Each role is looked up on its own from the target upwards. A press on an icon can thus press
    // and click the button around it while a list further up takes the drag.
    Press& press = mPresses.emplace_back(Press{
        .event = event,
        .button = button,
        .pressed = NearestThat(target, IsPressable),
        .clickable = NearestThat(target, IsClickable),
        .dragged = nullptr,
        .pinchable = button == PressButton::Touch ? NearestThat(target, HasHandler<PinchHandler>) : nullptr,
        .longPressable = NearestThat(target, IsLongPressable),
        .pressTime = Time::UnscaledNow(),
    });
    // Told at once, before any movement, and without asking TakesDrag.
    Deliver(NearestThat(target, HasHandler<DragHandler>), &DragHandler::OnGrabbed, press.event);
    Send(press.pressed, &PointerTrigger::onDown, &PressHandler::OnPointerDown, press.event);
}

void PointerRouter::Drag(Press& press) {
    PointerEvent& event = press.event;
    if (press.isPinching || event.delta == Vector2())
        return;
    if (!event.dragging) {
        // Asked again in each frame with movement until the drag starts, so a handler that
        // declined may still accept later.
        Object* taker =
            NearestThat(event.pressTarget.Get(), [&](const Object& object) { return TakesDrag(object, event); });
        if (!taker)
            return;
        // Movement of exactly the threshold is not yet a drag. Handlers with DragsAtOnce skip the
        // wait.
        if (Distance(event.position, event.pressPosition) <= TouchManager::Get().DragThreshold() &&
            !AnyHandler<DragHandler>(*taker, &DragHandler::DragsAtOnce))
            return;

        event.dragging = true;
        press.dragged = taker;
        // Dragging a list by one of its buttons costs the button its click and sends it an early
        // up. If the taker is itself the button, it keeps both.
        if (press.clickable != taker)
            press.clickable = nullptr;
        if (press.pressed != taker)
            Release(press);
        Send(press.dragged, &PointerTrigger::onBeginDrag, &DragHandler::OnBeginDrag, event);
    }
    // The frame that begins a drag sends onDrag as well, so its movement is not lost.
    Send(press.dragged, &PointerTrigger::onDrag, &DragHandler::OnDrag, event);
}

void PointerRouter::HoldStill(Press& press) {
    if (!press.longPressable)
        return;
    // Gives up for the rest of the press; coming back to the starting point does not revive it.
    if (press.isPinching || press.event.dragging ||
        Distance(press.event.position, press.event.pressPosition) > TouchManager::Get().DragThreshold()) {
        press.longPressable = nullptr;
        return;
    }
    if (Time::UnscaledNow() - press.pressTime < PointerTrigger::kLongPressSeconds)
        return;
    // What a long press does replaces the click.
    press.clickable = nullptr;
    // A named variable, because Deliver takes its arguments by non-const reference.
    TriggerEvent longPress = &PointerTrigger::onLongPress;
    // Cleared as it fires, so a press has one long press at most.
    Deliver(std::exchange(press.longPressable, nullptr), &PointerTrigger::Fire, longPress);
}

void PointerRouter::Release(Press& press) {
    // Emptying `pressed` ensures a single up, whether a drag, a pinch or the release comes first.
    Send(std::exchange(press.pressed, nullptr), &PointerTrigger::onUp, &PressHandler::OnPointerUp, press.event);
}

void PointerRouter::EndDrag(Press& press) {
    // Does nothing without a drag. `dragging` is still true while the handlers run.
    Send(std::exchange(press.dragged, nullptr), &PointerTrigger::onEndDrag, &DragHandler::OnEndDrag, press.event);
    press.event.dragging = false;
}

void PointerRouter::FinishReleased(const Pointer& pointer) {
    const auto isReleased = [&](const Press& press) {
        // Judged by button, so letting go of the right one leaves a left press of the same mouse
        // running.
        return press.event.pointerId == pointer.id && !pointer.IsHeld(SourceOf(press.button));
    };
    for (Press& press : mPresses) {
        if (!isReleased(press))
            continue;
        Release(press);
        // A click needs the same clickable object under the pointer as at the press; sliding off
        // and back again still counts. A cancelled pointer gets its up and the end of its drag,
        // but no click.
        if (!pointer.cancelled && press.clickable == NearestThat(press.event.target.Get(), IsClickable))
            Send(press.clickable, &PointerTrigger::onClick, &ClickHandler::OnClick, press.event);
        EndDrag(press);
    }
    // Erased after the loop, as removing presses within it would upset the iteration.
    std::erase_if(mPresses, isReleased);
}

void PointerRouter::Pinch() {
    // Decided afresh every frame, so when one finger lifts, the other can drag again.
    for (Press& press : mPresses)
        press.isPinching = false;
    for (auto first = mPresses.begin(); first != mPresses.end(); ++first) {
        if (!first->pinchable || first->isPinching)
            continue;
        // Pairs the first two free presses with the same pinch object: with objects A, B, A the
        // first and third pair up, and B's is left to drag.
        const auto second = std::ranges::find(first + 1, mPresses.end(), first->pinchable, &Press::pinchable);
        if (second != mPresses.end())
            Pinch(*first, *second);
    }
}

void PointerRouter::Pinch(Press& first, Press& second) {
    const Ref<Object> target = first.pinchable;
    for (Press* press : {&first, &second}) {
        // Taking part ends the click, the press and the drag even if nothing moved. On later
        // frames the entries are already empty and nothing is sent twice.
        press->isPinching = true;
        press->clickable = nullptr;
        Release(*press);
        EndDrag(*press);
    }

    const Vector2 span = second.event.position - first.event.position;
    // Undoes this frame's movement at both ends. Fingers now 110 apart, the second having moved
    // outwards by 10, were 100 apart, which gives a scale of 1.1.
    const Vector2 spanBefore = span - second.event.delta + first.event.delta;
    const bool moved = first.event.delta != Vector2() || second.event.delta != Vector2();
    // Spans below 1 would make the ratio and angle jump wildly, or divide by zero. An object with
    // a running TransformGesture gets no OnPinch.
    if (!target || !moved || span.Length() < 1 || spanBefore.Length() < 1 || HasHandler<TransformGesture>(*target))
        return;

    PinchRotateEventData pinch(span.Length() / spanBefore.Length());
    // Fills the common part from the first finger; `data` holds both.
    static_cast<PointerEvent&>(pinch) = first.event;
    pinch.data = {first.event, second.event};
    pinch.rotateDelta = SignedAngle(spanBefore, span);
    Deliver(target, &PinchHandler::OnPinch, pinch);
}

void RouteUiEvents() {
    Runtime::AddSystem(Stage::StartUp, [] {
        TouchManager::Get().SetUiHitTest([](Vector2 position) { return FrontHit(position).object; });
    });
    // Pointers go before keys, so a press that moves the focus also decides who gets this frame's
    // keys.
    Runtime::AddSystem(Stage::Input, [] {
        router->Route(TouchManager::Get().Pointers());
        Focus::DeliverKeys();
    });
}

} // namespace Engine
