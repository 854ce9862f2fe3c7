#pragma once

#include "engine/base/Json.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Morvana {

/// A script's command is malformed, or what it expects does not hold.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one command, taken from left to right. A word with blanks is written between double quotes.
/// `what` names the word for the failure that is thrown when it is missing or malformed.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return mRest.empty(); }
    void RequireEnd() const;

    /// The next word, which stays; empty at the end.
    std::string Peek() const;
    std::string Take(std::string_view what);
    bool TakeIf(std::string_view word);
    /// All that is left, as it stands, or without its quotes if it is one quoted word.
    std::string TakeText(std::string_view what);
    /// All that is left, as it stands.
    std::string TakeRest(std::string_view what);

    float TakeNumber(std::string_view what);
    float TakeNumberOr(std::string_view what, float fallback) { return AtEnd() ? fallback : TakeNumber(what); }
    /// Whether the next word is a number or a percentage.
    bool AtCoordinate() const;
    /// Pixels, or a percentage of `extent`.
    float TakeCoordinate(std::string_view what, float extent);

private:
    std::string mRest;
};

} // namespace Morvana
