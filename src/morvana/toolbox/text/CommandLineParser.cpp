#include "morvana/toolbox/text/CommandLineParser.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Culture.h"
#include "engine/device/Device.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

CommandLineParser::CommandLineParser() : args(Device::Current().arguments) {}

CommandLineParser& CommandLineParser::Instance() {
    static PerRun<CommandLineParser> instance;
    return *instance;
}

int CommandLineParser::GetIndex(std::string_view arg) const {
    const auto found = std::ranges::find(args, arg);
    return found == args.end() ? -1 : int(found - args.begin());
}

bool CommandLineParser::hasOneCommand(const std::vector<std::string>& argList) const {
    return std::ranges::find_first_of(args, argList) != args.end();
}

std::string CommandLineParser::GetCommand(std::string_view arg, std::string fallback) const {
    const int index = GetIndex(arg);
    return index >= 0 && index + 1 < std::ssize(args) ? args[index + 1] : fallback;
}

int CommandLineParser::GetCommandInt(std::string_view arg, int fallback) const {
    return Culture::Current().ParseInt(GetCommand(arg, "")).value_or(fallback);
}

float CommandLineParser::GetCommandFloat(std::string_view arg, float fallback) const {
    return Culture::Invariant().ParseFloat(GetCommand(arg, ""), Culture::NumberStyle::Accounting).value_or(fallback);
}

} // namespace Morvana
