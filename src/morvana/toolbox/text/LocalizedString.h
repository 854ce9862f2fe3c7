#pragma once

#include "engine/reflect/Type.h"

#include <map>

namespace Morvana {

/// A text for the user: a literal one, or a term that is translated each time it is read.
///
/// Content gives a literal as it is, and a term as `{"term": "KEY"}`.
struct LocalizedString {
    std::string mData;
    bool mUseLocalization = false;
    // Kept for content that sets them: labels shape right-to-left scripts themselves, when they draw.
    bool mRTL_IgnoreArabicFix = false;
    int mRTL_MaxLineLength = 0;
    bool mRTL_ConvertNumbers = false;
    bool m_DontLocalizeParameters = false;

    LocalizedString() = default;
    LocalizedString(std::string literal) : mData(std::move(literal)) {}
    LocalizedString(const char* literal) : mData(literal) {}
    static LocalizedString Term(std::string term);

    std::string ToString() const;
    /// Also fills the parameters ("{[NAME]}") that the map knows; a value that is a term is translated.
    std::string ToString(const std::map<std::string, std::string>& customLocalizeParameters) const;
    operator std::string() const { return ToString(); }

    void ReadFrom(const Engine::Json& json, Engine::Reader& reader);
    Engine::Json WriteTo(Engine::Writer& writer) const;
    static void Describe(Engine::Type<LocalizedString>& type);
};

} // namespace Morvana
