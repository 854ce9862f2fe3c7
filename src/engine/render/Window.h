#pragma once

#include <stdexcept>
#include <string>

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

// Without an open window the sizes are zero and the operations do nothing.
Size PixelSize();
/// In the units of the window system's pointer events.
Size PointSize();
void Resize(int width, int height);
/// Shows the frame that was drawn last.
void Present();

} // namespace Window

} // namespace Engine
