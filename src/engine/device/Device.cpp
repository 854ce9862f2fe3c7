/*
 * Keeps what the engine knows of the machine it runs on: its folders, its screen with size and
 * rotation, and a few system services. Rotation requests and changes in how the device is held
 * meet in one turning step, which swaps the screen's sides only when the shape has to change.
 * Callbacks for swapping sides and setting the mode, when present, replace the direct change of
 * the size fields. Folder paths are made absolute when they are set.
 */
#include "engine/device/Device.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Engine {

namespace {

std::string Absolute(const std::string& folder) {
    // The added separator lets parent_path strip just the trailing slash, whether or not the input
    // had one: "/a/b/../c" becomes "/a/b/../c/", then "/a/c/", then "/a/c". Symbolic links are not
    // resolved, and the folder need not exist.
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

std::string UserFolder(const char* variable, std::string_view fallback) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset, as the XDG rules ask. Without HOME the
    // fallback lies under the current folder.
    return Absolute(Paths::Join(chosen && *chosen ? chosen : Paths::Join(home ? home : ".", fallback), "morvana"));
}

/// The pictures folder that `xdg-user-dirs` keeps in user-dirs.dirs, as `XDG_PICTURES_DIR="$HOME/Photos"`.
std::string UserPicturesFolder() {
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home ? home : ".";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirs =
        Paths::Join(config && *config ? config : Paths::Join(homeFolder, ".config"), "user-dirs.dirs");
    // Stays in force when the file is absent or has no usable entry.
    std::string pictures = Paths::Join(homeFolder, "Pictures");
    if (Files::IsFile(dirs)) {
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
        for (std::string line : Text::Split(Files::ReadText(dirs), "\n")) {
            line = Text::Trim(line);
            if (!line.starts_with(kKey) || !line.ends_with('"'))
                continue;
            // Cuts the key and the closing quote. For the line in the example above, 31 characters
            // less 18 and 1 leave the 12 of "$HOME/Photos".
            std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
            if (value.starts_with("$HOME"))
                value = homeFolder + value.substr(5);
            // A relative value is ignored. The loop goes on after a hit, so the last usable line
            // wins.
            if (value.starts_with('/'))
                pictures = value;
        }
    }
    return Absolute(Paths::Join(pictures, "Morvana"));
}

} // namespace

Device& Device::Current() {
    static PerRun<Device> device;
    return *device;
}

void Device::UseFolders(const std::string& content, const std::string& home) {
    // Must be set first, as the next folder is built from it. A relative path is resolved against
    // the current folder at this moment, so later changes of that folder do not matter.
    folders.application = Absolute(content);
    folders.readOnlyData = folders.application + "/StreamingAssets";
    // A given home gathers the four writable folders under itself; an empty one spreads them over
    // the user's own folders.
    folders.persistent = home.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : Absolute(home) + "/data";
    folders.temporary = home.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : Absolute(home) + "/cache";
    folders.preferences = home.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") : Absolute(home) + "/config";
    folders.pictures = home.empty() ? UserPicturesFolder() : Absolute(home) + "/pictures";
}

bool IsLandscape(Orientation orientation) {
    return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
}

bool IsPortrait(Orientation orientation) {
    return orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
}

bool Device::Rotations::Allows(Orientation orientation) const {
    switch (orientation) {
    case Orientation::Portrait:
        return portrait;
    case Orientation::PortraitUpsideDown:
        return portraitUpsideDown;
    case Orientation::LandscapeLeft:
        return landscapeLeft;
    case Orientation::LandscapeRight:
        return landscapeRight;
    default:
        // Values that name no fixed direction are not restricted by these flags.
        return true;
    }
}

// The last turn only chooses between the two directions that fit the shape: at 1920x1080 a last
// turn of PortraitUpsideDown reads as LandscapeLeft. A square screen counts as landscape.
Orientation Device::ScreenOrientation() const {
    // The size has the last word, since a window can be resized by hand.
    if (screenWidth >= screenHeight)
        return mTurn == Orientation::LandscapeRight ? Orientation::LandscapeRight : Orientation::LandscapeLeft;
    return mTurn == Orientation::PortraitUpsideDown ? Orientation::PortraitUpsideDown : Orientation::Portrait;
}

void Device::SetScreenOrientation(Orientation orientation) {
    if (orientation == Orientation::Unknown)
        return;
    // Remembered so that later changes in how the device is held are followed only while rotation
    // is automatic.
    mRequestedOrientation = orientation;
    if (orientation == Orientation::AutoRotation)
        FollowHeldOrientation();
    else
        Turn(orientation);
}

void Device::SetHeldOrientation(DeviceOrientation orientation) {
    // Stored even when a fixed orientation is in force, so that a later switch to automatic
    // rotation can use it at once.
    mHeldOrientation = orientation;
    if (mRequestedOrientation == Orientation::AutoRotation)
        FollowHeldOrientation();
}

void Device::FollowHeldOrientation() {
    // The cast relies on both enumerations giving the four directions the same values. Any other
    // position, or a direction that is not allowed, leaves the screen as it is.
    const auto held = Orientation(mHeldOrientation);
    if ((IsPortrait(held) || IsLandscape(held)) && autoRotation.Allows(held))
        Turn(held);
}

void Device::Turn(Orientation orientation) {
    mTurn = orientation;
    // At 1920x1080 a turn to Portrait swaps the sides, and a further turn to PortraitUpsideDown
    // changes only mTurn. A square screen is left out, since swapping equal sides could never make
    // it portrait.
    if (IsLandscape(orientation) != (screenWidth >= screenHeight) && screenWidth != screenHeight)
        SwapScreenSides();
}

void Device::SwapScreenSides() {
    if (swapScreenSides)
        swapScreenSides();
    else
        std::swap(screenWidth, screenHeight);
}

void Device::SetScreenMode(DisplayMode mode, bool full) {
    if (mode.width <= 0 || mode.height <= 0)
        return Log::Warning("A screen of {}x{} cannot be shown", mode.width, mode.height);
    // The callback takes over completely: the size and full-screen fields are not written here
    // when it is set.
    if (setScreenMode)
        return setScreenMode(mode, full);
    screenWidth = mode.width;
    screenHeight = mode.height;
    fullScreen = full;
}

std::vector<DisplayMode> Device::Resolutions() const {
    // The index may point at no display, which gives an empty list.
    if (currentDisplay < 0 || currentDisplay >= int(displays.size()))
        return {};
    return displays[currentDisplay].modes;
}

Display Device::StandInDisplay() {
    // Designated initialisers must keep the order in which the struct declares its members.
    return {.name = "Screen",
            .active = true,
            .systemWidth = 1920,
            .systemHeight = 1080,
            .renderingWidth = 1920,
            .renderingHeight = 1080,
            .modes = {{1024, 768, 60}, {1280, 720, 60}, {1280, 800, 60}, {1920, 1080, 60}}};
}

// The clock's starting point is arbitrary, so only differences between two readings mean anything.
// Changes to the system's date do not affect it.
double Device::SystemSteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Device::SystemOpenUrl(const std::string& url) {
    // The opener knows no "--", so what it could take for an option is made a relative path.
    std::string program = "xdg-open";
    std::string argument = url.starts_with('-') ? "./" + url : url;
    // The list must end with a null pointer. No shell is involved, so the address arrives as one
    // argument whatever characters it holds.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is returned directly, not left in errno.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        return Log::Error("Cannot start {} to open {}: {}", program, url, std::generic_category().message(error));
    // The finished child stays a zombie until someone waits for it, and waiting here would block
    // the caller. The process id is captured by value because the thread outlives this function.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string InstallationFolder() {
    // Linux links this path to the running program. Two steps up lead from "/opt/game/bin/game" to
    // "/opt/game". An unreadable link throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace Engine
