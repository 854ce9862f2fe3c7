/*
 * Turns the command line into `Options`, or into an exit status when parsing has ended the run or
 * the options cannot work together. CLI11 writes straight into the fields of one object, so an
 * option that is not given leaves its field as it was.
 */
#include "player/Options.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"

#include <CLI/CLI.hpp>

using namespace Engine;

namespace Morvana {

std::variant<Options, int> ReadOptions(int argc, char** argv) {
    Options options;
    options.content = InstallationFolder() + "/share/content";

    CLI::App app("Presents buildings and other products in 3D.", "morvana");
    app.allow_extras()->footer("Other arguments are left for the scenes.");
    // Applies only to options added after it, so it stays ahead of them. The last of a repeated
    // option wins: after "--size 800x600 --size 1024x768" the size is 1024x768.
    app.option_defaults()->take_last();
    app.add_option("--content", options.content, "The application's content")->check(CLI::ExistingDirectory);
    app.add_option("--config", options.configuration, "Server addresses and keys, as JSON")->check(CLI::ExistingFile);
    app.add_option("--home", options.home, "Where preferences, data and caches go, in place of the XDG folders");
    app.add_option("--scene", options.scene, "The first scene: a name, or a JSON file anywhere");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The screen's size, as 1280x800");
    app.add_option("--dpi", options.dotsPerInch, "The screen's density; at 160 a point is a pixel")
        ->check(CLI::Range(20, 2000));
    app.add_option("--language", options.language, "The language's code, in place of the user's");
    app.add_flag("--headless", options.headless, "Open no window");
    app.add_flag("--quiet", options.quiet, "Log only warnings and errors");
    app.add_option("--script", options.script, "Run these commands, then quit")->check(CLI::ExistingFile);
    app.add_option("--output", options.output, "The folder below which a script's screenshots go")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error, and returns 0 for help and another number for an error.
        return app.exit(error);
    }
    // Nobody could see the application or touch it, so it would run for ever.
    if (options.headless && options.script.empty()) {
        fmt::print(stderr, "--headless needs --script FILE: without a window, a script takes the place of a person "
                           "(see docs/scripts.md)\n");
        return EXIT_FAILURE;
    }
    return options;
}

Window::Size ParseSize(std::string_view text) {
    constexpr int kLargest = 8192;
    std::vector<int> sides;
    for (const std::string& side : Text::Split(text, "x"))
        sides.push_back(Culture::Invariant().ParseInt(side).value_or(0));
    // A side that is no number has become 0 and fails the range check, so "1280xwide" is refused
    // as {1280, 0}. The count is tested first because an empty range has no smallest or largest
    // element.
    if (sides.size() != 2 || std::ranges::min(sides) < 1 || std::ranges::max(sides) > kLargest)
        throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 1280x800, from 1 to {}", text, kLargest));
    return {sides[0], sides[1]};
}

} // namespace Morvana
