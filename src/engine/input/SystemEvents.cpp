/*
 * Translates SDL events into calls on Input, with positions turned into screen pixels from the
 * bottom left. Pump first settles the clipboard, text entry and screen saver, then drains SDL's
 * queue, handing window, button, finger and key events to their handlers. No pointer or key
 * changes here: Input holds the events until its own Update. Close requests and display changes
 * are kept as flags until they are taken.
 */
#include "engine/input/SystemEvents.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <utility>

namespace Engine {
namespace {

Key ToKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_UP, Key::Up},
                                                     {SDLK_DOWN, Key::Down},
                                                     {SDLK_RIGHT, Key::Right},
                                                     {SDLK_LEFT, Key::Left},
                                                     {SDLK_INSERT, Key::Insert},
                                                     {SDLK_HOME, Key::Home},
                                                     {SDLK_END, Key::End},
                                                     {SDLK_PAGEUP, Key::PageUp},
                                                     {SDLK_PAGEDOWN, Key::PageDown},
                                                     {SDLK_KP_ENTER, Key::Enter},
                                                     {SDLK_AC_BACK, Key::Escape},
                                                     {SDLK_RSHIFT, Key::RightShift},
                                                     {SDLK_LSHIFT, Key::LeftShift},
                                                     {SDLK_RCTRL, Key::RightControl},
                                                     {SDLK_LCTRL, Key::LeftControl},
                                                     {SDLK_RALT, Key::RightAlt},
                                                     {SDLK_LALT, Key::LeftAlt}};
    // Key uses the ASCII codes in this range, so the value carries over unchanged.
    if (code >= 0 && code <= SDLK_DELETE)
        return Key(code);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return Key(int(Key::F1) + code - SDLK_F1);
    for (const auto& [systemCode, key] : kKeys)
        if (systemCode == code)
            return key;
    return Key::None;
}

std::optional<PointerButton> ToButton(int button) {
    // In SDL's order of left, middle, right, which differs from PointerButton's: SDL's 3 gives
    // index 2, Right.
    constexpr PointerButton kButtons[] = {PointerButton::Left, PointerButton::Middle, PointerButton::Right,
                                          PointerButton::Fourth, PointerButton::Fifth};
    if (button < SDL_BUTTON_LEFT || button > SDL_BUTTON_X2)
        return std::nullopt;
    return kButtons[button - SDL_BUTTON_LEFT];
}

/// From fractions of the window, measured from its top left.
Vector2 ToPixels(float x, float y) {
    // y is flipped because positions here grow upwards: (0.25, 0.25) on an 800 by 600 screen is
    // (200, 450).
    return Vector2(x, 1 - y) * Device::Current().ScreenSize();
}

Vector2 MousePixels(Uint32 windowId, int x, int y) {
    // Starting from 1 keeps the divisions valid if SDL finds no such window and leaves the sizes
    // alone.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    // Half a unit aims at the middle of the window's pixel. Going through fractions covers windows
    // measured in other units than the screen: x 0 of 800 on a screen 1600 pixels wide gives 1.
    return ToPixels((x + 0.5f) / width, (y + 0.5f) / height);
}

} // namespace

SystemEvents::SystemEvents() {
    // Left on, these would make SDL report touches as mouse events too, and the reverse, so one
    // press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SystemEvents::Pump() {
    // Comes before the events: a focus gain or Ctrl+V below reads the system's clipboard over the
    // device's, and would lose text the program has just put there.
    UpdateTextEntry();
    UpdateScreenSaver();
    Input& input = Input::Get();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            mCloseRequested = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            break;
        case SDL_DISPLAYEVENT:
            mDisplayChanged = true;
            break;
        case SDL_MOUSEMOTION: {
            const Vector2 cursor = MousePixels(event.motion.windowID, event.motion.x, event.motion.y);
            input.MoveMouse(cursor);
            mMouseFingers.Move(cursor);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event);
            break;
        case SDL_MOUSEWHEEL:
            input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            break;
        }
    }
}

bool SystemEvents::TakeCloseRequest() {
    // Reads and resets in one step, so several requests since the last call count as one.
    return std::exchange(mCloseRequested, false);
}

bool SystemEvents::TakeDisplayChange() {
    return std::exchange(mDisplayChanged, false);
}

void SystemEvents::UpdateScreenSaver() {
    // SDL knows no time-out of its own: any other value leaves the system's.
    const bool awake = Device::Current().sleepTimeout == kSleepNever;
    // Empty until the first call, so that one sets SDL either way; later calls act only on a
    // change.
    if (mKeptAwake == awake)
        return;
    mKeptAwake = awake;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SystemEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Dropped without Release, which would queue ordinary releases ahead of the cancel and let
        // them pass for taps.
        mMouseFingers = {};
        Input::Get().CancelAll();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        ReadClipboard();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // Off the screen, so that nothing stays hovered. A drag goes on outside the window.
        if (SDL_GetMouseState(nullptr, nullptr) == 0)
            Input::Get().MoveMouse({-1, -1});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        mMinimised = true;
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        mDisplayChanged = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        mMinimised = false;
        break;
    }
}

void SystemEvents::HandleMouseButton(const SDL_Event& event) {
    const std::optional<PointerButton> button = ToButton(event.button.button);
    if (!button)
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const bool left = button == PointerButton::Left;
    const Vector2 cursor = MousePixels(event.button.windowID, event.button.x, event.button.y);
    // A mouse press carries no position, so the move has to be queued first.
    Input::Get().MoveMouse(cursor);

    using enum MouseFingers::Hand;
    // Whatever the modifiers are by now, the next left event ends the fingers, so letting go of
    // Shift early leaves none stuck. The mouse pointer gets no left button during such a drag.
    // While a text field is edited, Ctrl and Shift leave the click an ordinary one.
    if (left && mMouseFingers.IsDown())
        mMouseFingers.Release();
    else if (left && down && (mShift || mControl) && !Keyboard::Get().IsTakenForText())
        mMouseFingers.Press(!mShift ? Pinch : mControl ? ThreeFingers : TwoFingers, cursor);
    else
        Input::Get().SetMouseButton(*button, down);
}

void SystemEvents::HandleFinger(const SDL_Event& event) {
    // A touchpad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Keeps the low 31 bits, so the number is never negative and cannot meet those of
    // MouseFingers.
    const int finger = int(event.tfinger.fingerId & std::numeric_limits<int>::max());
    const Vector2 position = ToPixels(event.tfinger.x, event.tfinger.y);
    if (event.type == SDL_FINGERDOWN)
        Input::Get().PressFinger(finger, position);
    else if (event.type == SDL_FINGERMOTION)
        Input::Get().MoveFinger(finger, position);
    else
        Input::Get().ReleaseFinger(finger);
}

void SystemEvents::HandleKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Remembered for later mouse buttons, whose events carry no modifiers.
    mShift = event.key.keysym.mod & KMOD_SHIFT;
    mControl = event.key.keysym.mod & KMOD_CTRL;
    if (const Key key = ToKey(event.key.keysym.sym); key != Key::None)
        Input::Get().SetKey(key, down);
    // Reading the clipboard waits for the program that owns it, so it is not done in every frame.
    if (down && mControl && event.key.keysym.sym == SDLK_v)
        ReadClipboard();
}

void SystemEvents::ReadClipboard() {
    char* text = SDL_GetClipboardText();
    // Both copies are set alike, so UpdateTextEntry does not send the text back. SDL's buffer is
    // freed once copied.
    Device::Current().clipboard = mClipboard = text;
    SDL_free(text);
}

void SystemEvents::UpdateTextEntry() {
    // A difference means that the program changed the device's clipboard since the last exchange.
    if (Device::Current().clipboard != mClipboard) {
        mClipboard = Device::Current().clipboard;
        SDL_SetClipboardText(mClipboard.c_str());
    }
    // Where there are real keys, entry stays on: what is typed just after the click on a field must not be lost.
    const bool wanted = Keyboard::Get().IsTakenForText() || !SDL_HasScreenKeyboardSupport();
    // Acts only when the state differs, so SDL is not told again every frame.
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace Engine
