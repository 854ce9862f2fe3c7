/*
 * Feeds gestures with pointers once per frame. The friend class Input can reach the private steps:
 * BeginFrame wipes what the last frame left, Find and Add give access to the pointers, and
 * Dispatch acts on them. BeginFrame must run before new positions and flags are written, because
 * it copies each position into previousPosition and clears the flags. Dispatch hit-tests new
 * presses, lets the busy gestures follow, and only then captures the presses. The hit found at the
 * press stays in the pointer, and HandOverToScene can later replace it.
 */
#include "engine/input/TouchManager.h"

#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/input/Gesture.h"
#include "engine/input/TouchLayer.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine {
namespace {

PerRun<TouchManager> touchManager;

// Bits outside kAnyButtonHeld count as a change. BeginFrame strips them, so a button that is
// merely held does not report the pointer again in the next frame.
bool HasChanged(const Pointer& pointer) {
    return pointer.position != pointer.previousPosition || pointer.scroll != Vector2() ||
           (pointer.buttons & ~kAnyButtonHeld) != 0;
}

} // namespace

TouchManager& TouchManager::Get() {
    return *touchManager;
}

bool TouchManager::IsRightButtonHeld() const {
    return !mPointers.empty() && mPointers.front().HoldsOnly(PointerButton::Right);
}

Vector2 TouchManager::ScreenSize() const {
    return Device::Current().ScreenSize();
}

Vector2 TouchManager::Normalized(Vector2 position) const {
    const Vector2 size = ScreenSize();
    // The divisor is at least 1, so a screen of size zero gives no division by zero. On a screen
    // 1920 wide, x = 960 gives 0.5. Nothing is clamped: a position off the screen gives a value
    // outside 0 to 1.
    return {position.x / std::max(size.x, 1.0f), position.y / std::max(size.y, 1.0f)};
}

float TouchManager::DragThreshold() const {
    constexpr float kInches = 0.05f;
    // At 160 dots per inch this gives 8 pixels.
    return kInches * Device::Current().dotsPerInch;
}

void TouchManager::AddLayer(TouchLayer& layer, int position, bool moveIfListed) {
    // With moveIfListed false, a listed layer keeps its place and `position` is ignored.
    if (!moveIfListed && std::ranges::find(mLayers, Ref<TouchLayer>(layer)) != mLayers.end())
        return;
    RemoveLayer(layer);
    // The position counts in the list after the removal. From A, B, C, moving A to 1 gives B, A,
    // C; moving it to 2 finds only two layers left and appends it.
    const bool inside = position >= 0 && position < std::ssize(mLayers);
    mLayers.insert(inside ? mLayers.begin() + position : mLayers.end(), Ref<TouchLayer>(layer));
}

void TouchManager::RemoveLayer(const TouchLayer& layer) {
    std::erase_if(mLayers, [&layer](const Ref<TouchLayer>& listed) { return !listed || listed.Get() == &layer; });
}

PointerHit TouchManager::HitTest(const Pointer& pointer) const {
    // A UI object ends the search here, with no layer in the hit. Without a UI test, the layers
    // are asked directly.
    if (const Ref<Object> widget = mUiHitTest ? mUiHitTest(pointer.position) : nullptr)
        return {widget, {}, true};
    return HitLayers(pointer);
}

PointerHit TouchManager::HitLayers(const Pointer& pointer) const {
    for (const Ref<TouchLayer>& layer : mLayers) {
        if (!layer)
            continue;
        // Each layer gets a fresh hit, so what one layer wrote before it passed cannot reach the
        // next layer's result.
        PointerHit hit{{}, layer, false};
        const TouchLayer::Answer answer = layer->Hit(pointer, hit);
        if (answer == TouchLayer::Answer::Hit)
            return hit;
        // Discard gives an empty hit, although layers further back might have answered.
        if (answer == TouchLayer::Answer::Discard)
            break;
    }
    return {};
}

void TouchManager::BeginFrame() {
    // A released pointer stays listed through the frame of its release, so that Dispatch can still
    // show it to the gestures. It goes at the start of the next frame.
    std::erase_if(mPointers,
                  [](const Pointer& pointer) { return pointer.id != Pointer::kMouseId && !pointer.IsPressed(); });
    for (Pointer& pointer : mPointers) {
        pointer.previousPosition = pointer.position;
        pointer.scroll = {};
        pointer.buttons &= kAnyButtonHeld;
        pointer.justPressed = pointer.justReleased = pointer.cancelled = false;
    }
}

// The result points into mPointers: use it before the next Add or BeginFrame, which may move the
// elements.
Pointer* TouchManager::Find(int id) {
    const auto found = std::ranges::find(mPointers, id, &Pointer::id);
    return found == mPointers.end() ? nullptr : &*found;
}

Pointer& TouchManager::Add(int id, PointerKind kind, Vector2 position) {
    // The mouse goes to the front because IsRightButtonHeld reads the first pointer. Add does not
    // look for the id, so call Find first.
    Pointer& pointer = *mPointers.emplace(id == Pointer::kMouseId ? mPointers.begin() : mPointers.end());
    pointer.id = id;
    pointer.kind = kind;
    pointer.position = pointer.previousPosition = position;
    return pointer;
}

void TouchManager::Dispatch() {
    // All new presses are tested before any gesture runs, so a gesture that changes the scene
    // cannot alter what another press of this frame lands on.
    for (Pointer& pointer : mPointers) {
        if (pointer.justPressed) {
            pointer.pressHit = HitTest(pointer);
            pointer.handedOver = false;
        }
    }
    // Moves and releases come before presses: a finger that lands adds nothing to this frame's step.
    for (const Ref<Gesture>& gesture : mBusyGestures) {
        if (gesture)
            gesture->Guarded([&] { gesture->Follow(mPointers); });
    }
    std::erase_if(mBusyGestures, [](const Ref<Gesture>& gesture) { return !gesture || gesture->PointerCount() == 0; });

    std::vector<Pointer> changed;
    for (const Pointer& pointer : mPointers) {
        if (pointer.justPressed)
            Capture(pointer);
        if (HasChanged(pointer))
            changed.push_back(pointer);
    }
    if (!changed.empty())
        pointersUpdated.Raise(changed);
}

// Walks from the hit object up to its root without stopping at the first taker, so one press can
// drive gestures on a button and on the panel around it.
bool TouchManager::Capture(const Pointer& pointer) {
    bool taken = false;
    for (const Object* object = pointer.pressHit.target.Get(); object; object = object->Parent()) {
        for (Gesture* gesture : object->GetAll<Gesture>()) {
            if (!gesture->IsActiveAndEnabled() || (pointer.handedOver && !gesture->TakesHandedOver()))
                continue;
            // The count is read before Take: a gesture that already holds a pointer is in the
            // list, and a second entry would make it follow twice per frame.
            if (gesture->PointerCount() == 0)
                mBusyGestures.push_back(gesture);
            gesture->Take(pointer);
            taken = true;
        }
    }
    return taken;
}

bool TouchManager::HandOverToScene(int pointerId) {
    Pointer* pointer = Find(pointerId);
    if (!pointer || !pointer->IsPressed() || !pointer->pressHit.onUi || pointer->handedOver)
        return false;
    // Works on a copy, so a failed hand-over leaves the listed pointer as it was. The copy's
    // handedOver must be set before Capture, which reads it to choose the gestures.
    Pointer taken = *pointer;
    taken.pressHit = HitLayers(*pointer);
    taken.handedOver = true;
    // The gestures follow it from here: what it moved on the UI is not theirs.
    taken.previousPosition = taken.position;
    if (!taken.pressHit.target || !Capture(taken))
        return false;
    pointer->pressHit = taken.pressHit;
    pointer->handedOver = true;
    return true;
}

} // namespace Engine
