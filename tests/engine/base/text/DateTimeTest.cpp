/*
 * Covers reading, writing and shifting dates that carry an offset from universal time, then time
 * spans counted in ticks of 100 nanoseconds. Dates are read by one exact format and written by
 * custom ones that follow a culture. Reading gives an empty optional on a mismatch, and so does a
 * malformed span format.
 */
#include "engine/base/text/DateTime.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace std::chrono;

namespace {

constexpr std::string_view kExact = "yyyy/MM/dd HH:mm:ss zzz";

// The day and time are those of the local clock, not universal time: 7h with an offset of 120
// minutes is the instant 05:00 UTC.
DateTimeOffset At(sys_days day, hours hour, minutes minute, seconds second, minutes offset) {
    return {UtcTime(day) + hour + minute + second, offset};
}

TEST(DateTime, TheExactFormatReadsADateWithItsOffsetAndRefusesAnythingElse) {
    const std::optional<DateTimeOffset> start = ParseExactDateTime("2016/06/21 07:00:00 +02:00", kExact);
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, At(2016y / 6 / 21, 7h, 0min, 0s, 120min));
    EXPECT_EQ(start->UniversalTime(), UtcTime(sys_days(2016y / 6 / 21) + 5h));
    EXPECT_EQ(start->ToString(), "06/21/2016 07:00:00 +02:00");
    // The very first moment reads as the empty date, so a text holding it can't be told apart from
    // no date.
    EXPECT_EQ(ParseExactDateTime("0001/01/01 00:00:00 -00:00", kExact), DateTimeOffset::Empty());
    EXPECT_EQ(ParseExactDateTime("2020/02/29 23:59:59 -09:30", kExact), At(2020y / 2 / 29, 23h, 59min, 59s, -570min));

    // Every field needs its full number of digits, and nothing may follow. 2019 has no 29
    // February, the hours end at 23, and midnight of the first day with +01:00 would fall an hour
    // before the calendar begins.
    for (const std::string_view wrong :
         {"2016/06/21 07:00:00", "2016-06-21 07:00:00 +02:00", "2016/6/21 07:00:00 +02:00", "2016/06/21 07:00:00 +2:00",
          "2016/06/21 07:00:00 +02:00 ", "2019/02/29 07:00:00 +02:00", "2016/06/21 24:00:00 +02:00",
          "2016/06/21 07:00:00 +15:00", "0001/01/01 00:00:00 +01:00", ""})
        EXPECT_FALSE(ParseExactDateTime(wrong, kExact)) << wrong;
}

TEST(DateTime, SpansAndSumsGoByTheInstant) {
    const DateTimeOffset start = *ParseExactDateTime("2016/06/21 07:00:00 +02:00", kExact);
    const DateTimeOffset end = *ParseExactDateTime("2016/06/21 21:00:00 +02:00", kExact);
    EXPECT_EQ(end.SecondsSince(start), 14 * 3600);
    EXPECT_EQ(start.AddSeconds(7 * 3600), At(2016y / 6 / 21, 14h, 0min, 0s, 120min));
    const DateTimeOffset elsewhere = *ParseExactDateTime("2016/06/21 05:00:00 +00:00", kExact);
    // 07:00 at +02:00 and 05:00 at +00:00 are the same instant, so the clock readings must not be
    // subtracted as they stand.
    EXPECT_EQ(start.SecondsSince(elsewhere), 0);
}

TEST(DateTime, CustomFormatsFollowTheCulture) {
    const DateTimeOffset date = At(2016y / 6 / 21, 14h, 5min, 9s, 120min);
    const Culture french = *Culture::Named("fr-FR");
    const Culture english = *Culture::Named("en-US");
    // The culture is held by reference, so it must outlive the table. That is why the French and
    // English ones are named variables above and not temporaries.
    struct Case {
        std::string_view format;
        const Culture& culture;
        std::string_view expected;
    };
    // Quotes of either kind keep text literal and a backslash does so for one character, so the h
    // of 14h05 isn't read as an hour. A lone d or t is the culture's own short date or time, while
    // d within a longer format is the day's number.
    const Case cases[] = {
        {"HH:mm", english, "14:05"},
        {"h:mm tt", english, "2:05 PM"},
        {"dddd d MMMM yyyy", french, "mardi 21 juin 2016"},
        {"dddd, MMMM dd", english, "Tuesday, June 21"},
        {"ddd MMM yy", english, "Tue Jun 16"},
        {"HH'h'mm \"à\" ss\\s zzz", french, "14h05 à 09s +02:00"},
        {"yyyy/MM/dd HH:mm:ss zzz", Culture::Invariant(), "2016/06/21 14:05:09 +02:00"},
        {"d", french, "21/06/2016"},
        {"t", french, "14:05"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FormatDateTime(date, test.format, test.culture), test.expected) << test.format;
}

TEST(DateTime, OnlyStandardCodesNameACulture) {
    // Codes are matched whatever their case, and the culture found carries its usual spelling, as
    // the last check shows.
    for (const std::string_view code : {"FR-FR", "EN-US", "ZH-HANS", "ZH-HK", "AR-DZ", "SV-FI"})
        EXPECT_TRUE(StandardCulture(code)) << code;
    for (const std::string_view code : {"SH", "NO-NB", "IW-IL", "XX-YY", ""})
        EXPECT_FALSE(StandardCulture(code)) << code;
    EXPECT_EQ(StandardCulture("FR-FR")->Name(), "fr-FR");
}

TEST(DateTime, TheTimeOfAZoneFollowsItsRulesAndAnUnknownZoneIsTheSystems) {
    // Both instants are noon in universal time, so the expected hours show the offset directly:
    // 13h in Paris in winter, 14h in summer.
    const system_clock::time_point winter = sys_days(2024y / 1 / 15) + 12h;
    const system_clock::time_point summer = sys_days(2024y / 7 / 15) + 12h;
    EXPECT_EQ(InTimeZone(winter, "Europe/Paris"), At(2024y / 1 / 15, 13h, 0min, 0s, 60min));
    EXPECT_EQ(InTimeZone(summer, "Europe/Paris"), At(2024y / 7 / 15, 14h, 0min, 0s, 120min));
    EXPECT_EQ(InTimeZone(summer, "Asia/Kolkata"), At(2024y / 7 / 15, 17h, 30min, 0s, 330min));
    // The system's zone depends on the machine, so two calls are compared instead of expecting a
    // fixed hour.
    EXPECT_EQ(InTimeZone(summer, "Nowhere/Atlantis"), InTimeZone(summer, ""));
}

TEST(TimeSpans, SecondsRoundToTheMillisecondHalfToEvenAndStopAtTheEnds) {
    // A millisecond is 10,000 ticks. 1.2344 s rounds to 1234 ms, or 12,340,000 ticks. Of the exact
    // halves, 0.5 ms goes down to 0 and 1.5 ms up to 2, the even neighbours. NaN counts as no
    // time.
    struct Case {
        double seconds;
        std::int64_t ticks;
    };
    for (const Case& each :
         {Case{0, 0}, Case{1.2344, 12'340'000}, Case{1.2346, 12'350'000}, Case{0.0005, 0}, Case{0.0015, 20'000},
          Case{-2.5, -25'000'000}, Case{3725, 37'250'000'000}, Case{std::nan(""), 0}})
        EXPECT_EQ(TimeSpanFromSeconds(each.seconds).count(), each.ticks) << each.seconds;
    // Values beyond the range stop at its ends, since converting them straight to an integer would
    // be undefined.
    EXPECT_EQ(TimeSpanFromSeconds(1e300), TimeSpan::max());
    EXPECT_EQ(TimeSpanFromSeconds(-1e300), TimeSpan::min());
    EXPECT_EQ(TimeSpanFromSeconds(std::numeric_limits<double>::infinity()), TimeSpan::max());

    // Scaling rounds to whole ticks, not milliseconds, and also half to even: 3.5 gives 4 and 2.5
    // gives 2.
    EXPECT_EQ(ScaleTimeSpan(TimeSpan(7), 0.5).count(), 4);
    EXPECT_EQ(ScaleTimeSpan(TimeSpan(5), 0.5).count(), 2);
    EXPECT_EQ(ScaleTimeSpan(TimeSpanFromSeconds(60), 0.5), TimeSpanFromSeconds(30));
    EXPECT_EQ(ScaleTimeSpan(TimeSpanFromSeconds(60), std::numeric_limits<double>::infinity()), TimeSpan::max());
}

TEST(TimeSpans, CustomFormatsWriteTheComponentsAndRefuseMalformedOnes) {
    struct Case {
        double seconds;
        std::string_view format;
        std::optional<std::string> text;
    };
    // 1 d 02:03:04.5670.
    constexpr double kLong = 86'400 + 2 * 3600 + 3 * 60 + 4.567;
    // Each component is written apart, so 3725 s as minutes and seconds is 02:05 and its hour is
    // dropped. 59.9996 s has already been rounded to 60 s when it is split, hence 01:00. F leaves
    // out trailing zeros where f would keep them, but the dot before it stays, as in "4.". A
    // negative span gets one sign in front of everything.
    const Case cases[] = {
        {0, "mm\\:ss", "00:00"},
        {1, "mm\\:ss", "00:01"},
        {3725, "mm\\:ss", "02:05"},
        {59.9996, "mm\\:ss", "01:00"},
        {kLong, "d\\.hh\\:mm\\:ss\\.fff", "1.02:03:04.567"},
        {kLong, "dd' days 'h'h'm", "01 days 2h3"},
        {kLong, "s\\.FFFFFFF", "4.567"},
        {4, "s\\.FF", "4."},
        {kLong, "\"t=\"ss", "t=04"},
        {-65, "mm\\:ss", "-01:05"},
        {5, "mm:ss", "00:05"},
        {5, "mmm", std::nullopt},
        {5, "fffffffff", std::nullopt},
        {5, "ss\\", std::nullopt},
        {5, "'ss", std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(FormatTimeSpan(TimeSpanFromSeconds(each.seconds), each.format), each.text) << each.format;
    // The smallest span can't be negated within its type, so its days have to be found without
    // doing that.
    EXPECT_EQ(FormatTimeSpan(TimeSpan::min(), "d"), "-10675199");
}

} // namespace
