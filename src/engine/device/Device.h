#pragma once

#include "engine/base/Json.h"
#include "engine/base/Maths.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class Platform { Linux, Windows, MacOS, Android, IOS, Web };

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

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
    Vector2 ScreenSize() const { return {float(screenWidth), float(screenHeight)}; }
    Orientation ScreenOrientation() const;

    /// At rest its attitude is that of a device held upright, facing forward.
    struct Gyroscope {
        bool enabled = false;
        Quaternion attitude = Quaternion::Euler(-90, 0, 0) * Quaternion::Euler(0, 0, 180);
    } gyroscope;

    bool networkReachable = true;
    std::string clipboard;

    /// Seconds on a clock that never goes back, from an arbitrary start.
    std::function<double()> steadySeconds = &SystemSteadySeconds;
    std::function<std::chrono::system_clock::time_point()> utcNow = &std::chrono::system_clock::now;
    /// Shows an address or a file in the application that the user has for it.
    std::function<void(const std::string& url)> openUrl = &SystemOpenUrl;

    static double SystemSteadySeconds();
    static void SystemOpenUrl(const std::string& url);
};

/// The folder above that of the running program, which holds `bin` and `share`.
std::string InstallationFolder();

} // namespace Engine
