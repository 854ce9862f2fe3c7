/*
 * Writes `Json` values as text, converts between their scalar kinds, and looks up and edits their
 * contents. Both dumps share the container writer: the compact one runs straight through, while
 * the indented one tries each value on one line and splits it when it is too long. Conversions go
 * through `AsDouble` and `AsText`, with a detour for 64-bit integers. Look-ups that find nothing
 * end at shared empty constants, which is why they can be chained.
 */
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

const Json kNull;
constexpr std::size_t kLineWidth = 120;

// The whole text must be the number: "12px", " 12", an empty text and a number out of range all
// give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Converting a double that is out of range is undefined, so the limits are tested first. The
// largest 64-bit integer rounds up to 2^63 as a double, which `>=` catches as well.
template <class Integer>
Integer Saturate(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number))
        return 0;
    return number <= double(Limits::min())   ? Limits::min()
           : number >= double(Limits::max()) ? Limits::max()
                                             : Integer(number);
}

void WriteText(std::string& out, std::string_view text) {
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    out += '"';
    for (char letter : text) {
        // The two literals run in parallel: a letter's index in the first picks its escape in the
        // second. Bytes from 0x80 up pass unchanged, which keeps UTF-8 intact.
        if (const std::size_t index = kEscaped.find(letter); index != std::string_view::npos)
            out += {'\\', "\"\\bfnrt"[index]};
        else if (std::uint8_t(letter) < 0x20)
            out += fmt::format("\\u{:04x}", int(letter));
        else
            out += letter;
    }
    out += '"';
}

void WriteScalar(std::string& out, const Json& value) {
    if (value.IsNull())
        out += "null";
    else if (value.IsText() || !std::isfinite(value.AsDouble()))
        WriteText(out, value.AsText());
    else if (const std::string text = value.AsText(); value.IsBool() || value.IsInteger())
        out += text;
    else
        out += text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

/// Writes a container's brackets and keys with the given blanks, and each child through `writeChild`.
template <class WriteChild>
void WriteContainer(std::string& out, const Json& value, std::string_view first, std::string_view between,
                    std::string_view last, WriteChild writeChild) {
    out += value.IsArray() ? '[' : '{';
    for (std::size_t i = 0; i < value.Size(); ++i) {
        out += i == 0 ? "" : ",";
        out += i == 0 ? first : between;
        if (value.IsObject()) {
            WriteText(out, value.Members()[i].first);
            out += between.empty() ? ":" : ": ";
        }
        writeChild(value[i]);
    }
    out += value.Size() > 0 ? last : "";
    out += value.IsArray() ? ']' : '}';
}

/// Leaves children out once the text is longer than `limit`.
void WriteOnOneLine(std::string& out, const Json& value, std::string_view blank, std::size_t limit) {
    if (!value.IsArray() && !value.IsObject())
        return WriteScalar(out, value);
    const std::string_view padding = value.IsObject() ? blank : "";
    WriteContainer(out, value, padding, blank, padding, [&](const Json& child) {
        // Past the limit the attempt will be discarded, so the remaining children are not worth
        // writing.
        if (out.size() <= limit)
            WriteOnOneLine(out, child, blank, limit);
    });
}

void WriteIndented(std::string& out, const Json& value, const std::string& lineBreak) {
    const std::size_t start = out.size();
    // Without a line break `rfind` gives npos, which wraps to a limit of 119. Later lines also
    // hold up to 119 bytes, key and indentation included, which leaves room for a comma.
    const std::size_t limit = out.rfind('\n') + kLineWidth;
    WriteOnOneLine(out, value, " ", limit);
    // A scalar or an empty container cannot be split, so it stays however long it is.
    if (out.size() <= limit || value.Size() == 0)
        return;
    out.resize(start);
    const std::string inner = lineBreak + "  ";
    WriteContainer(out, value, inner, inner, lineBreak, [&](const Json& child) { WriteIndented(out, child, inner); });
}

} // namespace

// Goes through the shortest decimal text: 0.1f becomes the double 0.1, where a plain widening
// would give 0.10000000149011612.
Json::Json(float number) : mValue(ParseWhole<double>(fmt::to_string(number)).value_or(number)) {}

std::string Json::Dump() const {
    std::string out;
    WriteOnOneLine(out, *this, "", std::string::npos);
    return out;
}

std::string Json::DumpIndented() const {
    std::string out;
    WriteIndented(out, *this, "\n");
    return out;
}

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(mValue) || std::holds_alternative<std::uint64_t>(mValue);
}

// Of the texts, only these two spellings are true: "1" as a text is false, though the number 1 is
// true.
bool Json::AsBool() const {
    if (const auto* text = std::get_if<std::string>(&mValue))
        return *text == "true" || *text == "True";
    return AsDouble() != 0;
}

int Json::AsInt() const {
    return Saturate<int>(AsDouble());
}

std::int64_t Json::AsInt64() const {
    // A double holds 53 bits, so 9007199254740993 would come back as 9007199254740992. The text
    // keeps every digit; fractions, exponents and values out of range fall back to the double.
    return ParseWhole<std::int64_t>(AsText()).value_or(Saturate<std::int64_t>(AsDouble()));
}

std::uint64_t Json::AsUInt64() const {
    return ParseWhole<std::uint64_t>(AsText()).value_or(Saturate<std::uint64_t>(AsDouble()));
}

double Json::AsDouble() const {
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>)
                return double(value);
            else if constexpr (std::same_as<T, std::string>)
                return ParseWhole<double>(value).value_or(0);
            else
                return 0.0;
        },
        mValue);
}

std::string Json::AsText() const {
    if (const auto* number = std::get_if<double>(&mValue); number && !std::isfinite(*number))
        return std::isnan(*number) ? "NaN" : *number > 0 ? "Infinity" : "-Infinity";
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
                return fmt::format("{}", value);
            else
                return std::string();
        },
        mValue);
}

const Json::Array& Json::Items() const {
    static const Array kNone;
    return IsArray() ? std::get<Array>(mValue) : kNone;
}

const Json::Object& Json::Members() const {
    static const Object kNone;
    return IsObject() ? std::get<Object>(mValue) : kNone;
}

std::span<Json> Json::MutableItems() {
    return IsArray() ? std::span<Json>(std::get<Array>(mValue)) : std::span<Json>();
}

std::span<Json::Member> Json::MutableMembers() {
    return IsObject() ? std::span<Member>(std::get<Object>(mValue)) : std::span<Member>();
}

const Json* Json::Find(std::string_view key) const {
    // For anything but an object both calls give the same empty list, so the iterators stay
    // comparable.
    const auto member = std::ranges::find(Members(), key, &Member::first);
    return member == Members().end() ? nullptr : &member->second;
}

Json* Json::Find(std::string_view key) {
    // The constant empty list has no member to find, so a pointer found here leads into this
    // object, which is not const.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : kNull;
}

const Json& Json::operator[](std::size_t position) const {
    // Past this check a value that is not an array must be an object, since other kinds have size
    // 0.
    if (position >= Size())
        return kNull;
    return IsArray() ? Items()[position] : Members()[position].second;
}

// The reference lasts until the members move, as they may when another one is added or removed.
Json& Json::Set(std::string_view key, Json value) {
    if (Json* existing = Find(key))
        return *existing = std::move(value);
    if (!IsObject())
        mValue = Object();
    return std::get<Object>(mValue).emplace_back(key, std::move(value)).second;
}

Json& Json::Append(Json value) {
    if (!IsArray())
        mValue = Array();
    return std::get<Array>(mValue).emplace_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    // An object made from a member list may repeat a key: `Find` gives the first, while this drops
    // them all.
    if (auto* members = std::get_if<Object>(&mValue))
        std::erase_if(*members, [&](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    // Two integers need no such step: one that fits a signed 64-bit integer is stored as that,
    // whatever type it came from, so equal integers hold the same alternative.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsDouble() == other.AsDouble();
    return mValue == other.mValue;
}

} // namespace Engine
