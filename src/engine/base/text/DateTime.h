#pragma once

#include "engine/base/UtcTime.h"
#include "engine/base/text/Culture.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A reading of a clock somewhere, with how far that place's time is ahead of UTC.
struct DateTimeOffset {
    /// The reading itself, as if it were UTC.
    UtcTime clock = kZeroDate;
    std::chrono::minutes offset{0};

    /// The empty value: the year 1, January 1, 00:00:00, offset zero.
    static DateTimeOffset Empty() { return {}; }

    UtcTime UniversalTime() const { return clock - offset; }
    DateTimeOffset AddSeconds(double seconds) const;
    /// Between the instants, whatever the offsets.
    double SecondsSince(const DateTimeOffset& earlier) const;
    bool operator==(const DateTimeOffset&) const = default;

    /// "06/21/2016 14:00:00 +02:00", the invariant culture's usual form.
    std::string ToString() const;
};

/// Reads a text that matches a format exactly, as "yyyy/MM/dd HH:mm:ss zzz": the fields yyyy, MM, dd, HH, mm, ss,
/// fff and zzz ("+02:00"); any other character stands for itself. Nothing for a text that does not match, for a date
/// that does not exist and for a format with other fields. Without zzz the offset is zero.
std::optional<DateTimeOffset> ParseExactDateTime(std::string_view text, std::string_view format);

/// Writes a date-time in a culture by a custom format: d dd ddd dddd (day, weekday), M MM MMM MMMM, y yy yyyy, h hh,
/// H HH, m mm, s ss, f… (fractions), t tt (AM/PM), z zz zzz (offset), "quoted" or \escaped text; any other character
/// stands for itself. A format of one letter is a standard one: d D (short and long date), t T (short and long time),
/// f F g G (both), else the letter itself.
std::string FormatDateTime(const DateTimeOffset& date, std::string_view format, const Culture& culture);

/// The culture of a language-region code such as "FR-FR" or "zh-Hans", only when it is a standard one: codes that are
/// no longer in use or were never ISO codes ("IW-IL", "SH", "NO-NB") give nothing.
std::optional<Culture> StandardCulture(std::string_view code);

/// A length of time, in steps of 100 ns, as the dates count them.
using TimeSpan = UtcTime::duration;

/// Rounded to the millisecond, half to even. Not a number gives zero; beyond the range it stops at the longest span.
TimeSpan TimeSpanFromSeconds(double seconds);
/// Rounded to the step, with the same limits.
TimeSpan ScaleTimeSpan(TimeSpan span, double factor);

/// Writes a span by a custom format, as "mm\:ss" or "h\:mm\:ss\.fff": d… (whole days, at least that many digits),
/// h hh (hours of the day), m mm (minutes of the hour), s ss (seconds of the minute), f… and F… (up to seven digits of
/// the fraction, F without its trailing zeros), 'quoted' or "quoted" text, and a backslash before a character written
/// as is. Any other character stands for itself. A negative span starts with "-". Nothing for a format with a run of
/// letters too long, an unclosed quote or a trailing backslash.
std::optional<std::string> FormatTimeSpan(TimeSpan span, std::string_view format);

/// The time of a time zone at an instant. An empty or unknown zone is the system's own.
DateTimeOffset InTimeZone(std::chrono::system_clock::time_point instant, const std::string& timeZone);

} // namespace Engine
