/*
 * Implements the text helpers on top of ICU, with UTF-8 strings at the interface and UTF-16 inside
 * where ICU's string functions need it. Comparisons that ignore case fold both sides first, and
 * accent removal passes through decomposition and recomposition. Splitting, trimming, URI escapes
 * and Base64 work directly on the bytes or on code points decoded one at a time. Apart from a
 * cache of collators for each thread, the functions keep no state between calls.
 */
#include "engine/base/text/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unicode/coll.h>
#include <unicode/idna.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>

namespace Engine::Text {
namespace {

icu::UnicodeString ToUtf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// ICU reports through a status instead of throwing. Warnings, such as a fallback to default locale
// data, do not count as failures and pass.
void Require(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("Unicode data: {}", u_errorName(status)));
}

// Full case folding does not depend on a language and can change the length: "ß" folds to "ss", so
// "STRASSE" equals "straße" when case is ignored.
std::string FoldCase(std::string_view text) {
    return ToUtf8(ToUtf16(text).foldCase());
}

std::string Normalise(std::string_view text, const icu::Normalizer2* (*form)(UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be deleted.
    const icu::Normalizer2* normaliser = form(status);
    Require(status);
    return ToUtf8(normaliser->normalize(ToUtf16(text), status));
}

const icu::Collator& CollatorOf(const Culture& culture) {
    // Making a collator costs far more than a comparison.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    // Creates an empty entry on first use. Entries are never removed, so the returned reference
    // stays good for the life of the thread, but it must not be handed to another thread.
    auto& collator = collators[culture.Name()];
    if (!collator) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale(culture.Name().c_str()), status));
        Require(status);
    }
    return *collator;
}

// Works byte by byte, so "é" becomes "%C3%A9". A percent sign is in neither caller's list of kept
// characters, so escaping twice turns "%41" into "%2541".
std::string PercentEscape(std::string_view text, std::string_view kept) {
    std::string result;
    for (const char byte : text) {
        const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        if (letter || IsAsciiDigit(byte) || kept.find(byte) != kept.npos) {
            result += byte;
        } else {
            // Without the cast, a byte above 0x7F could be formatted as a negative number.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return result;
}

} // namespace

std::optional<bool> ParseBool(std::string_view text) {
    // " TRUE " is read as true, while "1", "yes" and an empty text give nothing.
    const std::string word = FoldCase(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

std::string Trim(std::string_view text) {
    // The two start crossed over, so a text with nothing but white space leaves them that way and
    // gives an empty result. For " a b " they end as 1 and 4, which keeps the inner blank.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(DecodeNext(text, offset)))
            continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string Trim(std::string_view text, std::string_view characters) {
    const std::size_t begin = text.find_first_not_of(characters);
    if (begin == text.npos)
        return {};
    // Some character is known to remain here, so the search from the end cannot fail. "--a-"
    // without "-" has begin 2 and last 2, so one byte is kept.
    return std::string(text.substr(begin, text.find_last_not_of(characters) + 1 - begin));
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 each time and the loop would never end, so the
        // whole text is taken as one piece. "a,,b" gives "a", "", "b", or just "a", "b" when empty
        // pieces are dropped. An empty text gives one empty piece, or none when they are dropped.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep)
            pieces.emplace_back(piece);
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on Split keeping empty pieces by default; dropping them would lose occurrences at the
    // ends or next to each other. The inserted text is not searched again.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    const char* bytes = text.data() + offset;
    // No sequence is longer than U8_MAX_LENGTH, so this small window is enough, and its size fits
    // ICU's 32-bit lengths however long the text is.
    const auto available = static_cast<int32_t>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    int32_t used = 0;
    UChar32 codePoint = 0;
    // Moves by at least one byte even on invalid input, which is what lets loops over a text end.
    U8_NEXT_OR_FFFD(bytes, used, available, codePoint);
    offset += static_cast<std::size_t>(used);
    return static_cast<char32_t>(codePoint);
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();)
        codePoints += DecodeNext(text, offset);
    return codePoints;
}

bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto size = static_cast<std::int32_t>(text.size());
    for (std::int32_t offset = 0; offset < size;) {
        UChar32 codePoint = 0;
        // This macro gives a negative value for a malformed sequence, so a genuine U+FFFD in the
        // text still counts as valid.
        U8_NEXT(bytes, offset, size, codePoint);
        if (codePoint < 0)
            return false;
    }
    return true;
}

std::string Encode(char32_t codePoint) {
    return Encode(std::u32string_view(&codePoint, 1));
}

std::string Encode(std::u32string_view codePoints) {
    const std::vector<UChar32> units(codePoints.begin(), codePoints.end());
    return ToUtf8(icu::UnicodeString::fromUTF32(units.data(), static_cast<int32_t>(units.size())));
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsDigit(char32_t codePoint) {
    // Accepts decimal digits of every script, unlike IsAsciiDigit.
    return u_isdigit(static_cast<UChar32>(codePoint));
}

bool IsNonSpacingMark(char32_t codePoint) {
    return u_charType(static_cast<UChar32>(codePoint)) == U_NON_SPACING_MARK;
}

std::string ToLower(std::string_view text, const Culture& culture) {
    // The language matters: in Turkish, "I" becomes a dotless "ı". Use the functions that ignore
    // case for comparisons.
    return ToUtf8(ToUtf16(text).toLower(icu::Locale(culture.Name().c_str())));
}

std::string ToUpper(std::string_view text, const Culture& culture) {
    return ToUtf8(ToUtf16(text).toUpper(icu::Locale(culture.Name().c_str())));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || FoldCase(a) == FoldCase(b);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    // Folding can change lengths, so a true result does not tell how many bytes of the original
    // text the start covers.
    return FoldCase(text).starts_with(FoldCase(start));
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return FoldCase(text).ends_with(FoldCase(ending));
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Contains(FoldCase(text), FoldCase(part));
}

std::string ToComposed(std::string_view text) {
    return Normalise(text, &icu::Normalizer2::getNFCInstance);
}

std::string ToDecomposed(std::string_view text) {
    return Normalise(text, &icu::Normalizer2::getNFDInstance);
}

std::string WithoutAccents(std::string_view text) {
    // "è" splits into "e" and a combining grave, and the mark is then erased. Letters without a
    // decomposition, such as "ø", stay. Composing again rejoins what was split but not erased,
    // such as Korean syllables.
    std::u32string codePoints = Decode(ToDecomposed(text));
    std::erase_if(codePoints, IsNonSpacingMark);
    return ToComposed(Encode(codePoints));
}

int Collate(std::string_view a, std::string_view b, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    return CollatorOf(culture).compareUTF8(a, b, status);
}

void Sort(std::vector<std::string>& texts, const Culture& culture) {
    std::ranges::stable_sort(texts, [&](const auto& a, const auto& b) { return Collate(a, b, culture) < 0; });
}

std::string EscapeUri(std::string_view text) {
    return PercentEscape(text, "-._~:/?#[]@!$&'()*+,;=");
}

std::string EscapeUriComponent(std::string_view text) {
    return PercentEscape(text, "-._~");
}

std::string UnescapeUri(std::string_view text) {
    constexpr std::size_t kEscapeLength = 3;
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both characters after the percent sign must be read as hex digits: "%41" becomes "A",
        // while "%4G" and a final "%4" stay. Decoded bytes are not read again, so "%2541" gives
        // "%41".
        const bool escape = text.front() == '%' && text.size() >= kEscapeLength &&
                            std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr == &text[2] + 1;
        result += escape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escape ? kEscapeLength : 1);
    }
    return result;
}

std::optional<std::string> DomainToAscii(std::string_view domain) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::IDNA> names(
        icu::IDNA::createUTS46Instance(UIDNA_CHECK_BIDI | UIDNA_NONTRANSITIONAL_TO_ASCII, status));
    // A failure to set up ICU throws, whereas a name that cannot be converted gives nothing below.
    Require(status);
    icu::IDNAInfo info;
    icu::UnicodeString ascii;
    names->nameToASCII(ToUtf16(domain), ascii, info, status);
    if (U_FAILURE(status) || info.hasErrors())
        return std::nullopt;
    return ToUtf8(ascii);
}

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // A group of n bytes needs n + 1 digits, and "=" fills the rest. "M" is 0x4D, so the group
        // is 0x4D0000 and the digits are 19, 16: "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            encoded += i <= count ? kBase64Digits[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return encoded;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // Only the padding counted at the very end is skipped. An equals sign anywhere else is
            // not among the digits and makes the text invalid.
            const bool padded = at + i >= text.size() - padding;
            const std::size_t digit = padded ? 0 : kBase64Digits.find(text[at + i]);
            if (digit == std::string_view::npos)
                return std::nullopt;
            group = group << 6 | std::uint32_t(digit);
        }
        // The last group loses one byte for each padding sign: "TQ==" gives 0x4D0000, of which
        // only the first byte is written.
        const std::size_t count = at + 4 == text.size() ? 3 - padding : 3;
        for (std::size_t i = 0; i < count; ++i)
            bytes += char((group >> (16 - 8 * i)) & 0xFF);
    }
    return bytes;
}

} // namespace Engine::Text
