#pragma once

#include <string>
#include <vector>

namespace Morvana {

/// The process's arguments, as they were at its first use. Comparisons are exact.
class CommandLineParser {
public:
    CommandLineParser();
    static CommandLineParser& Instance();

    /// -1 when it is absent.
    int GetIndex(std::string_view arg) const;
    bool hasCommand(std::string_view arg) const { return GetIndex(arg) >= 0; }
    bool hasOneCommand(const std::vector<std::string>& argList) const;

    // The argument that follows `arg`, or `fallback` when there is none or it cannot be read.
    std::string GetCommand(std::string_view arg, std::string fallback) const;
    int GetCommandInt(std::string_view arg, int fallback) const;
    /// With a decimal point, whatever the user's culture.
    float GetCommandFloat(std::string_view arg, float fallback) const;

private:
    std::vector<std::string> args;
};

} // namespace Morvana
