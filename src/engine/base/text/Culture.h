#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// How a language and region write and read numbers. The process's locale plays no part.
///
/// A number format is a letter and an optional digit count, such as "F2":
///   G  significant digits (7 for a float and 15 for a double unless given), as "1.02E+03" when they don't suffice;
///      the empty format means "G"
///   R  the shortest text that reads back as the same value
///   F  fixed decimals (2 unless given)        N  the same, with group separators
///   P  times 100, as a percentage             D  an integer, padded with zeros
/// Halves round away from zero. Any other format throws std::invalid_argument.
class Culture {
public:
    enum class NumberStyle {
        Plain,      ///< Blanks, a leading sign, group separators, decimals and an exponent.
        Accounting, ///< Also a trailing sign, parentheses for a negative value and the currency sign "¤".
    };

    /// The culture of files and protocols: a decimal point, commas between groups.
    static const Culture& Invariant();
    /// The user's culture; "en-US" until it is set.
    static const Culture& Current();
    static void SetCurrent(Culture culture);
    /// The culture of a name such as "fr-FR", "FR-FR" or "fr"; the empty name is the invariant culture.
    static std::optional<Culture> Named(std::string_view name);

    const std::string& Name() const { return mName; }
    /// "French", or "French (Canada)".
    std::string EnglishName() const;

    std::string Format(float value, std::string_view format = {}) const;
    std::string Format(double value, std::string_view format = {}) const;
    std::string Format(std::integral auto value, std::string_view format = {}) const {
        return FormatInteger(static_cast<std::int64_t>(value), format);
    }

    /// Fills "{0}" and "{1:F2}" in `pattern`; "{{" and "}}" are braces, and booleans read "True" and "False".
    /// Throws std::invalid_argument for a malformed pattern or an index without an argument.
    template <class... Values>
    std::string Compose(std::string_view pattern, const Values&... values) const {
        const Argument arguments[] = {ToArgument(values)..., Argument{}};
        return ComposeFrom(pattern, std::span(arguments, sizeof...(values)));
    }

    /// Blanks, a sign and digits; empty for anything else and for a value out of range.
    std::optional<int> ParseInt(std::string_view text) const;
    std::optional<std::int64_t> ParseInt64(std::string_view text) const;
    /// Also reads "NaN" and "Infinity"; empty for a number too large for the type.
    std::optional<float> ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Plain) const;
    std::optional<double> ParseDouble(std::string_view text, NumberStyle style = NumberStyle::Plain) const;

private:
    using Argument = std::variant<std::string_view, std::int64_t, float, double>;
    struct Decimal;

    template <class Value>
    static Argument ToArgument(const Value& value) {
        if constexpr (std::same_as<Value, bool>) {
            return std::string_view(value ? "True" : "False");
        } else if constexpr (std::integral<Value>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::floating_point<Value>) {
            return value;
        } else {
            return std::string_view(value);
        }
    }

    std::string FormatInteger(std::int64_t value, std::string_view format) const;
    template <std::floating_point Real>
    std::string FormatReal(Real value, std::string_view format) const;
    std::string WriteGeneral(Decimal number, int precision) const;
    std::string WriteFixed(Decimal number, char style, int decimals) const;
    std::string ComposeFrom(std::string_view pattern, std::span<const Argument> arguments) const;
    std::optional<std::string> ToPlainNumber(std::string_view text) const;

    std::string mName;
    std::string mDecimal = ".";
    std::string mGroup = ",";
    std::string mPercentPrefix;
    std::string mPercentSuffix = " %";
};

} // namespace Engine
