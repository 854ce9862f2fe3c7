#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Says what is wrong, and at which line and column.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep the order of their members, and whose whole numbers keep all 64 bits.
///
/// Reading is lenient, so that look-ups chain: whatever is missing is null, and null reads as empty or zero.
///
///     document["features"][0]["properties"]["name"].AsText()
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::string text) : mValue(std::move(text)) {}
    Json(std::string_view text) : mValue(std::string(text)) {}
    Json(const char* text) : mValue(std::string(text)) {}
    Json(double number) : mValue(number) {}
    /// Written with the fewest digits that read back as the same float.
    Json(float number);
    Json(Array items) : mValue(std::move(items)) {}
    Json(Object members) : mValue(std::move(members)) {}

    template <std::integral T>
    Json(T value) {
        if constexpr (std::same_as<T, bool>)
            mValue = value;
        else if (std::in_range<std::int64_t>(+value))
            mValue = std::int64_t(value);
        else
            mValue = std::uint64_t(value);
    }

    /// Throws `JsonError`, also for absurdly deep nesting. A repeated key replaces the earlier value in its place.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Parses an object one of whose members, `list`, is a long list: each of its items goes to `take` as soon as it
    /// is read, and is not kept, so that the list stays empty in the result. Throws `JsonError` as `Parse` does, and
    /// also when `list` is given twice, since the items of the first could not be taken back.
    static Json ParseStreaming(std::string_view text, std::string_view list, const std::function<void(Json&)>& take);

    /// Without blanks. A number that was not given as an integer always has a decimal point or an exponent.
    std::string Dump() const;
    /// Indented, with whatever fits on a line kept on one.
    std::string DumpIndented() const;

    bool IsNull() const { return mValue.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(mValue); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(mValue); }
    bool IsInteger() const;
    bool IsText() const { return std::holds_alternative<std::string>(mValue); }
    bool IsArray() const { return std::holds_alternative<Array>(mValue); }
    bool IsObject() const { return std::holds_alternative<Object>(mValue); }

    // Numbers are also read from texts and texts from any scalar. Integers are cut towards zero, and saturate.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    float AsFloat() const { return float(AsDouble()); }
    double AsDouble() const;
    std::string AsText() const;

    /// Empty unless this is an array, or an object.
    const Array& Items() const;
    const Object& Members() const;
    /// The same, to change or to move from; empty unless this is an array, or an object.
    std::span<Json> MutableItems();
    std::span<Member> MutableMembers();
    /// The number of items or members.
    std::size_t Size() const { return Items().size() + Members().size(); }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    /// The item, or the member's value, at a position.
    const Json& operator[](std::size_t position) const;

    /// Adds a member, or replaces it in its place, and gives it. Turns anything else into an object first.
    Json& Set(std::string_view key, Json value);
    /// Adds an item and gives it. Turns anything else into an array first.
    Json& Append(Json value);
    void Remove(std::string_view key);

    /// Numbers compare by value; the order of members counts.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> mValue;
};

} // namespace Engine
