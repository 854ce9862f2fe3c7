/*
 * Converts instants to ISO 8601 text and back. Parsing first matches the fixed part against a
 * shape, which lets the fields be read without further checks for digits. It then takes an
 * optional fraction off the rest, and what remains must be a zone or nothing.
 */
#include "engine/base/UtcTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

using namespace std::chrono;

namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Whether `text` is `shape` with any digit in place of each '0'.
bool HasShape(std::string_view text, std::string_view shape) {
    // Also false when the lengths differ, so a text cut short fails here.
    return std::ranges::equal(text, shape,
                              [](char got, char wanted) { return wanted == '0' ? IsDigit(got) : got == wanted; });
}

// Checks nothing itself: callers pass at most four characters, already known to be digits.
int Number(std::string_view digits) {
    int number = 0;
    for (const char digit : digits)
        number = number * 10 + (digit - '0');
    return number;
}

/// Takes a leading ".123" off the text.
UtcTime::duration TakeFraction(std::string_view& text) {
    UtcTime::duration fraction{};
    if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1]))
        return fraction;
    text.remove_prefix(1);
    // The unit shrinks to one 100 ns step at the seventh digit and to zero after it, so further
    // digits are consumed without effect. ".25" adds 200 ms and 50 ms.
    for (UtcTime::duration unit = 100ms; !text.empty() && IsDigit(text[0]); unit /= 10, text.remove_prefix(1))
        fraction += unit * (text[0] - '0');
    return fraction;
}

std::optional<minutes> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z")
        return 0min;
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00"))
        return std::nullopt;
    const minutes offset = hours(Number(text.substr(1, 2))) + minutes(Number(text.substr(4, 2)));
    return text[0] == '-' ? -offset : offset;
}

} // namespace

std::string FormatIsoTime(UtcTime time) {
    // Rounds towards the past, so the time of day is not negative before 1970 either.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int(date.year()),
                                   unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
                                   clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
    // The point stops the trimming before the seconds: "10.2500000" becomes "10.25", and
    // "10.0000000" becomes "10." and then "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return time == kZeroDate ? text : text + "Z";
}

std::optional<UtcTime> ParseIsoTime(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (!HasShape(text.substr(0, kShape.size()), kShape))
        return std::nullopt;
    const auto field = [text](std::size_t start, std::size_t length = 2) { return Number(text.substr(start, length)); };
    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    // The calendar check refuses days such as 30 February; a leap second, 60, is refused too.
    if (!date.ok() || field(11) > 23 || field(14) > 59 || field(17) > 59)
        return std::nullopt;

    std::string_view rest = text.substr(kShape.size());
    const UtcTime::duration fraction = TakeFraction(rest);
    const std::optional<minutes> offset = ParseZone(rest);
    if (!offset)
        return std::nullopt;
    // A zone ahead of UTC has a positive offset, so it is subtracted: 17:05 at +02:00 is 15:05
    // UTC.
    return UtcTime(sys_days(date)) + hours(field(11)) + minutes(field(14)) + seconds(field(17)) + fraction - *offset;
}

} // namespace Engine
