/*
 * Builds the command line from the list of commands, sets up the device and runs the one chosen.
 * Declare turns each command's parameters into parser callbacks that fill one shared Arguments map
 * during parsing. After that the framework is registered and the device gets its folders and
 * configuration, before the command's `run` is called.
 */
#include "Command.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "morvana/Register.h"

#include <CLI/CLI.hpp>

using namespace Engine;
using namespace Tool;

namespace {

std::vector<Command> Commands() {
    std::vector<Command> commands;
    commands.push_back(CallCommand());
    commands.push_back(CheckCommand());
    commands.push_back(IndexCommand());
    commands.push_back(OverpassCommand());
    commands.push_back(PackCommand());
    commands.push_back(WireCommand());
    commands.push_back(ServeCommand());
    commands.push_back(RenameCommand());
    commands.push_back(NewCommand());
    return commands;
}

void Declare(CLI::App& parser, const Command& command, Arguments& arguments) {
    // Fallthrough lets the general options, such as --quiet, stand after the command's name as
    // well.
    CLI::App* options = parser.add_subcommand(command.name, command.help)->fallthrough();
    for (const auto& [name, help, kind] : command.parameters) {
        // Runs only during parsing, after Declare has returned, so the key is copied and
        // `arguments` must outlive the parse. Parameters not given get no entry, which is why
        // commands look up optional ones with find or contains.
        const auto take = [&arguments, key = name](const std::string& value) { arguments[key] = value; };
        if (kind == Command::Parameter::Flag)
            options->add_flag_callback(
                name, [take] { take(""); }, help);
        else
            options->add_option_function<std::string>(name, take, help)->required(kind == Command::Parameter::Required);
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("The commands of Morvana's authors", "morvana-tool");
    std::string content = InstallationFolder() + "/share/content";
    std::string home;
    std::string configuration;
    bool quiet = false;
    parser.add_option("--content", content, "The application's content, which products may refer to");
    parser.add_option("--config", configuration, "Server addresses, key texts and service keys");
    parser.add_option("--home", home, "Where preferences, persistent data and the cache are kept");
    parser.add_flag("--quiet", quiet, "Log only warnings and errors");
    // Exactly one command must be given. The lookup at the end relies on it, and so does the map
    // that all commands share.
    parser.require_subcommand(1);

    const std::vector<Command> commands = Commands();
    Arguments arguments;
    for (const Command& command : commands)
        Declare(parser, command, arguments);
    // Returns from main by itself for --help or a wrong command line, before anything is set up.
    CLI11_PARSE(parser, argc, argv);

    if (quiet)
        Log::ShowFrom(Log::Level::Warning);
    // Covers the setup as well as the command, so an unreadable configuration is also logged and
    // gives status 1.
    try {
        Morvana::RegisterFramework();
        Device& device = Device::Current();
        device.UseFolders(content, home);
        device.headless = true;
        if (!configuration.empty())
            device.configuration = Json::Parse(Files::ReadText(configuration));
        // The search always finds an entry, because the parser's subcommands were declared from
        // this same list.
        return std::ranges::find(commands, parser.get_subcommands().front()->get_name(), &Command::name)
            ->run(arguments);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
