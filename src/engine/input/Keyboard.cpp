/*
 * Keeps which keys are held and what changed this frame, and answers questions about both. Input
 * calls BeginFrame, then feeds SetKey and AddText, which fill the lists that the queries read
 * until the next frame. Held keys outlive the frame; presses, releases and strokes do not. While
 * text entry has the keyboard the key queries answer no, but the lists go on being kept.
 */
#include "engine/input/Keyboard.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"
#include "engine/input/TouchManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

PerRun<Keyboard> keyboard;

// Names are compared after lowering, so they must be lower case here. A modifier named without a
// side means the left key.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"escape", Key::Escape},
    {"space", Key::Space},
    {"delete", Key::Delete},
    {"up", Key::Up},
    {"down", Key::Down},
    {"right", Key::Right},
    {"left", Key::Left},
    {"insert", Key::Insert},
    {"home", Key::Home},
    {"end", Key::End},
    {"pageup", Key::PageUp},
    {"pagedown", Key::PageDown},
    {"shift", Key::LeftShift},
    {"leftshift", Key::LeftShift},
    {"rightshift", Key::RightShift},
    {"control", Key::LeftControl},
    {"ctrl", Key::LeftControl},
    {"leftcontrol", Key::LeftControl},
    {"rightcontrol", Key::RightControl},
    {"alt", Key::LeftAlt},
    {"leftalt", Key::LeftAlt},
    {"rightalt", Key::RightAlt},
};

bool Has(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string lower = Text::ToLower(name, Culture::Invariant());
    if (lower.size() == 1)
        return KeyOf(lower.front());
    for (const auto& [keyName, key] : kKeyNames) {
        if (keyName == lower)
            return key;
    }
    // "f5" gives 5 and so F1 + 4; "f0", "f13" and names with no number after the f give nothing. A
    // lone "f" was already taken as the letter.
    const int number = lower.starts_with('f') ? Culture::Invariant().ParseInt(lower.substr(1)).value_or(0) : 0;
    if (number < 1 || number > 12)
        return std::nullopt;
    return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

Keyboard& Keyboard::Get() {
    return *keyboard;
}

bool Keyboard::IsHeld(Key key) const {
    return !IsQuiet() && Has(mHeld, key);
}

bool Keyboard::WentDown(Key key) const {
    return !IsQuiet() && Has(mWentDown, key);
}

bool Keyboard::Take(Key key) {
    // Only the press is removed: the key stays held and its stroke stays listed.
    return WentDown(key) && std::erase(mWentDown, key) > 0;
}

bool Keyboard::WentUp(Key key) const {
    return !IsQuiet() && Has(mWentUp, key);
}

float Keyboard::Axis(std::string_view name) const {
    // Arrow and letter together still count as 1, and opposite directions held together cancel to
    // 0.
    const auto either = [this](Key arrow, char letter) { return IsHeld(arrow) || IsHeld(KeyOf(letter)) ? 1.0f : 0.0f; };
    if (name == "Horizontal")
        return either(Key::Right, 'd') - either(Key::Left, 'a');
    if (name == "Vertical")
        return either(Key::Up, 'w') - either(Key::Down, 's');

    const std::vector<Pointer>& pointers = TouchManager::Get().Pointers();
    const auto found = std::ranges::find(pointers, Pointer::kMouseId, &Pointer::id);
    // Without a mouse pointer yet, a default one reads as no movement and no scroll.
    const Pointer mouse = found == pointers.end() ? Pointer() : *found;
    if (name == "Mouse X")
        return mouse.Delta().x;
    if (name == "Mouse Y")
        return mouse.Delta().y;
    if (name == "Mouse Wheel")
        return mouse.scroll.y;
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\"", name));
}

void Keyboard::BeginFrame() {
    mWentDown.clear();
    mWentUp.clear();
    mStrokes.clear();
    // A field that lets go during this frame keeps the keys quiet to its end, and they answer
    // again in the next.
    mWasTakenForText = mTakenForText;
}

void Keyboard::SetKey(Key key, bool down) {
    if (!down) {
        if (std::erase(mHeld, key) > 0)
            mWentUp.push_back(key);
        return;
    }
    KeyStroke stroke;
    stroke.key = key;
    stroke.repeat = Has(mHeld, key);
    // The key itself is not in mHeld yet, so the first stroke of Shift has shift false and its
    // repeats have it true.
    stroke.shift = Has(mHeld, Key::LeftShift) || Has(mHeld, Key::RightShift);
    stroke.control = Has(mHeld, Key::LeftControl) || Has(mHeld, Key::RightControl);
    stroke.alt = Has(mHeld, Key::LeftAlt) || Has(mHeld, Key::RightAlt);
    mStrokes.push_back(stroke);
    if (stroke.repeat)
        return;
    mHeld.push_back(key);
    mWentDown.push_back(key);
}

void Keyboard::AddText(std::string text) {
    mStrokes.emplace_back().text = std::move(text);
}

} // namespace Engine
