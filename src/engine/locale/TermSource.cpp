/*
 * Reads a table of terms, completes its languages and finds texts by term and language. ReadFrom
 * checks the table first; OnLoaded then adds the languages that only the texts mention and fills
 * in missing names. Find relies on both. Localization matches languages with the same
 * FindLanguage, so names and codes are treated alike in both places.
 */
#include "engine/locale/TermSource.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"

#include <algorithm>

namespace Engine {
namespace {

/// "fr" of "fr-CA", and "French" of "French (Canada)".
std::string WithoutRegion(std::string_view language) {
    // Without a separator the whole text stays. The trim removes the blank that "French (Canada)"
    // leaves before the bracket.
    return Text::Trim(language.substr(0, language.find_first_of("-_(")));
}

} // namespace

void Language::Describe(Type<Language>& type) {
    type.Setting("name", &Language::name).Setting("code", &Language::code).Setting("enabled", &Language::enabled);
}

const Language* FindLanguage(std::span<const Language> languages, std::string_view nameOrCode) {
    // The exact pass covers the whole list first: among "fr" and "fr-CA", asking for "fr-CA" gives
    // the second. If only "fr" is listed, the second pass finds it. The result points into
    // `languages` and lives no longer than its elements.
    for (const bool exact : {true, false}) {
        const auto matches = [&](std::string_view own) {
            return exact ? Text::EqualsIgnoringCase(own, nameOrCode)
                         : Text::EqualsIgnoringCase(WithoutRegion(own), WithoutRegion(nameOrCode));
        };
        for (const Language& language : languages)
            if (language.enabled && (matches(language.code) || matches(language.name)))
                return &language;
    }
    return nullptr;
}

std::optional<std::string> TermSource::Find(std::string_view term) const {
    return Find(term, Localization::Get().CurrentCode());
}

std::optional<std::string> TermSource::Find(std::string_view term, std::string_view language) const {
    const auto entry = mTerms.texts.find(term);
    if (entry == mTerms.texts.end())
        return std::nullopt;
    // Maps the request to this table's own code, so "fr-CA" can read a text stored under "fr".
    const Language* known = FindLanguage(mLanguages, language);
    const Json* text = known ? entry->second.Find(known->code) : nullptr;
    // A first translation exists for each stored term, because ReadFrom keeps no term without
    // texts.
    return (text ? *text : entry->second[0]).AsText();
}

// Languages listed by content keep their place at the front; the others are appended as the walk
// through the sorted terms meets them.
void TermSource::OnLoaded() {
    for (const auto& [term, texts] : mTerms.texts)
        for (const auto& [code, text] : texts.Members())
            if (std::ranges::count(mLanguages, code, &Language::code) == 0)
                mLanguages.push_back({.code = code});
    for (Language& language : mLanguages) {
        if (language.name.empty()) {
            const std::optional<Culture> culture = Culture::Named(language.code);
            language.name = culture ? culture->EnglishName() : language.code;
        }
    }
}

void TermSource::Table::ReadFrom(const Json& json, Reader& reader) {
    if (!json.IsObject())
        return reader.FailExpecting("an object of terms", json);
    for (const auto& [term, translations] : json.Members()) {
        const Reader::Step step(reader, term);
        const Json::Object& members = translations.Members();
        // Find depends on this check: it takes the first member without looking and reads it as
        // text.
        if (!members.empty() && std::ranges::all_of(members, &Json::IsText, &Json::Member::second))
            texts[term] = translations;
        else
            reader.FailExpecting("texts by language code", translations);
    }
}

Json TermSource::Table::WriteTo(Writer&) const {
    return Json::Object(texts.begin(), texts.end());
}

void TermSource::Describe(Type<TermSource>& type) {
    type.Setting("languages", &TermSource::mLanguages).Setting("terms", &TermSource::mTerms);
}

} // namespace Engine
