#pragma once

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/base/Maths.h"
#include "engine/base/text/DateTime.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class Platform { Linux, Windows, MacOS, Android, IOS, Web };

/// How the screen is turned. `AutoRotation` is only ever asked for: the screen then follows the device.
enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
/// How the device is held, as its motion sensors tell. The upright ones have the values of `Orientation`.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

bool IsLandscape(Orientation orientation);
bool IsPortrait(Orientation orientation);

/// A size that a display can show, in pixels; a rate of 0 is unknown.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

struct Display {
    std::string name;
    bool active = false; ///< Whether the application's window is on it.
    int systemWidth = 0; ///< Its desktop's size.
    int systemHeight = 0;
    int renderingWidth = 0; ///< What the application draws on it; the desktop's size elsewhere.
    int renderingHeight = 0;
    /// Smallest first.
    std::vector<DisplayMode> modes;
};

/// The screen's sleep time-out, in seconds, or one of these.
inline constexpr int kSleepNever = -1;
inline constexpr int kSleepSystem = -2;

/// All that the application knows of the machine it runs on. The player fills it in from the real one; a test sets
/// whatever it wants to simulate.
struct Device {
    static Device& Current();

    /// None ends with a slash.
    struct Folders {
        std::string application;  ///< The application's own content: scenes, templates, resources.
        std::string readOnlyData; ///< Media shipped with the application, read as plain files.
        std::string persistent;
        std::string temporary;
        std::string preferences;
        /// Where the user looks for the pictures that they took.
        std::string pictures;
    } folders;

    /// Points the folders at the content and at a home; an empty `home` stands for the user's XDG folders.
    void UseFolders(const std::string& content, const std::string& home);

    Platform platform = Platform::Linux;
    std::string applicationVersion = "1.0.0";
    /// The user's language, as "en-US".
    std::string language = "en-US";
    /// The process's arguments, the program first.
    std::vector<std::string> arguments;
    /// The deployment's server addresses, key texts and service keys.
    Json configuration;

    int screenWidth = 1280; ///< In pixels.
    int screenHeight = 800;
    float dotsPerInch = kReferenceDotsPerInch;
    bool headless = false;

    /// The density at which a point is a pixel.
    static constexpr float kReferenceDotsPerInch = 160;
    float PixelsPerPoint() const { return dotsPerInch / kReferenceDotsPerInch; }
    /// How many pixels a length on the screen covers.
    float PixelsOfCentimetres(float centimetres) const { return centimetres * 0.39370078f * dotsPerInch; }
    Vector2 ScreenSize() const { return {float(screenWidth), float(screenHeight)}; }
    /// The present one: never `Unknown` nor `AutoRotation`.
    Orientation ScreenOrientation() const;
    /// What the application last asked for: `AutoRotation` at start.
    Orientation RequestedOrientation() const { return mRequestedOrientation; }
    /// A portrait on a landscape screen, or the reverse, swaps the screen's sides. `AutoRotation` turns the screen as
    /// the device is held, within `autoRotation`.
    void SetScreenOrientation(Orientation orientation);
    DeviceOrientation HeldOrientation() const { return mHeldOrientation; }
    /// What the motion sensors report; a desktop has none, and stays `Unknown`.
    void SetHeldOrientation(DeviceOrientation orientation);

    /// The orientations that automatic rotation may take.
    struct Rotations {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
        /// Anything but the four orientations is allowed.
        bool Allows(Orientation orientation) const;
    } autoRotation;

    /// Turns the screen a quarter by swapping its sides; the player points it at its window. When empty, the sizes
    /// above are swapped.
    std::function<void()> swapScreenSides;

    /// Seconds without input before the screen dims, `kSleepNever` or `kSleepSystem`.
    int sleepTimeout = kSleepSystem;

    /// The connected displays in the system's order, and the one that shows the application. Without a window, a
    /// single stand-in display.
    std::vector<Display> displays = {StandInDisplay()};
    int currentDisplay = 0;
    bool fullScreen = false;
    /// Raised by the player when a display comes or goes, or changes its modes.
    Event<> displaysChanged;
    /// Gives the screen that size, in full screen or in a window. The player points it at its window; when empty, the
    /// fields above take the new values.
    std::function<void(DisplayMode mode, bool fullScreen)> setScreenMode;
    void SetScreenMode(DisplayMode mode, bool fullScreen);
    /// The modes of the display that shows the application.
    std::vector<DisplayMode> Resolutions() const;
    static Display StandInDisplay();

    /// At rest its attitude is that of a device held upright, facing forward.
    struct Gyroscope {
        bool enabled = false;
        Quaternion attitude = Quaternion::Euler(-90, 0, 0) * Quaternion::Euler(0, 0, 180);

        /// The attitude in the scene's frame: none at rest.
        Quaternion InScene() const { return Quaternion::Euler(90, 0, 0) * attitude * Quaternion::Euler(0, 0, 180); }
        /// Takes the attitude that gives `rotation` in the scene's frame.
        void SetInScene(Quaternion rotation) {
            attitude = Quaternion::Euler(-90, 0, 0) * rotation * Quaternion::Euler(0, 0, 180).Inverse();
        }
    } gyroscope;

    bool networkReachable = true;
    std::string clipboard;

    /// Seconds on a clock that never goes back, from an arbitrary start.
    std::function<double()> steadySeconds = &SystemSteadySeconds;
    std::function<std::chrono::system_clock::time_point()> utcNow = &std::chrono::system_clock::now;
    /// The zone of the local time, such as "Europe/Paris"; empty for the system's own.
    std::string timeZone;
    /// The time on the device's clock where it is.
    DateTimeOffset LocalNow() const { return InTimeZone(utcNow(), timeZone); }
    /// Shows an address or a file in the application that the user has for it.
    std::function<void(const std::string& url)> openUrl = &SystemOpenUrl;

    static double SystemSteadySeconds();
    static void SystemOpenUrl(const std::string& url);

private:
    void Turn(Orientation orientation);
    void SwapScreenSides();
    void FollowHeldOrientation();

    Orientation mRequestedOrientation = Orientation::AutoRotation;
    /// The last turn, which tells the two portraits, or the two landscapes, apart.
    Orientation mTurn = Orientation::Unknown;
    DeviceOrientation mHeldOrientation = DeviceOrientation::Unknown;
};

/// The folder above that of the running program, which holds `bin` and `share`.
std::string InstallationFolder();

} // namespace Engine
