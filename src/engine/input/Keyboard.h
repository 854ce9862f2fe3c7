#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A key that prints an ASCII character has that character's code, in lower case: see KeyOf.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Up = 273,
    Down,
    Right,
    Left,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1, ///< F2 to F12 follow.
    F12 = F1 + 11,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
};

constexpr Key KeyOf(char lowerCaseCharacter) {
    return static_cast<Key>(lowerCaseCharacter);
}

/// "Escape", "F5", "a", "Control"..., in any case.
std::optional<Key> KeyNamed(std::string_view name);

/// A key going down or repeating, or else typed text.
struct KeyStroke {
    Key key = Key::None;
    std::string text; ///< Only when `key` is None.
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool repeat = false;
};

/// This frame's state of the keys.
class Keyboard {
public:
    static Keyboard& Get();

    /// These four stay quiet while a text field takes the keyboard.
    bool IsHeld(Key key) const;
    bool WentDown(Key key) const;
    bool WentUp(Key key) const;
    /// Whether `key` went down this frame and nothing took it yet; it then stays quiet for the rest of the frame, so
    /// that what stands in front, an open menu, answers a key before what lies behind it.
    bool Take(Key key);
    /// "Horizontal" and "Vertical" (arrows or WASD, -1 to 1), "Mouse X" and "Mouse Y" (pixels moved this frame) and
    /// "Mouse Wheel" (notches). Throws std::invalid_argument for another name.
    float Axis(std::string_view name) const;

    /// This frame's key presses and text, in order.
    const std::vector<KeyStroke>& Strokes() const { return mStrokes; }

    /// A text field takes the keyboard while it is edited; a device without keys then shows its on-screen ones.
    void SetTakenForText(bool taken) { mTakenForText = taken; }
    bool IsTakenForText() const { return mTakenForText; }

private:
    friend class Input;

    void BeginFrame();
    void SetKey(Key key, bool down);
    void AddText(std::string text);
    bool IsQuiet() const { return mTakenForText || mWasTakenForText; }

    std::vector<Key> mHeld;
    std::vector<Key> mWentDown;
    std::vector<Key> mWentUp;
    std::vector<KeyStroke> mStrokes;
    bool mTakenForText = false;
    bool mWasTakenForText = false; ///< The Escape that leaves a field must not also act as a shortcut.
};

} // namespace Engine
