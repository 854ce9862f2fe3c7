/*
 * Hands each log line to the sink in place, or prints it when there is none.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine::Log {

namespace {

// Recursive, because Write holds it while a sink runs, and a sink that logs locks it again on the
// same thread.
std::recursive_mutex mutex;
Capture::Sink currentSink;
std::atomic<Level> shownFrom = Level::Info;

} // namespace

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    if (currentSink)
        currentSink(level, text);
    else
        Print(level, text);
}

void Print(Level level, std::string_view text) {
    if (level < shownFrom)
        return;
    constexpr std::string_view kLabels[] = {"info", "warning", "error"};
    const std::string line = fmt::format("{}: {}\n", kLabels[int(level)], text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void ShowFrom(Level least) {
    shownFrom = least;
}

Capture::Capture(Sink sink) {
    const std::lock_guard lock(mutex);
    mPrevious = std::exchange(currentSink, std::move(sink));
}

Capture::~Capture() {
    const std::lock_guard lock(mutex);
    // Puts back the sink found at construction, so nested captures must end in reverse order.
    currentSink = std::move(mPrevious);
}

} // namespace Engine::Log
