/*
 * Turns dates and time spans into text, reads dates back, and places an instant in a time zone. A
 * DateTimeOffset holds the local clock reading with its offset already added, so formatting writes
 * the clock as it stands, while comparing goes through UniversalTime(). FormatDateTime leaves the
 * writing to ICU, with a ready style from StandardFormat or a pattern translated by ToIcuPattern;
 * ParseExactDateTime and FormatTimeSpan walk their formats by hand and use no culture. Spans made
 * from real numbers pass through SaturatedTicks, which keeps them within the 64-bit range.
 */
#include "engine/base/text/DateTime.h"

#include "engine/base/text/Text.h"

#include <fmt/format.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

using namespace std::chrono;

using Ticks = UtcTime::duration;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// The list must end with a null pointer, as ICU's lists of ISO codes do.
bool IsIn(const char* const* list, const char* code) {
    for (; *list; ++list) {
        if (std::strcmp(*list, code) == 0)
            return true;
    }
    return false;
}

/// The length of the run of `letter` at the start of `format`.
std::size_t RunOf(std::string_view format, char letter) {
    std::size_t length = 0;
    while (length < format.size() && format[length] == letter)
        ++length;
    return length;
}

std::string OffsetText(minutes offset, std::size_t letters) {
    // The sign is kept apart because dividing would lose it: -30 minutes has 0 whole hours but
    // must read "-00:30". For -90 minutes, one letter gives "-1", two give "-01" and any other
    // count "-01:30".
    const char sign = offset.count() < 0 ? '-' : '+';
    const long total = std::labs(long(offset.count()));
    if (letters == 1)
        return fmt::format("{}{}", sign, total / 60);
    if (letters == 2)
        return fmt::format("{}{:02}", sign, total / 60);
    return fmt::format("{}{:02}:{:02}", sign, total / 60, total % 60);
}

/// Quotes a run of literal text for an ICU pattern.
void AddLiteral(icu::UnicodeString& pattern, std::string_view text) {
    // A pair of quotes with nothing between them would be an apostrophe to ICU, so empty text must
    // add nothing.
    if (text.empty())
        return;
    pattern += '\'';
    pattern += icu::UnicodeString::fromUTF8(icu::StringPiece(Text::Replace(text, "'", "''")));
    pattern += '\'';
}

/// The ICU pattern of a custom format; the offset fields, which ICU writes its own way, are written here.
icu::UnicodeString ToIcuPattern(std::string_view format, minutes offset) {
    icu::UnicodeString pattern;
    // Literal text is collected until the next field and quoted in one piece, because two quoted
    // pieces side by side would read as one with an apostrophe between them. "yyyy-MM-dd zzz" at
    // +02:00 becomes yyyy'-'MM'-'dd' +02:00'.
    std::string literal;
    const auto field = [&](const char* icu) {
        AddLiteral(pattern, literal);
        literal.clear();
        pattern += icu;
    };
    while (!format.empty()) {
        const char letter = format.front();
        const std::size_t run = RunOf(format, letter);
        std::size_t used = run;
        switch (letter) {
        case 'd':
            field(run == 1 ? "d" : run == 2 ? "dd" : run == 3 ? "EEE" : "EEEE");
            break;
        case 'M':
            field(run == 1 ? "M" : run == 2 ? "MM" : run == 3 ? "MMM" : "MMMM");
            break;
        case 'y':
            field(run == 1 ? "y" : run == 2 ? "yy" : run == 3 ? "yyy" : "yyyy");
            break;
        case 'h':
        case 'H':
        case 'm':
        case 's':
            used = std::min<std::size_t>(run, 2);
            field(std::string(used, letter).c_str());
            break;
        case 'f':
        case 'F':
            used = std::min<std::size_t>(run, 7);
            field(std::string(used, 'S').c_str());
            break;
        case 't':
            used = std::min<std::size_t>(run, 2);
            field("a");
            break;
        case 'z':
            used = std::min<std::size_t>(run, 3);
            // Goes in as literal text, since FormatDateTime runs the formatter in GMT and ICU
            // would write a zero offset.
            literal += OffsetText(offset, used);
            break;
        case '"':
        case '\'': {
            // For "'at' HH" the closing quote is at 3, so "at" is copied and four characters are
            // used. An unclosed quote takes the rest of the format.
            const std::size_t end = format.find(letter, 1);
            literal += format.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
            used = end == std::string_view::npos ? format.size() : end + 1;
            break;
        }
        case '\\':
            // A backslash at the very end is used up and writes nothing.
            used = std::min<std::size_t>(format.size(), 2);
            literal += format.substr(1, used - 1);
            break;
        default:
            // One byte at a time is enough even for UTF-8, because the bytes of a character meet
            // again in `literal` before AddLiteral converts them.
            used = 1;
            literal += letter;
        }
        format.remove_prefix(used);
    }
    AddLiteral(pattern, literal);
    return pattern;
}

// The caller owns the result. Null for a letter without a standard format makes FormatDateTime
// treat it as a custom format.
std::unique_ptr<icu::DateFormat> StandardFormat(char letter, const icu::Locale& locale) {
    using Style = icu::DateFormat::EStyle;
    const auto both = [&](Style date, Style time) {
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateTimeInstance(date, time, locale));
    };
    switch (letter) {
    case 'd':
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateInstance(Style::kShort, locale));
    case 'D':
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateInstance(Style::kFull, locale));
    case 't':
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createTimeInstance(Style::kShort, locale));
    case 'T':
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createTimeInstance(Style::kMedium, locale));
    case 'f':
        return both(Style::kFull, Style::kShort);
    case 'F':
        return both(Style::kFull, Style::kMedium);
    case 'g':
        return both(Style::kShort, Style::kShort);
    case 'G':
        return both(Style::kShort, Style::kMedium);
    default:
        return nullptr;
    }
}

/// Reads exactly `digits` digits.
std::optional<int> TakeNumber(std::string_view& text, std::size_t digits) {
    // On failure `text` is left as it was, because the digits are removed only after all of them
    // have been read. Callers ask for at most four, so the value can't overflow.
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (!Text::IsAsciiDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(digits);
    return value;
}

} // namespace

DateTimeOffset DateTimeOffset::AddSeconds(double seconds) const {
    return {clock + duration_cast<Ticks>(duration<double>(seconds)), offset};
}

double DateTimeOffset::SecondsSince(const DateTimeOffset& earlier) const {
    // Both dates go to universal time first, so 12:00 at +02:00 and 10:00 at +00:00 are zero
    // seconds apart.
    return duration<double>(UniversalTime() - earlier.UniversalTime()).count();
}

std::string DateTimeOffset::ToString() const {
    // floor rounds down before the epoch as well, so the time of day left over is never negative.
    const sys_days day = floor<days>(clock);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(clock - day));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02} {}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       OffsetText(offset, 3));
}

std::optional<DateTimeOffset> ParseExactDateTime(std::string_view text, std::string_view format) {
    // Year, month, day, hour, minute, second. A field the format doesn't mention keeps its value
    // here, so "HH:mm" alone gives a time on 1 January of year 1.
    int fields[6] = {1, 1, 1, 0, 0, 0};
    int milliseconds = 0;
    int offsetMinutes = 0;
    const std::pair<std::string_view, int> kFields[] = {{"yyyy", 0}, {"MM", 1}, {"dd", 2},
                                                        {"HH", 3},   {"mm", 4}, {"ss", 5}};
    while (!format.empty()) {
        bool matched = false;
        for (const auto& [name, index] : kFields) {
            if (format.starts_with(name)) {
                const std::optional<int> value = TakeNumber(text, name.size());
                if (!value)
                    return std::nullopt;
                fields[index] = *value;
                format.remove_prefix(name.size());
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        if (format.starts_with("fff")) {
            const std::optional<int> value = TakeNumber(text, 3);
            if (!value)
                return std::nullopt;
            milliseconds = *value;
            format.remove_prefix(3);
        } else if (format.starts_with("zzz")) {
            if (text.empty() || (text.front() != '+' && text.front() != '-'))
                return std::nullopt;
            const int sign = text.front() == '-' ? -1 : 1;
            text.remove_prefix(1);
            const std::optional<int> hours = TakeNumber(text, 2);
            if (!hours || !text.starts_with(':'))
                return std::nullopt;
            text.remove_prefix(1);
            const std::optional<int> minutes = TakeNumber(text, 2);
            // Offsets end at 14 hours: "+14:00" is 840 minutes and passes, "+14:30" is 870 and is
            // refused. The sign is applied to the whole sum, so "-00:30" gives -30.
            if (!minutes || *hours > 14 || *minutes > 59 || *hours * 60 + *minutes > 14 * 60)
                return std::nullopt;
            offsetMinutes = sign * (*hours * 60 + *minutes);
            format.remove_prefix(3);
        } else if (std::isalpha(static_cast<unsigned char>(format.front()))) {
            // A letter that starts none of the fields above is refused rather than matched as
            // text, so "M" or the fifth letter of "yyyyy" fails the parse.
            return std::nullopt;
        } else {
            if (text.empty() || text.front() != format.front())
                return std::nullopt;
            text.remove_prefix(1);
            format.remove_prefix(1);
        }
    }
    if (!text.empty())
        return std::nullopt;
    const year_month_day date{year(fields[0]), month(unsigned(fields[1])), day(unsigned(fields[2]))};
    // ok() knows the length of each month, so 30 February is refused. So are hour 24 and second
    // 60.
    if (fields[0] < 1 || !date.ok() || fields[3] > 23 || fields[4] > 59 || fields[5] > 59)
        return std::nullopt;
    // std::chrono is spelled out for the last term because the local `milliseconds` hides the
    // type.
    const UtcTime clock = UtcTime(sys_days(date)) + hours(fields[3]) + minutes(fields[4]) + seconds(fields[5]) +
                          std::chrono::milliseconds(milliseconds);
    const DateTimeOffset result{clock, minutes(offsetMinutes)};
    // A valid early date can still fall before kZeroDate once a positive offset is taken off.
    if (result.UniversalTime() < kZeroDate)
        return std::nullopt;
    return result;
}

std::string FormatDateTime(const DateTimeOffset& date, std::string_view format, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        culture.Name().empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(culture.Name(), status);
    if (U_FAILURE(status))
        return {};
    std::unique_ptr<icu::DateFormat> formatter;
    // A single letter is tried as a standard format first; one that StandardFormat doesn't know
    // goes on as a custom pattern.
    if (format.size() == 1)
        formatter = StandardFormat(format.front(), locale);
    if (!formatter) {
        status = U_ZERO_ERROR;
        formatter = std::make_unique<icu::SimpleDateFormat>(ToIcuPattern(format, date.offset), locale, status);
        if (U_FAILURE(status))
            return {};
    }
    // The clock's reading is written as it stands, in a zone of no offset.
    formatter->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    // ICU counts time as a double of milliseconds since 1970. The clock is used without taking off
    // its offset, so 14:05 at +02:00 is written as 14:05.
    const double millisecondsSinceEpoch =
        double(duration_cast<std::chrono::milliseconds>(date.clock - UtcTime(sys_days(1970y / 1 / 1))).count());
    icu::UnicodeString text;
    formatter->format(millisecondsSinceEpoch, text);
    return ToUtf8(text);
}

std::optional<Culture> StandardCulture(std::string_view code) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(Text::Replace(code, "_", "-"), status);
    // Stricter than Culture::Named, which checks only the language: a region, if there is one,
    // must also be an ISO country.
    if (U_FAILURE(status) || locale.isBogus() || !IsIn(uloc_getISOLanguages(), locale.getLanguage()))
        return std::nullopt;
    if (*locale.getCountry() && !IsIn(uloc_getISOCountries(), locale.getCountry()))
        return std::nullopt;
    return Culture::Named(code);
}

namespace {

/// A count of steps from a real number, half to even, stopping at the ends of the range.
TimeSpan SaturatedTicks(double ticks) {
    if (std::isnan(ticks))
        return TimeSpan::zero();
    // The largest doubles below the limits of a 64-bit count.
    constexpr double kLimit = 9.2233720368547748e18;
    // The range is tested before the conversion below, because turning a double that doesn't fit
    // into an integer is undefined. Infinities end up at the limits too.
    if (ticks >= kLimit)
        return TimeSpan::max();
    if (ticks <= -kLimit)
        return TimeSpan::min();
    return TimeSpan(std::int64_t(std::nearbyint(ticks)));
}

} // namespace

TimeSpan TimeSpanFromSeconds(double seconds) {
    constexpr double kTicksPerMillisecond = 10'000;
    // Rounds to whole milliseconds before counting ticks: 1.0006 seconds is 1000.6, then 1001
    // milliseconds, which makes 10,010,000 ticks.
    const double milliseconds = std::nearbyint(seconds * 1000);
    return SaturatedTicks(milliseconds * kTicksPerMillisecond);
}

// The count passes through a double, which is exact up to 2^53 ticks, about 28 years. A zero span
// with an infinite factor gives NaN and so stays zero.
TimeSpan ScaleTimeSpan(TimeSpan span, double factor) {
    return SaturatedTicks(double(span.count()) * factor);
}

// Empty for a run of letters that is too long, a quote without its end or a backslash with nothing
// after it. Other characters are copied as they are.
std::optional<std::string> FormatTimeSpan(TimeSpan span, std::string_view format) {
    // The magnitude, without overflow for the shortest span.
    const std::uint64_t ticks = span.count() < 0 ? std::uint64_t(-(span.count() + 1)) + 1 : std::uint64_t(span.count());
    constexpr std::uint64_t kPerSecond = 10'000'000;
    // A span of 1 day, 2 hours, 3 minutes and 4.5 seconds has 93,784 seconds and a fraction of
    // 5,000,000. Days are 93,784 / 86,400 = 1 and hours 93,784 / 3600 = 26, less a full day, 2.
    const std::uint64_t seconds = ticks / kPerSecond;
    const std::uint64_t fraction = ticks % kPerSecond;
    // The sign leads the whole text, as the fields are all taken from the magnitude.
    std::string text = span.count() < 0 ? "-" : "";
    for (std::size_t at = 0; at < format.size();) {
        const char c = format[at];
        const std::size_t run = RunOf(format.substr(at), c);
        switch (c) {
        case 'd':
            if (run > 8)
                return std::nullopt;
            text += fmt::format("{:0{}}", seconds / 86'400, run);
            at += run;
            break;
        case 'h':
        case 'm':
        case 's': {
            if (run > 2)
                return std::nullopt;
            const std::uint64_t value = c == 'h' ? seconds / 3600 % 24 : c == 'm' ? seconds / 60 % 60 : seconds % 60;
            text += fmt::format("{:0{}}", value, run);
            at += run;
            break;
        }
        case 'f':
        case 'F': {
            if (run > 7)
                return std::nullopt;
            // Padding to seven digits keeps the leading zeros: 0.05 seconds is 500,000 ticks,
            // "0500000", and "ff" gives "05". Further digits are cut off, not rounded. 'F' also
            // drops trailing zeros and may leave nothing.
            std::string digits = fmt::format("{:07}", fraction).substr(0, run);
            if (c == 'F')
                digits.erase(digits.find_last_not_of('0') + 1);
            text += digits;
            at += run;
            break;
        }
        case '\\':
            if (at + 1 >= format.size())
                return std::nullopt;
            text += format[at + 1];
            at += 2;
            break;
        case '\'':
        case '"': {
            const std::size_t end = format.find(c, at + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            text += format.substr(at + 1, end - at - 1);
            at = end + 1;
            break;
        }
        default:
            text += c;
            ++at;
        }
    }
    return text;
}

DateTimeOffset InTimeZone(system_clock::time_point instant, const std::string& timeZone) {
    std::unique_ptr<icu::TimeZone> zone;
    if (!timeZone.empty()) {
        zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone)));
        // For a name it doesn't know ICU returns its unknown zone, not null. That falls back to
        // the system's zone, as an empty name does.
        if (*zone == icu::TimeZone::getUnknown())
            zone.reset();
    }
    if (!zone)
        zone.reset(icu::TimeZone::createDefault());
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t raw = 0;
    std::int32_t daylight = 0;
    const double at = double(duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count());
    // `false` says that `at` is universal time, so the hour that repeats when daylight saving ends
    // is not ambiguous. The offset is the sum of both parts: 3,600,000 and 3,600,000 milliseconds
    // make 120 minutes.
    zone->getOffset(at, false, raw, daylight, status);
    const minutes offset = U_FAILURE(status) ? minutes(0) : duration_cast<minutes>(milliseconds(raw + daylight));
    // Adding the time since 1970 to 1970 as a UtcTime keeps this right wherever UtcTime starts
    // counting.
    const UtcTime universal = UtcTime(sys_days(1970y / 1 / 1)) + duration_cast<Ticks>(instant.time_since_epoch());
    return {universal + offset, offset};
}

} // namespace Engine
