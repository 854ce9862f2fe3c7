#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Object;
class TouchLayer;

enum class PointerKind { Touch, Mouse, Pen };

/// A finger and a pen's tip count as the left button.
enum class PointerButton { Left, Right, Middle, Fourth, Fifth };
inline constexpr int kPointerButtonCount = 5;

/// Three flags per button: held (bits 0-4), went down this frame (5-9) and went up this frame (10-14).
using ButtonMask = std::uint32_t;

constexpr ButtonMask HeldFlag(PointerButton button) {
    return 1U << static_cast<int>(button);
}
constexpr ButtonMask DownFlag(PointerButton button) {
    return HeldFlag(button) << kPointerButtonCount;
}
constexpr ButtonMask UpFlag(PointerButton button) {
    return DownFlag(button) << kPointerButtonCount;
}
inline constexpr ButtonMask kAnyButtonHeld = (1U << kPointerButtonCount) - 1;

/// What lies under a pointer.
struct PointerHit {
    Ref<Object> target;    ///< Empty over nothing.
    Ref<TouchLayer> layer; ///< Empty on the UI.
    bool onUi = false;
    /// Where the pointer met the target in the world, for a layer that looks into the scene.
    std::optional<Vector3> point;
};

/// One frame's state of the mouse, a finger or a pen. Positions are pixels from the bottom left.
///
/// A pointer is pressed while any of its buttons is held. It is never pressed and released in one frame, and does not
/// move in the frame of its press or release. A finger leaves the list after the frame of its release.
struct Pointer {
    int id = 0; ///< kMouseId, or a number from 0 up that is never used again.
    PointerKind kind = PointerKind::Touch;
    Vector2 position;
    Vector2 previousPosition;
    Vector2 pressPosition;
    Vector2 scroll; ///< Wheel notches of this frame; forward is positive y.
    ButtonMask buttons = 0;
    bool justPressed = false;  ///< Its first button went down this frame.
    bool justReleased = false; ///< Its last button went up this frame.
    bool cancelled = false;    ///< The release is the system's doing, and must not count as a tap.
    PointerHit pressHit;       ///< What its latest press landed on.
    /// Pressed on the UI and handed to the scene since, by `TouchManager::HandOverToScene`: `pressHit` is then what the
    /// scene had under it at the hand-over, and the UI still hears it.
    bool handedOver = false;

    static constexpr int kMouseId = -1;

    bool IsPressed() const { return (buttons & kAnyButtonHeld) != 0; }
    bool IsHeld(PointerButton button) const { return (buttons & HeldFlag(button)) != 0; }
    bool WentDown(PointerButton button) const { return (buttons & DownFlag(button)) != 0; }
    bool WentUp(PointerButton button) const { return (buttons & UpFlag(button)) != 0; }
    /// This button is held, and no other flag is set.
    bool HoldsOnly(PointerButton button) const { return buttons == HeldFlag(button); }
    Vector2 Delta() const { return position - previousPosition; }
};

} // namespace Engine
