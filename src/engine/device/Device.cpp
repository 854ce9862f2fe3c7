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
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

std::string UserFolder(const char* variable, std::string_view fallback) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return Absolute(Paths::Join(chosen && *chosen ? chosen : Paths::Join(home ? home : ".", fallback), "morvana"));
}

/// The pictures folder that `xdg-user-dirs` keeps in user-dirs.dirs, as `XDG_PICTURES_DIR="$HOME/Photos"`.
std::string UserPicturesFolder() {
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home ? home : ".";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirs =
        Paths::Join(config && *config ? config : Paths::Join(homeFolder, ".config"), "user-dirs.dirs");
    std::string pictures = Paths::Join(homeFolder, "Pictures");
    if (Files::IsFile(dirs)) {
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
        for (std::string line : Text::Split(Files::ReadText(dirs), "\n")) {
            line = Text::Trim(line);
            if (!line.starts_with(kKey) || !line.ends_with('"'))
                continue;
            std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
            if (value.starts_with("$HOME"))
                value = homeFolder + value.substr(5);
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
    folders.application = Absolute(content);
    folders.readOnlyData = folders.application + "/StreamingAssets";
    folders.persistent = home.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : Absolute(home) + "/data";
    folders.temporary = home.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : Absolute(home) + "/cache";
    folders.preferences = home.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") : Absolute(home) + "/config";
    folders.pictures = home.empty() ? UserPicturesFolder() : Absolute(home) + "/pictures";
}

Orientation Device::ScreenOrientation() const {
    return screenWidth >= screenHeight ? Orientation::LandscapeLeft : Orientation::Portrait;
}

double Device::SystemSteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Device::SystemOpenUrl(const std::string& url) {
    // The opener knows no "--", so what it could take for an option is made a relative path.
    std::string program = "xdg-open";
    std::string argument = url.starts_with('-') ? "./" + url : url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        return Log::Error("Cannot start {} to open {}: {}", program, url, std::generic_category().message(error));
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string InstallationFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace Engine
