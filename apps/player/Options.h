#pragma once

#include "engine/render/Window.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Morvana {

/// The player's command line. An empty text stands for an option that was not given.
struct Options {
    std::string content;
    std::string configuration;
    std::string home;
    std::string scene;
    std::string language;
    std::string script;
    /// Where a script's screenshots go when it names them by a relative path.
    std::string output = ".";
    Engine::Window::Size size{1280, 800};
    std::optional<float> dotsPerInch;
    bool headless = false;
    /// Leaves the information lines out of the log that a person reads.
    bool quiet = false;
};

/// The options; or, once help or an error has been printed, the status to exit with.
std::variant<Options, int> ReadOptions(int argc, char** argv);

/// Reads "1280x800". Throws `std::invalid_argument` for anything that a screen could not be.
Engine::Window::Size ParseSize(std::string_view text);

} // namespace Morvana
