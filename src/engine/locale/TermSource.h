#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Language {
    std::string name; ///< In English, such as "French".
    std::string code; ///< Such as "fr" or "fr-CA".
    bool enabled = true;

    static void Describe(Type<Language>& type);
};

/// The enabled language of that name or code, in any case; failing that, one that differs only by its region.
const Language* FindLanguage(std::span<const Language> languages, std::string_view nameOrCode);

/// A table of terms and their translations:
///
///     { "type": "TermSource", "terms": { "Menu/FLOORS": { "en": "Floors", "fr": "Étages" } } }
///
/// A term that lacks a language reads as its first translation.
class TermSource : public Asset {
public:
    /// Those that content lists, to name, order or disable them, then the others that its terms use.
    const std::vector<Language>& Languages() const { return mLanguages; }
    bool HasLanguage(std::string_view nameOrCode) const { return FindLanguage(mLanguages, nameOrCode); }

    /// Into the current language; nothing for a missing term.
    std::optional<std::string> Find(std::string_view term) const;
    std::optional<std::string> Find(std::string_view term, std::string_view language) const;
    /// Into the current language; a missing term gives the term itself.
    std::string Translate(std::string_view term) const { return Find(term).value_or(std::string(term)); }

    static void Describe(Type<TermSource>& type);

private:
    struct Table {
        /// Each term's texts by language code.
        std::map<std::string, Json, std::less<>> texts;

        void ReadFrom(const Json& json, Reader& reader);
        Json WriteTo(Writer& writer) const;
    };

    void OnLoaded() override;

    std::vector<Language> mLanguages;
    Table mTerms;
};

} // namespace Engine
