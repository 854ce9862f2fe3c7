/*
 * Runs the application frame by frame, in a window or without. The constructor opens the window,
 * starts the runtime and loads the first scene. Each `Step` then takes in events, copies the
 * window's state to the shared `Device`, runs the runtime and presents the result, and `KeepPace`
 * sleeps for a time counted from the start that `Step` noted. `DescribeDevice` fills in the device
 * from the options, and the window's real measures replace some of them later.
 */
#include "player/Player.h"

#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/locale/Localization.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

#include <csignal>
#include <thread>

using namespace Engine;

namespace Morvana {
namespace {

// A signal handler may portably write little more than a flag of this type, so the work of
// quitting is left to `Step`, which looks at it once a frame.
volatile std::sig_atomic_t interrupted = 0;
// `Player::Step` sets this before it steps the runtime, and the system added by `RegisterPlayer`
// reads it during that step.
PerRun<bool> frameIsWanted;

/// The first Ctrl+C ends the run in good order, so that what it has to save is saved; a second one kills it.
void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int received) {
            interrupted = 1;
            std::signal(received, SIG_DFL);
        });
    }
}

/// "fr-FR" for the locale "fr_FR.UTF-8".
std::string SystemLanguage() {
    // LC_ALL overrides the others and LANG is the general fallback. A variable that is unset,
    // empty or names no known culture passes the choice on to the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        // Cuts off the encoding and the modifier: "de_DE@euro" is looked up as "de_DE". Without
        // either, the whole text is used.
        if (const auto culture = Culture::Named(locale.substr(0, locale.find_first_of(".@")));
            culture && !locale.empty())
            return culture->Name();
    }
    return "en-US";
}

Json ReadConfiguration(const std::string& file) {
    try {
        Json configuration = Json::Parse(Files::ReadText(file));
        // Thrown inside the try block, so that this failure gets the file's name in front just as
        // a syntax error does.
        if (!configuration.IsObject())
            throw JsonError("a configuration is a JSON object");
        return configuration;
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

} // namespace

void RegisterPlayer() {
    Runtime::AddSystem(Stage::Draw, [] {
        if (*frameIsWanted)
            Rendering::Get().DrawFrame();
    });
}

void DescribeDevice(const Options& options, std::vector<std::string> arguments) {
    Device& device = Device::Current();
    device.UseFolders(options.content, options.home);
    device.arguments = std::move(arguments);
    device.headless = options.headless;
    // With a window these are only first values, which `FollowWindow` replaces by the real ones.
    // Without, they hold until `Resize`.
    device.screenWidth = options.size.width;
    device.screenHeight = options.size.height;
    device.dotsPerInch = options.dotsPerInch.value_or(Device::kReferenceDotsPerInch);
    // Without a display there is nowhere for another application to appear.
    if (options.headless)
        device.openUrl = [](const std::string& url) { Log::Info("Would open {}", url); };
    if (!options.configuration.empty())
        device.configuration = ReadConfiguration(options.configuration);

    const auto culture = Culture::Named(options.language.empty() ? SystemLanguage() : options.language);
    if (!culture)
        throw std::invalid_argument(fmt::format("\"{}\" is not a language code such as fr or fr-FR", options.language));
    device.language = culture->Name();
    Culture::SetCurrent(*culture);
}

Player::Player(const Options& options) : mOptions(options) {
    QuitOnSignals();
    if (!options.headless) {
        // Holds a value exactly when there is a window, and `Step` tests it for that.
        mEvents.emplace();
        // The monitor chosen in the display settings; the window system's own choice when none was.
        Window::Open({"Morvana", options.size.width, options.size.height, Preferences::GetInt(kMonitorKey, -1)});
        // Done before the scene loads, so that the scene finds the window's real size and density
        // on the device.
        FollowWindow();
        UseWindowAsScreen();
    }
    // A fixed time step and a fixed seed let a script meet the same simulated time and random
    // numbers when it is run again.
    if (!options.script.empty()) {
        Time::UseFixedStep(kFrameSeconds);
        Random::Shared() = Random(1);
    }
    mRuntime.emplace();
    if (!options.language.empty())
        Localization::Get().IgnoreStoredLanguage();
    LoadFirstScene();
}

void Player::RunUntilQuit() {
    while (!Runtime::IsQuitRequested()) {
        Step();
        KeepPace();
    }
}

void Player::Step() {
    mFrameStart = std::chrono::steady_clock::now();
    if (mEvents) {
        mEvents->Pump();
        FollowWindow();
    }
    // The current frame still runs to its end, since `RunUntilQuit` looks at the request only
    // before the next one.
    if (interrupted || (mEvents && mEvents->TakeCloseRequest()))
        Runtime::RequestQuit();

    // The list is renewed before the event is raised, so that listeners find the new displays on
    // the device.
    if (mEvents && mEvents->TakeDisplayChange()) {
        ReadDisplays();
        Device::Current().displaysChanged.Raise();
    }
    if (mEvents)
        Runtime::SetPaused(mEvents->IsMinimised());

    // Without a window, or with a minimised one, only `mAlwaysDrawing` asks for a picture. The
    // rest of the frame runs either way.
    const bool shown = mEvents && !mEvents->IsMinimised();
    *frameIsWanted = shown || mAlwaysDrawing;
    mRuntime->Step();
    if (shown)
        Window::Present();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - mFrameStart).count();
    mFrameTimes = {mFrameTimes.count + 1, mFrameTimes.total + seconds, std::max(mFrameTimes.longest, seconds)};
}

void Player::KeepPace() const {
    // A script's frames are its own steps. Otherwise a little short, so that a display's own pace is never just missed.
    const int wanted = Time::TargetFrameRate();
    // At a target of 30 a frame has 33.3 ms and the sleep ends 30 ms after its start; with no
    // target, 15 ms after. A script gets the full 16.7 ms whatever the target. A moment already
    // past ends the sleep at once, so a slow frame adds no wait.
    const double frame = wanted > 0 ? 1.0 / wanted : kFrameSeconds;
    const double seconds = mOptions.script.empty() ? frame * 0.9 : kFrameSeconds;
    std::this_thread::sleep_until(mFrameStart + std::chrono::duration<double>(seconds));
}

void Player::Resize(Window::Size size) {
    Window::Resize(size.width, size.height);
    // Without a window `Step` never calls `FollowWindow`, so the device has to learn the size
    // here. With one, the next `Step` puts in the window's size in pixels.
    Device::Current().screenWidth = size.width;
    Device::Current().screenHeight = size.height;
}

Player::FrameTimes Player::TakeFrameTimes() {
    return std::exchange(mFrameTimes, {});
}

void Player::FollowWindow() {
    const Window::Size pixels = Window::PixelSize();
    const Window::Size points = Window::PointSize();
    // Without a usable size the device keeps its last measures. The width in points must also be
    // above 0 because it is divided by below.
    if (pixels.width <= 0 || pixels.height <= 0 || points.width <= 0)
        return;
    Device& device = Device::Current();
    device.screenWidth = pixels.width;
    device.screenHeight = pixels.height;
    // A window 1280 points wide that covers 2560 pixels gets twice the reference density, unless
    // the options fix the density.
    device.dotsPerInch = mOptions.dotsPerInch.value_or(Device::kReferenceDotsPerInch * pixels.width / points.width);
}

void Player::UseWindowAsScreen() {
    Device& device = Device::Current();
    // Both operations refresh the device at once, so their caller finds the new size there without
    // waiting for the next frame.
    device.swapScreenSides = [this] {
        const Window::Size points = Window::PointSize();
        Window::Resize(points.height, points.width);
        FollowWindow();
    };
    device.setScreenMode = [this](DisplayMode mode, bool fullScreen) {
        Window::SetMode(mode, fullScreen);
        FollowWindow();
        ReadDisplays();
    };
    ReadDisplays();
}

void Player::ReadDisplays() {
    Device& device = Device::Current();
    std::vector<Display> displays = Window::Displays();
    if (displays.empty())
        return;
    device.displays = std::move(displays);
    // An unknown display, given as a negative index, counts as the first one. That entry exists,
    // since an empty list has returned above.
    device.currentDisplay = std::max(Window::DisplayIndex(), 0);
    device.fullScreen = Window::IsFullScreen();
}

void Player::LoadFirstScene() {
    // A name ending in ".json" is loaded as a file, other text as the name of a scene, and no text
    // stands for the first scene in the build list.
    if (Paths::Ending(mOptions.scene) == ".json")
        Scenes::LoadFile(mOptions.scene);
    else if (!mOptions.scene.empty())
        Scenes::Load(mOptions.scene);
    else if (const std::vector<std::string> scenes = Scenes::BuildList(); !scenes.empty())
        Scenes::Load(scenes.front());
    else
        throw ContentError(fmt::format("{}/application.json lists no scene: name one with --scene", mOptions.content));
}

} // namespace Morvana
