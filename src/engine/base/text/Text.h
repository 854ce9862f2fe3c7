#pragma once

#include "engine/base/text/Culture.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Invalid bytes never fail: where they must be read, they read as U+FFFD.
namespace Engine::Text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Hashes a string as its view, for unordered containers of strings that are searched by views (with
/// `std::equal_to<>`).
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

constexpr bool IsAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

/// "True" or "False".
constexpr const char* FromBool(bool value) {
    return value ? "True" : "False";
}
/// Reads "true" and "false" in any case, between blanks.
std::optional<bool> ParseBool(std::string_view text);

/// Without Unicode white space at either end.
std::string Trim(std::string_view text);
/// Without any of the ASCII `characters` at either end.
std::string Trim(std::string_view text, std::string_view characters);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence; an empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// The standard Base64 of RFC 4648, padded.
std::string EncodeBase64(std::string_view bytes);
/// Nothing for a text that is not padded Base64 (white space, a stray character, a digit after the padding).
std::optional<std::string> DecodeBase64(std::string_view text);

/// The code point that starts at byte `offset`, which moves past it. `offset` must be inside the text.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);
/// Whether every byte belongs to a well-formed UTF-8 sequence (no surrogate, nothing past U+10FFFF).
bool IsUtf8(std::string_view text);
std::string Encode(char32_t codePoint);
std::string Encode(std::u32string_view codePoints);
/// The number of code points.
std::size_t Length(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool IsDigit(char32_t codePoint);
/// Category Mn: the accents that decomposition takes off their letters.
bool IsNonSpacingMark(char32_t codePoint);

std::string ToLower(std::string_view text, const Culture& culture = Culture::Current());
std::string ToUpper(std::string_view text, const Culture& culture = Culture::Current());

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view start);
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Unicode normalisation form C.
std::string ToComposed(std::string_view text);
/// Unicode normalisation form D.
std::string ToDecomposed(std::string_view text);
/// "Crème" becomes "Creme".
std::string WithoutAccents(std::string_view text);

/// Dictionary order ("A.png", "b.jpg"; "10" before "2"): negative when `a` comes first, 0 when the two tie.
int Collate(std::string_view a, std::string_view b, const Culture& culture = Culture::Current());
/// Sorts stably in dictionary order.
void Sort(std::vector<std::string>& texts, const Culture& culture = Culture::Current());

/// Percent-escapes what no URI may hold; reserved characters such as "/", "&" and "=" stay.
std::string EscapeUri(std::string_view text);
/// Percent-escapes everything but letters, digits and "-._~", for one value inside a URI.
std::string EscapeUriComponent(std::string_view text);
/// Undoes percent escapes; a malformed one stays as it is.
std::string UnescapeUri(std::string_view text);
/// "bücher.example" becomes "xn--bcher-kva.example"; empty for an invalid name.
std::optional<std::string> DomainToAscii(std::string_view domain);

} // namespace Engine::Text
