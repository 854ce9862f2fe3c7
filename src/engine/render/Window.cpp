#include "engine/render/Window.h"

#include "engine/base/Heap.h"
#include "engine/base/Log.h"
#include "engine/render/Rendering.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <exception>
#include <thread>

namespace Engine::Window {
namespace {

/// Belongs to the process rather than to a run: a driver takes long to start and compiles every shader anew.
struct {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool shown = false;
    /// Making the off-screen context, and what it failed with. Only the main thread touches the thread.
    std::jthread starting;
    bool madeOnThread = false;
    std::exception_ptr failure;
} display;

void Create(const Options& options, Uint32 flags) {
    TuneMemory();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, flags & SDL_WINDOW_HIDDEN ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsError(fmt::format("Cannot reach a display: {}", SDL_GetError()));
    // Finding no display, SDL falls back on one that nobody can see.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0)
        throw GraphicsError("There is no display to open a window on; --headless runs without one");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const int place = options.display >= 0 && options.display < SDL_GetNumVideoDisplays()
                          ? int(SDL_WINDOWPOS_CENTERED_DISPLAY(options.display))
                          : int(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), place, place, options.width, options.height, flags | SDL_WINDOW_OPENGL);
    display.context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!display.context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("Cannot start OpenGL ES 3.0: " + reason);
    }
    display.window = window;
}

} // namespace

void TuneMemory() {
    // A software renderer frees and takes back megabytes with each frame, which is slow if the system gets them.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // The renderer's and the downloads' threads would each keep an arena of their own, whose free pages stay with the
    // process: after a few products launched, a tenth more memory than one arena holds, for no faster frames.
    mallopt(M_ARENA_MAX, 1);
    Heap::GrowInHugePages();
}

void Open(const Options& options) {
    if (display.context)
        throw GraphicsError("The window must be opened once, before anything is drawn");
    if (options.width < 1 || options.height < 1)
        throw GraphicsError(fmt::format("A window cannot measure {}x{}", options.width, options.height));
    Create(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
    display.shown = true;
}

bool IsOpen() {
    return display.shown;
}

void RequireContext() {
    WaitForContext();
    if (std::exchange(display.madeOnThread, false)) [[unlikely]] {
        if (display.failure)
            std::rethrow_exception(std::exchange(display.failure, nullptr));
        SDL_GL_MakeCurrent(display.window, display.context);
    }
    if (display.context)
        return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Create({.width = 1, .height = 1}, SDL_WINDOW_HIDDEN);
}

void WaitForContext() {
    if (display.starting.joinable()) [[unlikely]] {
        display.starting.join();
        display.madeOnThread = true;
    }
}

void StartContext() {
    if (display.context || display.starting.joinable())
        return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Before the thread: it and the driver's threads would otherwise each take an arena of the allocator's.
    TuneMemory();
    display.starting = std::jthread([] {
        try {
            Create({.width = 1, .height = 1}, SDL_WINDOW_HIDDEN);
            // Current on the thread that draws, once it asks.
            SDL_GL_MakeCurrent(display.window, nullptr);
        } catch (...) {
            display.failure = std::current_exception();
        }
        // What SDL keeps for each thread would otherwise stay behind this one.
        SDL_TLSCleanup();
    });
}

Size PixelSize() {
    Size size;
    if (display.shown)
        SDL_GL_GetDrawableSize(display.window, &size.width, &size.height);
    return size;
}

Size PointSize() {
    Size size;
    if (display.shown)
        SDL_GetWindowSize(display.window, &size.width, &size.height);
    return size;
}

void Resize(int width, int height) {
    if (display.shown)
        SDL_SetWindowSize(display.window, width, height);
}

std::vector<Display> Displays() {
    std::vector<Display> displays;
    if (!display.shown)
        return displays;
    const int shown = DisplayIndex();
    const Size drawn = PixelSize();
    for (int index = 0, count = SDL_GetNumVideoDisplays(); index < count; ++index) {
        Display screen;
        const char* name = SDL_GetDisplayName(index);
        screen.name = name ? name : fmt::format("Display {}", index + 1);
        screen.active = index == shown;
        if (SDL_DisplayMode desktop; SDL_GetDesktopDisplayMode(index, &desktop) == 0) {
            screen.systemWidth = desktop.w;
            screen.systemHeight = desktop.h;
        }
        screen.renderingWidth = screen.active ? drawn.width : screen.systemWidth;
        screen.renderingHeight = screen.active ? drawn.height : screen.systemHeight;
        // SDL lists them largest first, and a size once per pixel format.
        for (int m = SDL_GetNumDisplayModes(index) - 1; m >= 0; --m) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(index, m, &mode) != 0)
                continue;
            const DisplayMode entry{mode.w, mode.h, mode.refresh_rate};
            const bool known = std::ranges::any_of(screen.modes, [&](const DisplayMode& other) {
                return other.width == entry.width && other.height == entry.height &&
                       other.refreshRate == entry.refreshRate;
            });
            if (!known)
                screen.modes.push_back(entry);
        }
        displays.push_back(std::move(screen));
    }
    return displays;
}

int DisplayIndex() {
    return display.shown ? SDL_GetWindowDisplayIndex(display.window) : -1;
}

bool IsFullScreen() {
    return display.shown && (SDL_GetWindowFlags(display.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SetMode(DisplayMode mode, bool fullScreen) {
    if (!display.shown)
        return;
    if (fullScreen) {
        SDL_DisplayMode wanted{.format = 0, .w = mode.width, .h = mode.height, .refresh_rate = mode.refreshRate};
        SDL_DisplayMode closest;
        if (SDL_GetClosestDisplayMode(DisplayIndex(), &wanted, &closest) &&
            SDL_SetWindowDisplayMode(display.window, &closest) == 0 &&
            SDL_SetWindowFullscreen(display.window, SDL_WINDOW_FULLSCREEN) == 0)
            return;
        Log::Warning("Cannot show {}x{} in full screen: {}", mode.width, mode.height, SDL_GetError());
    }
    SDL_SetWindowFullscreen(display.window, 0);
    // The window's size is in points, which are pixels unless the display is dense.
    const Size pixels = PixelSize();
    const Size points = PointSize();
    const float pointsPerPixel = pixels.width > 0 ? float(points.width) / float(pixels.width) : 1;
    SDL_SetWindowSize(display.window, std::max(1, int(float(mode.width) * pointsPerPixel)),
                      std::max(1, int(float(mode.height) * pointsPerPixel)));
}

void Present() {
    if (!display.shown)
        return;
    const Size size = PixelSize();
    Rendering::Get().CopyScreenToWindow(size.width, size.height);
    SDL_GL_SwapWindow(display.window);
}

} // namespace Engine::Window
