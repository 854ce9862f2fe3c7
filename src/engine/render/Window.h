#pragma once

#include "engine/device/Device.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// Says why nothing can be drawn: there is no display, no OpenGL ES 3, or no memory for a target.
struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The process's one window and its GL context. Frames are drawn off screen and only then copied to the window, so a
/// headless run, which never opens it, gets the very same pixels.
namespace Window {

struct Options {
    std::string title;
    int width = 1280; ///< In the window system's units, as in `PointSize`.
    int height = 800;
    /// The index of the display to open on; one that is not connected leaves the choice to the system.
    int display = -1;
};

struct Size {
    int width = 0;
    int height = 0;
};

/// Sets up the allocator for drawing in software. Only a call before the first thread starts has its full effect.
void TuneMemory();

/// Shows the window. To be called before anything is drawn; throws `GraphicsError`.
void Open(const Options& options);
bool IsOpen();

/// Makes an off-screen context unless there is a context already; throws `GraphicsError`. A context lasts as long as
/// the process.
void RequireContext();
/// Begins making the off-screen context on a thread of its own, for the driver to start while the program does other
/// work; `RequireContext` waits for it, and throws what it met. For a program that opens no window, before it
/// touches the display otherwise; it must call `WaitForContext` before it ends, for a driver that the process tears
/// down while it is being started may never finish.
void StartContext();
/// Waits until the context that `StartContext` began is made, or has failed.
void WaitForContext();

// Without an open window the sizes are zero and the operations do nothing.
Size PixelSize();
/// In the units of the window system's pointer events.
Size PointSize();
void Resize(int width, int height);
/// The connected displays, in the system's order; none without an open window.
std::vector<Display> Displays();
/// The index of the display that shows the window, or -1.
int DisplayIndex();
bool IsFullScreen();
/// Full screen in that mode of the window's display, or a window of that size in pixels.
void SetMode(DisplayMode mode, bool fullScreen);
/// Shows the frame that was drawn last.
void Present();

} // namespace Window

} // namespace Engine
