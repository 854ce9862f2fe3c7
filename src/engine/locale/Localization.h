#pragma once

#include "engine/base/Event.h"
#include "engine/locale/TermSource.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The current language, and the translation of terms through all sources in use.
///
/// The application's sources are the files of the content's `terms` folder; a scene adds its own with `SceneTerms`,
/// and those win. Texts stay in logical order: labels shape right-to-left scripts when they draw them.
class Localization {
public:
    /// Gives the value of a parameter by its name, or nothing.
    using Parameters = std::function<std::optional<std::string>(std::string_view name)>;

    Localization();
    static Localization& Get();

    /// Raised when the language changes, and when a source is added.
    Event<> changed;

    /// The names of the enabled languages of all sources, in order.
    std::vector<std::string> Languages() const;
    /// The name under which a language, given by name or code, is known; the region is dropped if need be.
    std::optional<std::string> SupportedLanguage(std::string_view language) const;
    bool HasLanguage(std::string_view language) const { return SupportedLanguage(language).has_value(); }

    /// At first the stored choice, else the device's language, else the first one.
    std::string CurrentLanguage() const { return mCurrent.name; }
    std::string CurrentCode() const { return mCurrent.code; }
    /// By name or code; the choice is stored. An unknown language changes nothing.
    void SetLanguage(std::string_view language);
    /// Puts the device's language back, for this run.
    void IgnoreStoredLanguage();

    /// The translation into the current language, or nothing for a missing term. Parameters are not applied.
    std::optional<std::string> Find(std::string_view term) const;
    std::optional<std::string> Find(std::string_view term, std::string_view language) const;
    /// A missing term gives the term itself.
    std::string Translate(std::string_view term) const;

    /// Fills each "{[NAME]}" that `parameters` knows. With `translateValues`, a value that is a term is translated.
    std::string ApplyParameters(std::string_view text, const Parameters& parameters, bool translateValues = true) const;

    const std::vector<Shared<TermSource>>& Sources() const { return mSources; }
    void AddSource(Shared<TermSource> source);
    void RemoveSource(const Shared<TermSource>& source);

private:
    void LoadApplicationTerms();
    /// Lists the sources' languages and picks the current one; true if that changed.
    bool Refresh();

    std::vector<Shared<TermSource>> mSources;
    std::vector<Language> mLanguages;
    std::string mChoice;
    Language mCurrent;
};

/// Adds a product's terms to the application's for as long as it exists. Put it before what shows them.
class SceneTerms : public Component {
public:
    std::vector<Shared<TermSource>> sources;

    static void Describe(Type<SceneTerms>& type);

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace Engine
