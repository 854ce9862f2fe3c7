/*
 * Compiles regular expressions with PCRE2 and runs them over UTF-8 text, copying the results out
 * as groups with byte offsets. The constructor builds a program that copies of a pattern share and
 * that is not changed afterwards; each search allocates its own match data. Single searches, whole
 * matches and the repeated search behind replacement all go through the same search routine, which
 * turns PCRE2 errors into exceptions. Replacement texts are expanded from the copied groups, so
 * they need neither the program nor the searched text.
 */
#include "engine/base/text/Pattern.h"

#include "engine/base/text/Text.h"

#include <fmt/format.h>
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so the library gets a pointer to an empty literal
    // instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256] = {};
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

const Pattern::Group* FindGroup(const std::vector<Pattern::Group>& groups, std::string_view reference) {
    // Unnamed groups have an empty name, so without this check an empty reference would find one
    // of them in the name search below.
    if (reference.empty())
        return nullptr;
    // A number is looked up by position only: one out of range gives null and is not tried as a
    // name.
    if (const auto number = Culture::Invariant().ParseInt(reference)) {
        return *number >= 0 && *number < std::ssize(groups) ? &groups[static_cast<std::size_t>(*number)] : nullptr;
    }
    const auto named = std::ranges::find(groups, reference, &Pattern::Group::name);
    return named == groups.end() ? nullptr : &*named;
}

/// The group that the text after a dollar names, and how many bytes name it.
std::pair<std::string_view, std::size_t> ReadReference(std::string_view text) {
    if (text.starts_with('&'))
        return {"0", 1};
    if (text.starts_with('{')) {
        const std::size_t close = text.find('}');
        if (close == text.npos)
            return {};
        // For "{name}x" the brace closes at 5, so the reference is "name" and 6 bytes are
        // consumed.
        return {text.substr(1, close - 1), close + 1};
    }
    // Takes the longest run of digits: "$12" means group 12, not group 1 followed by a "2".
    // "${1}2" says the latter.
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    return {digits, digits.size()};
}

} // namespace

struct Pattern::Program {
    std::string expression;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, &pcre2_code_free};
    std::vector<std::string> groupNames;

    // PCRE2 writes through an untyped pointer, so Value must be exactly the type it documents for
    // this item.
    template <class Value>
    Value Info(std::uint32_t what) const {
        Value value{};
        pcre2_pattern_info(code.get(), what, &value);
        return value;
    }

    void ReadGroupNames() {
        // One more than the capture count, as group 0 is the whole match. Groups without a name
        // keep an empty string, so the list also gives Search the number of groups.
        groupNames.resize(Info<std::uint32_t>(PCRE2_INFO_CAPTURECOUNT) + 1);
        // Each entry is a two-byte group number and a terminated name.
        PCRE2_SPTR entry = Info<PCRE2_SPTR>(PCRE2_INFO_NAMETABLE);
        for (auto left = Info<std::uint32_t>(PCRE2_INFO_NAMECOUNT); left > 0; --left) {
            groupNames[entry[0] * 256U + entry[1]] = reinterpret_cast<const char*>(entry + 2);
            entry += Info<std::uint32_t>(PCRE2_INFO_NAMEENTRYSIZE);
        }
    }

    std::optional<Match> Search(std::string_view text, std::size_t offset, std::uint32_t options) const {
        const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
            pcre2_match_data_create_from_pattern(code.get(), nullptr), &pcre2_match_data_free);
        // The match data is sized from the pattern, so it has room for the bounds of every group.
        const int result = pcre2_match(code.get(), Units(text), text.size(), offset, options, data.get(), nullptr);
        if (result == PCRE2_ERROR_NOMATCH)
            return std::nullopt;
        if (result < 0)
            throw PatternError(fmt::format("Pattern \"{}\": {}", expression, ErrorText(result)));

        Match match;
        const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
        for (const std::string& name : groupNames) {
            // The bounds come in pairs of start and end. A group that took no part has both unset,
            // and becomes an empty text at offset 0.
            const bool matched = bounds[0] != PCRE2_UNSET;
            const std::size_t start = matched ? bounds[0] : 0;
            const std::size_t length = matched ? bounds[1] - start : 0;
            match.groups.push_back({matched, start, std::string(text.substr(start, length)), name});
            bounds += 2;
        }
        return match;
    }
};

std::string Pattern::Match::operator[](std::size_t number) const {
    return number < groups.size() ? groups[number].text : std::string();
}

std::string Pattern::Match::operator[](std::string_view name) const {
    const Group* group = FindGroup(groups, name);
    return group ? group->text : std::string();
}

std::string Pattern::Match::Expand(std::string_view replacement) const {
    std::string result;
    // With "ab" in group 1 and no group 9, "$1-$$-$9" becomes "ab-$-$9". Inserted group text is
    // not scanned again for references.
    while (!replacement.empty()) {
        const char first = replacement.front();
        replacement.remove_prefix(1);
        if (first == '$') {
            const auto [reference, length] = ReadReference(replacement);
            if (const Group* group = FindGroup(groups, reference)) {
                result += group->text;
                replacement.remove_prefix(length);
                continue;
            }
            // Drops the second dollar of "$$"; the first is written below. After an unknown
            // reference only the dollar is written here, and the rest follows as ordinary text.
            if (replacement.starts_with('$'))
                replacement.remove_prefix(1);
        }
        result += first;
    }
    return result;
}

Pattern::Pattern(std::string_view expression, Case sensitivity) {
    const std::uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (sensitivity == Case::Ignore ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE place = 0;
    auto program = std::make_shared<Program>();
    program->expression = expression;
    program->code.reset(pcre2_compile(Units(expression), expression.size(), options, &error, &place, nullptr));
    if (!program->code) {
        throw PatternError(fmt::format("Pattern \"{}\" is invalid at {}: {}", expression, place, ErrorText(error)));
    }
    // Needs the compiled code, and must come before the program is stored as const.
    program->ReadGroupNames();
    mProgram = std::move(program);
}

bool Pattern::FoundIn(std::string_view text) const {
    return Find(text).has_value();
}

bool Pattern::MatchesWhole(std::string_view text) const {
    // Invalid bytes cut the text into fragments, at whose ends the anchors also hold.
    const auto match = mProgram->Search(text, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    // With the pattern "ab", the text "ab", an invalid byte, "cd" can match in its first fragment,
    // but 2 bytes against 5 gives false.
    return match && match->Text().size() == text.size();
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text) const {
    return mProgram->Search(text, 0, 0);
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    std::size_t offset = 0;
    while (auto match = mProgram->Search(text, offset, 0)) {
        // Must be computed before the match is moved into the list.
        offset = match->Offset() + match->Text().size();
        matches.push_back(std::move(*match));
        if (!matches.back().Text().empty())
            continue;
        if (offset == text.size())
            break;
        // After an empty match, steps over one whole code point; otherwise the same empty match
        // would be found forever. "x*" on "ab" matches at 0, 1 and 2, then stops at the end.
        Text::DecodeNext(text, offset);
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [replacement](const Match& match) { return match.Expand(replacement); });
}

std::string Pattern::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        // Matches come in order and do not overlap, so the text between the last one and this one
        // can be copied as it is.
        result += text.substr(copied, match.Offset() - copied);
        result += replacement(match);
        copied = match.Offset() + match.Text().size();
    }
    return result += text.substr(copied);
}

} // namespace Engine
