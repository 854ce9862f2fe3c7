#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An instant in steps of 100 ns. Unlike the system clock's own, it reaches from the year 1 to 9999.
using UtcTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

/// Stands for an unknown date.
inline constexpr UtcTime kZeroDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// "2024-03-09T17:05:00.25Z"; the zero date has no "Z".
std::string FormatIsoTime(UtcTime time);

/// Reads that form, also with an offset ("+02:00") or with no zone, which counts as UTC.
std::optional<UtcTime> ParseIsoTime(std::string_view text);

} // namespace Engine
