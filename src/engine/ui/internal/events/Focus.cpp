/*
 * Keeps the one object that has the keyboard focus and passes key strokes to it. Presses, the Tab
 * key and direct calls all end in Give, which tells the old holder and then the new one. Handlers
 * may move the focus while they are being told, so the holder is read again after each step that
 * runs them.
 */
#include "engine/ui/internal/events/Focus.h"

#include "engine/base/PerRun.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/UiRaycast.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/internal/events/Delivery.h"

namespace Engine::Focus {

namespace {

struct State {
    Ref<Object> holder;
    bool isFromKeyboard = false;
};

PerRun<State> state;

bool Accepts(const Object& object) {
    return AnyHandler<FocusHandler>(object, &FocusHandler::AcceptsFocus);
}

/// Keeps the Tab key inside a modal dialog, and out of panels that are closed.
bool IsUncovered(const Object& object) {
    // Without a rectangle there is no point to test, so Tab passes the object by.
    const UiRect* rect = object.Get<UiRect>();
    if (!rect)
        return false;
    // Only the centre is tested. The front hit must lie within the object, so a label on a button
    // does not cover it; no hit at all counts as covered.
    const std::vector<UiHit> hits = RaycastUi(rect->LocalToScreen(rect->LocalRect().Center()));
    return !hits.empty() && hits.front().object->IsWithin(object);
}

void Give(Object* object, bool isFromKeyboard) {
    // Set even if the holder stays the same: clicking a widget that was reached by Tab ends its
    // keyboard state.
    state->isFromKeyboard = isFromKeyboard;
    if (state->holder == object)
        return;
    // The holder is emptied first, so a handler can call MoveTo. If A's handler gives the focus to
    // B while it was on its way to C, B keeps it and C is not told.
    Deliver(std::exchange(state->holder, nullptr), &FocusHandler::OnFocusLost);
    // Whoever lost the focus may have passed it on.
    if (state->holder)
        return;
    state->holder = object;
    // Current() returns a copy, which still names this object if a handler moves the focus on.
    Deliver(Current(), &FocusHandler::OnFocused);
}

} // namespace

Ref<Object> Current() {
    return state->holder;
}

bool IsFromKeyboard() {
    return state->isFromKeyboard;
}

void MoveTo(Object* object) {
    Give(object, false);
}

void FollowPress(Object* pressed) {
    // If nothing upwards accepts the focus, this passes null and takes the focus away.
    MoveTo(NearestThat(pressed, Accepts));
}

void MoveOn(bool backwards) {
    std::vector<Object*> order;
    for (const Object* top : Scenes::Tops())
        std::ranges::copy_if(top->Subtree(Search::ActiveOnly), std::back_inserter(order),
                             [](const Object* object) { return Accepts(*object); });
    if (backwards)
        std::ranges::reverse(order);
    // Puts the holder last: with B focused, A B C D becomes C D A B, and backwards, D C B A
    // becomes A D C B. A holder outside the list leaves the order as it is.
    if (const auto holder = std::ranges::find(order, state->holder.Get()); holder != order.end())
        std::ranges::rotate(order, holder + 1);
    // The raycasts come last and stop at the first match. If none is found, the focus stays put.
    if (const auto next = std::ranges::find_if(order, [](const Object* object) { return IsUncovered(*object); });
        next != order.end())
        Give(*next, true);
}

void DeliverKeys() {
    // A holder that was disabled or no longer accepts the focus loses it before any key is
    // delivered.
    if (state->holder && !Accepts(*state->holder))
        MoveTo(nullptr);
    for (const KeyStroke& stroke : Keyboard::Get().Strokes()) {
        // Read anew for each stroke, as Tab or a handler may have moved the focus. The same object
        // then gets both OnKey and OnSubmit, even if OnKey moves the focus.
        const Ref<Object> holder = Current();
        if (stroke.key == Key::Tab) {
            // With Alt or Control, Tab moves nothing, but it is still kept from the handlers.
            if (!stroke.alt && !stroke.control)
                MoveOn(stroke.shift);
            continue;
        }
        Deliver(holder, &KeyHandler::OnKey, stroke);
        // Holding Enter down submits once.
        if (stroke.key == Key::Enter && !stroke.repeat)
            Deliver(holder, &SubmitHandler::OnSubmit);
    }
}

} // namespace Engine::Focus
