/*
 * Fixes how numbers are written, read and put into texts under different cultures, with exact
 * strings as the expected results. Malformed formats and patterns throw, whereas unknown culture
 * names and unreadable numbers give an empty optional.
 */
#include "engine/base/text/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

namespace {

// An unknown name makes value() throw, which fails the calling test at once.
Culture Named(std::string_view name) {
    return Culture::Named(name).value();
}

TEST(Culture, WritesFloats) {
    // Without a format, up to seven significant digits are written, with an exponent from 1e7 on.
    // G3 rounds before it picks the exponent, so 999.9 becomes 1E+03. F0 rounds a half away from
    // zero, and a negative value that rounds to zero loses its sign. G9 shows what the float
    // really holds: 2.35 is stored as about 2.3499999.
    const struct {
        const char* culture;
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {"", 0, "", "0"},
        {"", -0.001f, "F1", "0.0"},
        {"", 1.0f / 3, "", "0.3333333"},
        {"", 9999999, "", "9999999"},
        {"", 1e7f, "", "1E+07"},
        {"", 0.00001f, "", "0.00001"},
        {"", -1.5e-6f, "", "-1.5E-06"},
        {"", 1023, "G3", "1.02E+03"},
        {"", 999.9f, "G3", "1E+03"},
        {"", 2.35f, "G9", "2.3499999"},
        {"", 48.5f, "G9", "48.5"},
        {"", 48.856613f, "R", "48.856613"},
        {"", 0.5f, "F0", "1"},
        {"", 0.04f, "F0", "0"},
        {"", 9.996f, "f", "10.00"},
        {"", 0.25f, "P04", "25.0000 %"},
        {"", 0, "P0", "0 %"},
        {"", -std::numeric_limits<float>::infinity(), "F2", "-Infinity"},
        {"en-US", -1234567.5f, "N1", "-1,234,567.5"},
        {"en-US", 0.256f, "P0", "26%"},
        {"fr-FR", 1234.5f, "N1", "1\u202F234,5"},
        {"FR-FR", 0.25f, "P0", "25\u00A0%"},
    };
    for (const auto& [culture, value, format, text] : cases) {
        EXPECT_EQ(Named(culture).Format(value, format), text) << format;
    }
}

TEST(Culture, WritesIntegers) {
    const Culture& culture = Culture::Invariant();
    // The four digits of D4 don't count the sign.
    EXPECT_EQ(culture.Format(-12, "D4"), "-0012");
    EXPECT_EQ(culture.Format(1000, "N0"), "1,000");
    EXPECT_EQ(culture.Format(1023, "G3"), "1.02E+03");
    // The smallest integer has no positive counterpart in its type, so plain negation before
    // writing the digits would overflow.
    EXPECT_EQ(culture.Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Culture, RefusesUnknownNamesAndFormats) {
    EXPECT_FALSE(Culture::Named("zz-ZZ"));
    EXPECT_FALSE(Culture::Named("not a culture"));
    // D is for integers only, so a float with it is refused like an unknown letter.
    for (const char* format : {"D2", "Q", "F100", "F-1"}) {
        EXPECT_THROW(Culture::Invariant().Format(1.5f, format), std::invalid_argument) << format;
    }
}

TEST(Culture, ComposesTexts) {
    const Culture french = Named("fr");
    // Doubled braces are literal ones. The first of the three closing braces ends the item and the
    // other two write one brace. The French culture supplies the comma in 2,0.
    EXPECT_EQ(french.Compose("{{{1:F1}}} {0} {2} {3:D3}", "a", 2.0f, true, 7), "{2,0} a True 007");
    // The one argument has index 0, so {1} points past the end.
    for (const char* pattern : {"{1}", "{0", "}", "{x}", "{}"}) {
        EXPECT_THROW(french.Compose(pattern, 1), std::invalid_argument) << pattern;
    }
}

TEST(Culture, ReadsNumbers) {
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(invariant.ParseInt(" +42 "), 42);
    // The smallest int is readable although its digits alone, 2147483648, are one more than an int
    // holds.
    EXPECT_EQ(invariant.ParseInt("-2147483648"), std::numeric_limits<int>::min());
    for (const char* text : {"", "-", "+-1", "2147483648", "1.0", "1,000"}) {
        EXPECT_FALSE(invariant.ParseInt(text)) << text;
    }

    // Group separators and an exponent may be combined: −1234.5 × 10 is −12345.
    EXPECT_EQ(invariant.ParseFloat(" -1,234.5e+1 "), -12345.0f);
    EXPECT_EQ(invariant.ParseFloat(".5"), 0.5f);
    EXPECT_EQ(Named("fr-FR").ParseFloat("1 234,5"), 1234.5f);
    EXPECT_FALSE(Named("fr-FR").ParseFloat("1.5"));
    EXPECT_TRUE(std::isnan(invariant.ParseFloat("NaN").value()));
    // 1e39 is well formed but larger than any finite float, and it is refused rather than read as
    // infinity.
    for (const char* text : {"", ".", ",1", "1e", "1e39", "0x10", "(1)", "1 2"}) {
        EXPECT_FALSE(invariant.ParseFloat(text)) << text;
    }
    // The accounting style adds parentheses, a trailing sign and a currency sign; parentheses are
    // refused above, without that style.
    for (const char* text : {"(2.5)", "2.5-", "-¤2.5"}) {
        EXPECT_EQ(invariant.ParseFloat(text, Culture::NumberStyle::Accounting), -2.5f) << text;
    }
}

} // namespace
