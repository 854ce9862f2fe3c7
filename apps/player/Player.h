#pragma once

#include "engine/input/SystemEvents.h"
#include "engine/scene/Runtime.h"
#include "player/Options.h"

#include <chrono>
#include <string_view>
#include <vector>

namespace Morvana {

/// Adds drawing to the frame, after every system of the framework.
void RegisterPlayer();

/// Fills in the `Device` from the machine and the options.
void DescribeDevice(const Options& options, std::vector<std::string> arguments);

/// One run of the application from its first scene, in a window or without.
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// Where the display settings keep the index of the monitor to start on.
    static constexpr std::string_view kMonitorKey = "EngineSelectMonitor";

    /// How long the frames took, leaving out the waits between them.
    struct FrameTimes {
        int count = 0;
        double total = 0;
        double longest = 0;
    };

    /// Throws when there is no display, or the scene does not load.
    explicit Player(const Options& options);

    void RunUntilQuit();

    /// Takes in the window's events, runs a frame and shows it.
    void Step();
    /// Sleeps for what is left of the last frame's time.
    void KeepPace() const;

    void Resize(Engine::Window::Size size);
    /// Without a window, frames are otherwise drawn only when something reads them.
    void SetAlwaysDrawing(bool always) { mAlwaysDrawing = always; }
    /// Since the last call.
    FrameTimes TakeFrameTimes();

private:
    void FollowWindow();
    /// Points the device's screen operations at the window.
    void UseWindowAsScreen();
    void ReadDisplays();
    void LoadFirstScene();

    Options mOptions;
    std::optional<Engine::SystemEvents> mEvents;
    std::optional<Engine::Runtime> mRuntime;
    std::chrono::steady_clock::time_point mFrameStart;
    FrameTimes mFrameTimes;
    bool mAlwaysDrawing = false;
};

} // namespace Morvana
