#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The application's log, written to the standard error stream. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Writes a line to the standard error stream, whoever is capturing the log, unless its level is below the one shown.
void Print(Level level, std::string_view text);

/// The least level that `Print` writes: Warning keeps a person's eye on what went wrong. Captures still receive every
/// line.
void ShowFrom(Level least);

/// While it lives, log lines go to its sink instead of the standard error stream. Captures nest.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    Capture(const Capture&) = delete;
    ~Capture();

private:
    Sink mPrevious;
};

} // namespace Engine::Log
