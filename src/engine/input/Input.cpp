/*
 * Turns events that arrive at any moment into steps seen one frame at a time. The calls that
 * report input append to mQueue; Update then begins a frame, applies events from the front until
 * one has to wait, and dispatches the touches. Nothing overtakes a waiting event, so the order of
 * arrival is kept. Fingers get their pointer ids when queued, while buttons and positions change
 * when applied.
 */
#include "engine/input/Input.h"

#include "engine/base/PerRun.h"
#include "engine/input/Gesture.h"
#include "engine/input/TouchLayer.h"
#include "engine/input/TouchManager.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

PerRun<Input> input;

bool ChangedButtons(const Pointer& pointer) {
    return (pointer.buttons & ~kAnyButtonHeld) != 0;
}

void SetButton(Pointer& pointer, PointerButton button, bool down) {
    if (pointer.IsHeld(button) == down)
        return;
    // Only the first button starts a press. Setting the previous position too makes Delta zero in
    // the frame of the press.
    if (down && !pointer.IsPressed()) {
        pointer.justPressed = true;
        pointer.previousPosition = pointer.pressPosition = pointer.position;
    }
    // The early return leaves only real changes, so flipping the held bit is right both ways.
    // Pressing Right from 0 gives 2 | 64 = 66: held in bit 1, down in bit 6.
    pointer.buttons ^= HeldFlag(button);
    pointer.buttons |= down ? DownFlag(button) : UpFlag(button);
    pointer.justReleased = !pointer.IsPressed();
}

} // namespace

Input& Input::Get() {
    return *input;
}

void Input::MoveMouse(Vector2 position) {
    mQueue.push_back({.kind = Queued::Kind::Move, .pointerId = Pointer::kMouseId, .value = position});
}

void Input::SetMouseButton(PointerButton button, bool down) {
    const auto kind = down ? Queued::Kind::Press : Queued::Kind::Release;
    mQueue.push_back({.kind = kind, .pointerId = Pointer::kMouseId, .button = button});
}

void Input::TurnWheel(Vector2 notches) {
    mQueue.push_back({.kind = Queued::Kind::Wheel, .pointerId = Pointer::kMouseId, .value = notches});
}

void Input::PressFinger(int finger, Vector2 position, PointerKind kind) {
    // If the number is still in use, its old pointer is let go first; the new press gets an id of
    // its own.
    ReleaseFinger(finger);
    const int id = mPointerIdOfFinger[finger] = mNextPointerId++;
    mQueue.push_back({.kind = Queued::Kind::Press, .pointerId = id, .pointerKind = kind, .value = position});
}

void Input::MoveFinger(int finger, Vector2 position) {
    const auto found = mPointerIdOfFinger.find(finger);
    if (found == mPointerIdOfFinger.end())
        return;
    mQueue.push_back({.kind = Queued::Kind::Move, .pointerId = found->second, .value = position});
}

void Input::ReleaseFinger(int finger) {
    if (const auto entry = mPointerIdOfFinger.extract(finger)) {
        mQueue.push_back({.kind = Queued::Kind::Release, .pointerId = entry.mapped()});
    }
}

void Input::SetKey(Key key, bool down) {
    mQueue.push_back({.kind = down ? Queued::Kind::KeyDown : Queued::Kind::KeyUp, .key = key});
}

void Input::TypeText(std::string text) {
    mQueue.push_back({.kind = Queued::Kind::Text, .text = std::move(text)});
}

void Input::CancelAll() {
    // Forgotten at once, not when the event is applied: moves and releases of fingers still down
    // are ignored until they press again.
    mPointerIdOfFinger.clear();
    mQueue.push_back({.kind = Queued::Kind::Cancel});
}

void Input::Update() {
    TouchManager::Get().BeginFrame();
    Keyboard::Get().BeginFrame();
    // MustWait is asked anew after each event, as applying one changes the answer. With a press
    // and its release queued together, the press is applied now and the release next frame.
    for (; !mQueue.empty() && !MustWait(mQueue.front()); mQueue.pop_front())
        Apply(mQueue.front());
    TouchManager::Get().Dispatch();
}

bool Input::MustWait(const Queued& event) const {
    const std::vector<Pointer>& pointers = TouchManager::Get().Pointers();
    if (event.kind != Queued::Kind::Press && event.kind != Queued::Kind::Release) {
        // Moves, keys, text and the rest wait for a button change on any pointer, so they cannot
        // slip into the frame of a click.
        return std::ranges::any_of(pointers, ChangedButtons);
    }
    // Other fingers may land or lift in the same frame. A drag's last move is still made with its button held.
    const auto pointer = std::ranges::find(pointers, event.pointerId, &Pointer::id);
    return pointer != pointers.end() &&
           (ChangedButtons(*pointer) || (pointer->IsPressed() && pointer->Delta() != Vector2()));
}

void Input::Apply(const Queued& event) {
    switch (event.kind) {
    case Queued::Kind::KeyDown:
    case Queued::Kind::KeyUp:
        return Keyboard::Get().SetKey(event.key, event.kind == Queued::Kind::KeyDown);
    case Queued::Kind::Text:
        return Keyboard::Get().AddText(event.text);
    case Queued::Kind::Cancel:
        return ApplyCancel();
    default:
        return ApplyToPointer(event);
    }
}

void Input::ApplyToPointer(const Queued& event) {
    TouchManager& touches = TouchManager::Get();
    Pointer* known = touches.Find(event.pointerId);
    // A new pointer starts at the event's position. A press does not move a known one.
    Pointer& pointer = known ? *known : touches.Add(event.pointerId, event.pointerKind, event.value);
    if (event.kind == Queued::Kind::Move) {
        pointer.position = event.value;
    } else if (event.kind == Queued::Kind::Wheel) {
        pointer.scroll += event.value;
    } else {
        SetButton(pointer, event.button, event.kind == Queued::Kind::Press);
    }
}

void Input::ApplyCancel() {
    for (Pointer& pointer : TouchManager::Get().mPointers) {
        // Read before the loop lets go of the buttons, after which IsPressed is false.
        pointer.cancelled = pointer.IsPressed();
        for (int button = 0; button < kPointerButtonCount; ++button) {
            SetButton(pointer, static_cast<PointerButton>(button), false);
        }
    }
    Keyboard& keyboard = Keyboard::Get();
    // SetKey takes the key out of mHeld, which is what ends the loop.
    while (!keyboard.mHeld.empty())
        keyboard.SetKey(keyboard.mHeld.back(), false);
}

} // namespace Engine
