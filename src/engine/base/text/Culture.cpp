/*
 * Writes and reads numbers with the separators and percent signs of a language and region, which
 * Culture::Named takes from ICU and keeps as plain strings. Writing turns a finite real value into
 * a Decimal, a string of digits with a point position; WriteGeneral and WriteFixed then round,
 * group and choose an exponent on those digits. Reading goes the other way: ToPlainNumber rewrites
 * the text into the form std::from_chars takes, and ReadWhole demands that nothing is left over.
 * Decimal and ReadFormat read their own small numbers with the ParseInt of Invariant().
 */
#include "engine/base/text/Culture.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"

#include <fmt/format.h>
#include <unicode/decimfmt.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Engine {

/// A number as decimal digits: `digits` "25" with `point` 1 is 2.5. Zero has no digits.
struct Culture::Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Needs text in exponent form, with an 'e'. "-1.25e+02" gives digits "125" and point 3, one
    // more than the exponent because the first digit stands before the point.
    static Decimal FromScientific(std::string_view text) {
        Decimal number;
        number.negative = text.starts_with('-');
        const std::size_t exponent = text.find('e');
        std::ranges::copy_if(text.substr(0, exponent), std::back_inserter(number.digits), Text::IsAsciiDigit);
        number.point = *Invariant().ParseInt(text.substr(exponent + 1)) + 1;
        number.Tidy();
        return number;
    }

    // Keeps the first `count` digits: "235" with count 2 becomes "24". A count of 0 can still
    // round up: 0.6 has digits "6" and point 0, and becomes 1. With a negative count the number is
    // below a tenth of the last kept place, so it becomes zero.
    void RoundTo(int count) {
        if (count >= std::ssize(digits))
            return;
        const bool up = count >= 0 && At(count) >= '5';
        digits.resize(static_cast<std::size_t>(std::max(count, 0)));
        if (up) {
            // Nines that carry are dropped, as missing digits read as zeros: "1996" cut to "199"
            // becomes "1", then "2". If there were only nines, the point moves instead, so 9.96 at
            // two digits turns into 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Tidy();
    }

    // Keeps the form the other methods count on: no trailing zeros, and zero as an unsigned number
    // with point 0. A value that rounds away loses its minus, so -0.001 as "F2" is "0.00".
    void Tidy() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty())
            *this = {};
    }

    // Places on either side of the digits read as zeros. 0.05 has digits "5" and point -1, so
    // Range(-1, 1) gives "05", its decimals.
    char At(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    std::string Range(int from, int to) const {
        std::string text;
        for (int index = from; index < to; ++index)
            text += At(index);
        return text;
    }
};

namespace {

struct NumberFormat {
    char style = 'G';
    std::optional<int> digits;
};

// Throws for a letter outside `allowedStyles`, more than two digits or anything else after the
// letter. A letter alone leaves the count empty, so that the caller picks the default.
NumberFormat ReadFormat(std::string_view format, std::string_view allowedStyles) {
    if (format.empty())
        return {};
    // Clearing this bit turns an ASCII lower-case letter into upper case.
    const char style = static_cast<char>(format.front() & ~0x20);
    const std::string_view digits = format.substr(1);
    if (allowedStyles.find(style) == std::string_view::npos || digits.size() > 2 ||
        !std::ranges::all_of(digits, Text::IsAsciiDigit)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a format for this number", format));
    }
    return {style, Culture::Invariant().ParseInt(digits)};
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// A well-formed tag can name a language that ICU has no data for. Only the language is compared,
// so a region is not checked here.
bool IsKnown(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    return std::find(known, known + count, icu::Locale(locale.getLanguage())) != known + count;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    // An empty prefix must not match, or the loop over digits and separators in ToPlainNumber
    // would never end on an empty separator.
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeDigit(std::string_view& text, std::string& into) {
    if (text.empty() || !Text::IsAsciiDigit(text.front()))
        return false;
    into += text.front();
    text.remove_prefix(1);
    return true;
}

// A '+' is dropped because std::from_chars refuses it. A second sign stays in `text`, where the
// callers' check for leftovers rejects it.
void TakeSign(std::string_view& text, std::string& into) {
    if (TakePrefix(text, "-")) {
        into += '-';
    } else {
        TakePrefix(text, "+");
    }
}

/// "(¤12)" and "12-" become "-12".
std::string WithLeadingSign(std::string_view text) {
    std::string bare = Text::Trim(Text::Replace(text, "¤", ""));
    if (bare.starts_with('(') && bare.ends_with(')'))
        return '-' + Text::Trim(bare.substr(1, bare.size() - 2));
    if (bare.ends_with('-') || bare.ends_with('+'))
        return bare.back() + Text::Trim(bare.substr(0, bare.size() - 1));
    return bare;
}

template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    Number value{};
    // from_chars reports success even when it stops early, so the end is compared too: "12x" is
    // refused. A value out of range comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class Integer>
std::optional<Integer> ReadInteger(std::string_view text) {
    const std::string trimmed = Text::Trim(text);
    std::string_view rest = trimmed;
    std::string plain;
    TakeSign(rest, plain);
    while (TakeDigit(rest, plain)) {
    }
    return rest.empty() ? ReadWhole<Integer>(plain) : std::nullopt;
}

struct CurrentCulture {
    Culture culture = Culture::Named("en-US").value_or(Culture::Invariant());
};
PerRun<CurrentCulture> current;

} // namespace

const Culture& Culture::Invariant() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() {
    return current->culture;
}

void Culture::SetCurrent(Culture culture) {
    current->culture = std::move(culture);
}

std::optional<Culture> Culture::Named(std::string_view name) {
    if (name.empty())
        return Invariant();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(Text::Replace(name, "_", "-"), status);
    if (U_FAILURE(status) || !IsKnown(locale))
        return std::nullopt;

    // The percent format supplies all four strings: separators from its symbols, the percent sign
    // and its spacing from its affixes. It owns what `percent` and `symbols` refer to, so the text
    // is copied out before it goes.
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(locale, status));
    const auto* percent = dynamic_cast<const icu::DecimalFormat*>(format.get());
    if (!percent)
        return std::nullopt;

    using Symbols = icu::DecimalFormatSymbols;
    const Symbols& symbols = *percent->getDecimalFormatSymbols();
    icu::UnicodeString affix;
    Culture culture;
    culture.mName = locale.toLanguageTag<std::string>(status);
    culture.mDecimal = ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol));
    culture.mGroup = ToUtf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol));
    culture.mPercentPrefix = ToUtf8(percent->getPositivePrefix(affix));
    culture.mPercentSuffix = ToUtf8(percent->getPositiveSuffix(affix));
    return culture;
}

std::string Culture::EnglishName() const {
    icu::UnicodeString name;
    return ToUtf8(icu::Locale(mName.c_str()).getDisplayName(icu::Locale::getEnglish(), name));
}

std::string Culture::Format(float value, std::string_view format) const {
    return FormatReal(value, format);
}

std::string Culture::Format(double value, std::string_view format) const {
    return FormatReal(value, format);
}

template <std::floating_point Real>
std::string Culture::FormatReal(Real value, std::string_view format) const {
    // Read before the checks below, so a bad format throws for NaN and infinity too.
    const auto [style, digits] = ReadFormat(format, "GRFNP");
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    // Rounding starts from the shortest digits, so that 2.35f, which is a little less, gives 2.4 as a reader expects.
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific);
    const Decimal shortest = Decimal::FromScientific(std::string_view(buffer, written.ptr));
    // The shortest digits never exceed max_digits10, so nothing is rounded; the number only sets
    // where exponents begin. 1e16 is "10000000000000000" with "R" but "1E+16" with "G".
    if (style == 'R')
        return WriteGeneral(shortest, std::numeric_limits<Real>::max_digits10);
    if (style != 'G')
        return WriteFixed(shortest, style, digits.value_or(2));

    constexpr int kUsualPrecision = std::same_as<Real, float> ? 7 : 15;
    const int precision = digits.value_or(0) > 0 ? *digits : kUsualPrecision;
    if (precision <= kUsualPrecision)
        return WriteGeneral(shortest, precision);
    // More digits than usual have to come from the exact binary value: 0.1 as "G20" is
    // "0.10000000000000000555". The format counts digits after the first, hence `precision - 1`.
    return WriteGeneral(Decimal::FromScientific(fmt::format("{:.{}e}", value, precision - 1)), precision);
}

std::string Culture::FormatInteger(std::int64_t value, std::string_view format) const {
    const auto [style, digits] = ReadFormat(format, "GRFNPD");
    // Taken from the text, because the lowest 64-bit value has no positive counterpart.
    const std::string magnitude = std::to_string(value).substr(value < 0 ? 1 : 0);
    if (style == 'D')
        return fmt::format("{}{:0>{}}", value < 0 ? "-" : "", magnitude, digits.value_or(0));

    Decimal number{value < 0, magnitude, static_cast<int>(magnitude.size())};
    number.Tidy();
    if (style != 'G' && style != 'R')
        return WriteFixed(number, style, digits.value_or(2));
    return digits.value_or(0) > 0 ? WriteGeneral(number, *digits) : std::to_string(value);
}

std::string Culture::WriteGeneral(Decimal number, int precision) const {
    constexpr int kLowestPlainExponent = -5;
    // Rounding comes first because it can move the point: 999.6 at three digits becomes 1000,
    // whose exponent 3 is no longer below the precision, giving "1E+03".
    number.RoundTo(precision);
    const int count = static_cast<int>(number.digits.size());
    const int exponent = number.point - 1;
    if (exponent >= kLowestPlainExponent && exponent < precision) {
        return WriteFixed(number, 'F', std::max(count - number.point, 0));
    }
    number.point = 1;
    return fmt::format("{}E{:+03}", WriteFixed(number, 'F', count - 1), exponent);
}

std::string Culture::WriteFixed(Decimal number, char style, int decimals) const {
    // Moving the point multiplies by 100 without rounding error. Zero must keep point 0, or it
    // would be written as "00".
    if (style == 'P' && !number.digits.empty())
        number.point += 2;
    number.RoundTo(number.point + decimals);

    std::string text = number.point > 0 ? number.Range(0, number.point) : "0";
    if (style != 'F') {
        // Works from right to left so that an insertion doesn't shift the places still to come:
        // "1234567" is split at 4, then at 1.
        for (int place = number.point - 3; place > 0; place -= 3)
            text.insert(static_cast<std::size_t>(place), mGroup);
    }
    if (decimals > 0)
        text += mDecimal + number.Range(number.point, number.point + decimals);
    if (style == 'P')
        text = mPercentPrefix + text + mPercentSuffix;
    return number.negative ? '-' + text : text;
}

std::string Culture::ComposeFrom(std::string_view pattern, std::span<const Argument> arguments) const {
    const auto malformed = [pattern] {
        return std::invalid_argument(fmt::format("\"{}\" is not a valid text format for its arguments", pattern));
    };
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Doubled braces are tried before single ones. An item ends at its first '}', so "{0}}}"
        // is the argument followed by a brace.
        if (TakePrefix(rest, "{{")) {
            text += '{';
        } else if (TakePrefix(rest, "}}")) {
            text += '}';
        } else if (TakePrefix(rest, "{")) {
            const std::size_t close = rest.find('}');
            const std::string_view item = rest.substr(0, close);
            const std::size_t colon = item.find(':');
            const std::string_view format = colon == item.npos ? "" : item.substr(colon + 1);
            const auto index = ReadWhole<std::size_t>(item.substr(0, colon));
            if (close == rest.npos || !index || *index >= arguments.size())
                throw malformed();
            const auto write = [&]<class Value>(Value value) {
                if constexpr (std::is_arithmetic_v<Value>) {
                    text += Format(value, format);
                } else {
                    text += value;
                }
            };
            std::visit(write, arguments[*index]);
            rest.remove_prefix(close + 1);
        } else if (rest.starts_with('}')) {
            throw malformed();
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

std::optional<int> Culture::ParseInt(std::string_view text) const {
    return ReadInteger<int>(text);
}

std::optional<std::int64_t> Culture::ParseInt64(std::string_view text) const {
    return ReadInteger<std::int64_t>(text);
}

std::optional<std::string> Culture::ToPlainNumber(std::string_view text) const {
    std::string plain;
    TakeSign(text, plain);
    // Only these spellings pass, though from_chars would also take "inf" or "nan" in any case.
    if (text == "NaN" || text == "Infinity")
        return plain + std::string(text);

    // Nobody types the no-break spaces that some cultures put between groups.
    const bool groupsByBlank = Text::IsBlank(mGroup);
    // A separator counts only after a digit, but group sizes aren't checked: the invariant culture
    // reads "1,2,3" as 123.
    if (TakeDigit(text, plain)) {
        while (TakeDigit(text, plain) || TakePrefix(text, mGroup) || (groupsByBlank && TakePrefix(text, " "))) {
        }
    }
    if (TakePrefix(text, mDecimal)) {
        plain += '.';
        while (TakeDigit(text, plain)) {
        }
    }
    if (TakePrefix(text, "e") || TakePrefix(text, "E")) {
        plain += 'e';
        TakeSign(text, plain);
        while (TakeDigit(text, plain)) {
        }
    }
    // An unfinished "1e" still passes here; ReadWhole refuses it, because from_chars stops before
    // the 'e'.
    return text.empty() ? std::optional(plain) : std::nullopt;
}

std::optional<double> Culture::ParseDouble(std::string_view text, NumberStyle style) const {
    const auto plain = ToPlainNumber(style == NumberStyle::Accounting ? WithLeadingSign(text) : Text::Trim(text));
    return plain ? ReadWhole<double>(*plain) : std::nullopt;
}

std::optional<float> Culture::ParseFloat(std::string_view text, NumberStyle style) const {
    const std::optional<double> value = ParseDouble(text, style);
    if (!value)
        return std::nullopt;
    const float narrowed = static_cast<float>(*value);
    // "1e39" fits a double but not a float and gives empty, while a written "Infinity" stays
    // infinite.
    return std::isinf(narrowed) && !std::isinf(*value) ? std::nullopt : std::optional(narrowed);
}

} // namespace Engine
