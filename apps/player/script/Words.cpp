/*
 * Takes a command line apart from the left. What is still unread sits in mRest, trimmed at both
 * ends, so an empty mRest means the end. Take and TakeText both go through TakeRest, which empties
 * mRest; Take then puts back what follows its word. The number readers return nothing for a bad
 * word, and Require turns that into a failure.
 */
#include "player/script/Words.h"

#include "engine/base/text/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

using namespace Engine;

namespace Morvana {
namespace {

std::optional<float> ReadNumber(std::string_view word) {
    const std::optional<float> number = Culture::Invariant().ParseFloat(word);
    // Infinity and NaN count as malformed, so no command has to deal with them.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// With an extent of 800, "50%" gives 400, while "50" stays 50 whatever the extent.
std::optional<float> ReadCoordinate(std::string_view word, float extent) {
    if (!word.ends_with('%'))
        return ReadNumber(word);
    const std::optional<float> percent = ReadNumber(word.substr(0, word.size() - 1));
    return percent ? std::optional(*percent / 100 * extent) : std::nullopt;
}

float Require(std::optional<float> number, std::string_view what, std::string_view word) {
    if (!number)
        throw ScriptFailure(fmt::format("{} must be a number, not \"{}\"", what, word));
    return *number;
}

} // namespace

Words::Words(std::string_view line) : mRest(Text::Trim(line)) {}

void Words::RequireEnd() const {
    if (!AtEnd())
        throw ScriptFailure(fmt::format("\"{}\" is one word too many", Peek()));
}

std::string Words::Peek() const {
    // Takes from a copy, so this object keeps its word. An unclosed quote throws here just as it
    // does in Take.
    return AtEnd() ? "" : Words(*this).Take("");
}

std::string Words::Take(std::string_view what) {
    const std::string rest = TakeRest(what);
    const bool quoted = rest.starts_with('"');
    const std::size_t end = quoted ? rest.find('"', 1) : rest.find_first_of(" \t");
    if (end == rest.npos && quoted)
        throw ScriptFailure("a quote is not closed");
    if (end != rest.npos)
        mRest = Text::Trim(rest.substr(end + 1));
    // For `"Mode Bar" 3` the closing quote is at 9, so eight characters from 1 are the word and
    // "3" stays behind. A last word without quotes has no end, and substr then gives all of it.
    return quoted ? rest.substr(1, end - 1) : rest.substr(0, end);
}

bool Words::TakeIf(std::string_view word) {
    // The blank after the word keeps "in" from matching "inside". A quoted word does not match, as
    // the quote is compared too.
    if (mRest != word && !mRest.starts_with(std::string(word) + ' '))
        return false;
    Take(word);
    return true;
}

std::string Words::TakeText(std::string_view what) {
    const std::string rest = TakeRest(what);
    // Read as JSON, so escapes in the quotes are resolved. Text such as 12 parses too but is no
    // JSON text, and stays as written.
    const std::optional<Json> quoted = Json::TryParse(rest);
    return quoted && quoted->IsText() ? quoted->AsText() : rest;
}

std::string Words::TakeRest(std::string_view what) {
    if (AtEnd())
        throw ScriptFailure(fmt::format("{} is missing", what));
    return std::exchange(mRest, {});
}

float Words::TakeNumber(std::string_view what) {
    const std::string word = Take(what);
    return Require(ReadNumber(word), what, word);
}

bool Words::AtCoordinate() const {
    // A quoted "50" is taken for a name, not a coordinate. The extent of 1 is arbitrary, since
    // only success matters.
    return !mRest.starts_with('"') && ReadCoordinate(Peek(), 1).has_value();
}

float Words::TakeCoordinate(std::string_view what, float extent) {
    const std::string word = Take(what);
    return Require(ReadCoordinate(word, extent), what, word);
}

} // namespace Morvana
