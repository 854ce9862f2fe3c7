#pragma once

#include "engine/base/Json.h"
#include "player/script/Words.h"

namespace Morvana {

/// How `expect` and `until` hold a value against the one that the script gives.
class Comparison {
public:
    /// Takes "!=", "<", ">", "contains" or "within TOLERANCE" if one comes next; without, the values must be equal.
    explicit Comparison(Words& words);

    /// Numbers are equal within a ten-thousandth; an object only needs the members that `expected` names.
    bool Holds(const Engine::Json& actual, const Engine::Json& expected) const;
    /// To follow "expected", as in "more than ".
    std::string Phrase() const;

private:
    enum class Kind { Equal, Different, Less, Greater, Contains };

    bool AreEqual(const Engine::Json& actual, const Engine::Json& expected) const;

    Kind mKind = Kind::Equal;
    double mTolerance = 1e-4;
};

} // namespace Morvana
