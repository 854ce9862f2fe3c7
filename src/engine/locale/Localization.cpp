/*
 * Chooses the current language and looks terms up in a stack of sources. The application's sources
 * are loaded first and later ones go on top, with lookups running from the top down. Every change
 * of the sources or of the choice must be followed by Refresh, which rebuilds mLanguages and
 * mCurrent from them and tells whether the language changed.
 */
#include "engine/locale/Localization.h"

#include "engine/assets/Content.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"

#include <algorithm>
#include <ranges>

namespace Engine {
namespace {

constexpr const char* kLanguagePreference = "Language";

PerRun<Localization> localization;

} // namespace

// The sources must be loaded before Refresh, which reads their languages. Nothing can listen to
// `changed` yet, so its result is dropped.
Localization::Localization() : mChoice(Preferences::GetText(kLanguagePreference)) {
    LoadApplicationTerms();
    Refresh();
}

Localization& Localization::Get() {
    return *localization;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const Language& language : mLanguages)
        if (language.enabled)
            names.push_back(language.name);
    return names;
}

std::optional<std::string> Localization::SupportedLanguage(std::string_view language) const {
    const Language* known = FindLanguage(mLanguages, language);
    return known ? std::optional(known->name) : std::nullopt;
}

void Localization::SetLanguage(std::string_view language) {
    const Language* known = FindLanguage(mLanguages, language);
    if (!known)
        return;
    // The known code is stored, not the text given: "French" is stored as "fr". It is copied
    // before Refresh, which clears the list that `known` points into.
    mChoice = known->code;
    Preferences::SetText(kLanguagePreference, mChoice);
    if (Refresh())
        changed.Raise();
}

void Localization::IgnoreStoredLanguage() {
    // Only the member is cleared. The stored preference stays, and the next construction reads it
    // again.
    mChoice.clear();
    if (Refresh())
        changed.Raise();
}

std::optional<std::string> Localization::Find(std::string_view term) const {
    return Find(term, mCurrent.code);
}

std::optional<std::string> Localization::Find(std::string_view term, std::string_view language) const {
    // The first source that has the term wins, even if it lacks the language, since
    // TermSource::Find then gives its first translation. A scene's term with only an English text
    // thus hides the application's French one.
    for (const auto& source : std::views::reverse(mSources))
        if (std::optional<std::string> text = source->Find(term, language))
            return text;
    return std::nullopt;
}

std::string Localization::Translate(std::string_view term) const {
    return Find(term).value_or(std::string(term));
}

std::string Localization::ApplyParameters(std::string_view text, const Parameters& parameters,
                                          bool translateValues) const {
    constexpr std::string_view kOpen = "{[";
    constexpr std::string_view kClose = "]}";
    std::string result;
    // Each round copies the text up to the end of one parameter and cuts it off. With N = "3" and
    // M unknown, "{[N]} of {[M]}" first adds "3", then " of {[M]}" unchanged. Inserted values are
    // not searched again. Without a function in `parameters`, the text comes back as it is.
    while (parameters) {
        const std::size_t open = text.find(kOpen);
        // If there is no opening mark, `open` is npos and this search gives npos too, so one test
        // covers both.
        const std::size_t close = text.find(kClose, open);
        if (close == text.npos)
            break;
        const std::size_t end = close + kClose.size();
        if (const auto value = parameters(text.substr(0, close).substr(open + kOpen.size())))
            result.append(text, 0, open).append(translateValues ? Translate(*value) : *value);
        else
            result.append(text, 0, end);
        text.remove_prefix(end);
    }
    return result.append(text);
}

void Localization::AddSource(Shared<TermSource> source) {
    if (!source)
        return;
    mSources.push_back(std::move(source));
    Refresh();
    // Raised even if the language stays the same, because the new source may change the text of
    // terms.
    changed.Raise();
}

void Localization::RemoveSource(const Shared<TermSource>& source) {
    // Two scenes may have added the same source.
    const auto latest = std::find(mSources.rbegin(), mSources.rend(), source);
    if (latest == mSources.rend())
        return;
    // base() of a reverse iterator lies one past its element, hence the step back. Of A, B, A this
    // erases the last A.
    mSources.erase(std::prev(latest.base()));
    if (Refresh())
        changed.Raise();
}

void Localization::LoadApplicationTerms() {
    Content& content = Content::Application();
    for (const std::string& path : content.Files().List("terms")) {
        // A file that fails to load is logged and skipped, and the others still load.
        try {
            mSources.push_back(content.Load<TermSource>(path));
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
}

// The first source that lists a code decides its name and whether it is enabled. A later source
// cannot enable a language that an earlier one disabled.
bool Localization::Refresh() {
    mLanguages.clear();
    for (const Shared<TermSource>& source : mSources)
        for (const Language& language : source->Languages())
            if (std::ranges::count(mLanguages, language.code, &Language::code) == 0)
                mLanguages.push_back(language);

    // A choice that no source supports stays in mChoice, and takes effect once a source with that
    // language is added.
    const Language* chosen = FindLanguage(mLanguages, mChoice);
    if (!chosen)
        chosen = FindLanguage(mLanguages, Device::Current().language);
    if (const auto first = std::ranges::find_if(mLanguages, &Language::enabled); !chosen && first != mLanguages.end())
        chosen = &*first;
    // mCurrent is a copy, so it outlives the next rebuild of mLanguages. English stands in when no
    // language is enabled.
    const Language previous = std::exchange(mCurrent, chosen ? *chosen : Language{"English", "en"});
    return previous.code != mCurrent.code;
}

void SceneTerms::OnCreated() {
    for (const Shared<TermSource>& source : sources)
        Localization::Get().AddSource(source);
}

// Reads the list again, so `sources` must still hold what OnCreated added.
void SceneTerms::OnDestroyed() {
    for (const Shared<TermSource>& source : sources)
        Localization::Get().RemoveSource(source);
}

void SceneTerms::Describe(Type<SceneTerms>& type) {
    type.Setting("sources", &SceneTerms::sources);
}

} // namespace Engine
