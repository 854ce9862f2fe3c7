#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/MouseFingers.h"

#include <optional>
#include <string>

union SDL_Event;

namespace Engine {

/// Brings the open window's events to `Input`, and keeps the clipboard and the on-screen keyboard in step.
///
/// A left drag stands in for fingers: with Ctrl a pinch and twist, with Shift two fingers, with both three.
class SystemEvents {
public:
    SystemEvents();

    /// Call before each frame.
    void Pump();

    /// Whether the user asked to close the window since the last call.
    bool TakeCloseRequest();
    bool IsMinimised() const { return mMinimised; }
    /// Whether a display came, went or changed, or the window moved to another, since the last call.
    bool TakeDisplayChange();

private:
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void ReadClipboard();
    void UpdateTextEntry();
    /// Keeps the screen awake while the device's sleep time-out says never.
    void UpdateScreenSaver();

    MouseFingers mMouseFingers;
    std::string mClipboard; ///< As the system last had it.
    bool mShift = false;
    bool mControl = false;
    bool mCloseRequested = false;
    bool mMinimised = false;
    bool mDisplayChanged = false;
    std::optional<bool> mKeptAwake;
};

} // namespace Engine
