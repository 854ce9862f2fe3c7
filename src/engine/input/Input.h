#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"

#include <deque>
#include <map>
#include <string>

namespace Engine {

/// The one way in for input: the window, scripts and tests all queue their events here.
///
/// Each frame starts by applying the queue to the TouchManager and the Keyboard. What follows a press or a release
/// waits for the next frame, so that a click is seen as two steps however slow the frames are.
class Input {
public:
    static Input& Get();

    void MoveMouse(Vector2 position);
    void SetMouseButton(PointerButton button, bool down);
    void TurnWheel(Vector2 notches);

    /// `finger` is any number that tells the fingers now down apart.
    void PressFinger(int finger, Vector2 position, PointerKind kind = PointerKind::Touch);
    void MoveFinger(int finger, Vector2 position);
    void ReleaseFinger(int finger);

    /// Pressing a held key again is a repeat.
    void SetKey(Key key, bool down);
    void TypeText(std::string text);

    /// Lets go of every pointer and key without a tap, as when the window loses the focus.
    void CancelAll();

    bool HasQueuedEvents() const { return !mQueue.empty(); }

    /// Run by the frame loop.
    void Update();

private:
    struct Queued {
        enum class Kind { Move, Press, Release, Wheel, KeyDown, KeyUp, Text, Cancel } kind;
        int pointerId = 0;
        PointerKind pointerKind = PointerKind::Mouse;
        Vector2 value = {};
        PointerButton button = PointerButton::Left;
        Key key = Key::None;
        std::string text = {};
    };

    bool MustWait(const Queued& event) const;
    void Apply(const Queued& event);
    void ApplyToPointer(const Queued& event);
    void ApplyCancel();

    std::deque<Queued> mQueue;
    std::map<int, int> mPointerIdOfFinger;
    int mNextPointerId = 0;
};

} // namespace Engine
