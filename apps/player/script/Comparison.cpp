/*
 * Reads a comparison from a script's words and applies it to pairs of values. The constructor
 * takes at most one operator and leaves what follows to the caller. Equality, difference and the
 * search in a list share `AreEqual`, which calls itself for nested values, so the tolerance
 * reaches numbers at any depth.
 */
#include "player/script/Comparison.h"

#include "engine/base/text/Text.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Morvana {

Comparison::Comparison(Words& words) {
    // "within" leaves the kind at `Equal` and changes only the tolerance.
    if (words.TakeIf("!="))
        mKind = Kind::Different;
    else if (words.TakeIf("<"))
        mKind = Kind::Less;
    else if (words.TakeIf(">"))
        mKind = Kind::Greater;
    else if (words.TakeIf("contains"))
        mKind = Kind::Contains;
    else if (words.TakeIf("within"))
        mTolerance = words.TakeNumber("TOLERANCE");
}

bool Comparison::Holds(const Json& actual, const Json& expected) const {
    switch (mKind) {
    case Kind::Equal:
        return AreEqual(actual, expected);
    case Kind::Different:
        return !AreEqual(actual, expected);
    case Kind::Contains:
        if (actual.IsText())
            return Text::Contains(actual.AsText(), expected.AsText());
        // The tolerance counts here too: a list with 2.00005 contains 2.
        return std::ranges::any_of(actual.Items(), [&](const Json& item) { return AreEqual(item, expected); });
    default:
        if (!actual.IsNumber() || !expected.IsNumber())
            throw ScriptFailure("only numbers are less or greater");
        // Both bounds are strict and ignore the tolerance: 3 is not less than 3.
        return mKind == Kind::Less ? actual.AsDouble() < expected.AsDouble() : actual.AsDouble() > expected.AsDouble();
    }
}

std::string Comparison::Phrase() const {
    // Indexed by `Kind`, so the order must match the enumerators.
    constexpr const char* kPhrases[] = {"", "anything but ", "less than ", "more than ", "it to contain "};
    return kPhrases[int(mKind)];
}

bool Comparison::AreEqual(const Json& actual, const Json& expected) const {
    if (actual == expected)
        return true;
    if (actual.IsNumber() && expected.IsNumber())
        return std::abs(actual.AsDouble() - expected.AsDouble()) <= mTolerance;
    if (actual.IsArray() && expected.IsArray())
        return std::ranges::equal(actual.Items(), expected.Items(), std::bind_front(&Comparison::AreEqual, this));
    // Only the expected members are looked up: {"x": 1, "y": 2} equals an expected {"x": 1}, but
    // not the other way round.
    return actual.IsObject() && expected.IsObject() &&
           std::ranges::all_of(expected.Members(), [&](const Json::Member& member) {
               return AreEqual(actual[member.first], member.second);
           });
}

} // namespace Morvana
