/*
 * Checks how the terms of a loaded scene lie over the built-in ones, how the language is chosen
 * and kept between runs, and how parameters are put into a text. The scene's term file has to be
 * written before the objects that name it are loaded; loading an empty scene takes its terms away
 * again.
 */
#include "engine/locale/Localization.h"

#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class LocalizationTest : public Testing::EngineTest {
protected:
    void LoadProduct() {
        WriteContent("terms.json", R"({ "type": "TermSource",
            "languages": [{ "code": "de", "enabled": false }],
            "terms": { "LANGUAGE_NAME": { "en": "Plain English" },
                       "ROOF": { "en": "Roof", "fr": "Toit", "fr-CA": "Toiture", "de": "Dach" } } })");
        LoadObjects(R"([{ "name": "Terms", "components": [{ "type": "SceneTerms", "sources": ["terms.json"] }] }])");
    }
};

TEST_F(LocalizationTest, AScenesTermsWinWhileItIsLoaded) {
    Localization& terms = Localization::Get();
    LoadProduct();
    EXPECT_THAT(terms.Languages(), ElementsAre("English", "French", "French (Canada)"));
    EXPECT_EQ(terms.Translate("LANGUAGE_NAME"), "Plain English");
    // Codes match in any case. Belgian French has no terms here and falls back to French, while
    // German is disabled, so its "Dach" is passed over for the English text.
    EXPECT_EQ(terms.Find("ROOF", "fr-ca"), "Toiture");
    EXPECT_EQ(terms.Find("ROOF", "French (Belgium)"), "Toit");
    EXPECT_EQ(terms.Find("ROOF", "de"), "Roof");

    LoadObjects("[]");
    EXPECT_EQ(terms.Translate("LANGUAGE_NAME"), "English");
    // Find tells that a term is missing, whereas Translate gives the key back.
    EXPECT_FALSE(terms.Find("ROOF"));
    EXPECT_EQ(terms.Translate("ROOF"), "ROOF");
}

TEST_F(LocalizationTest, TheUsersChoiceOutlastsTheRunAndBeatsTheDevice) {
    const auto french = [](Device& device) { device.language = "fr-BE"; };
    Restart(french);
    EXPECT_EQ(Localization::Get().CurrentLanguage(), "French");

    int changes = 0;
    Localization::Get().changed.Add(&listener, [&] { ++changes; });
    // Just "English" changes anything: "fr" is in force already, and "en-GB" leads to the English
    // chosen before it.
    for (const char* language : {"Klingon", "", "fr", "English", "en-GB"})
        Localization::Get().SetLanguage(language);
    EXPECT_EQ(changes, 1);

    // The device still asks for French, so English can come only from the stored choice.
    Restart(french);
    EXPECT_EQ(Localization::Get().CurrentCode(), "en");
}

TEST_F(LocalizationTest, ParametersAreFilledOnce) {
    // NAME yields a term's key, which is translated in turn. LOOP yields its own placeholder,
    // which stays as it is because filled-in text is not searched again.
    const auto parameters = [](std::string_view name) -> std::optional<std::string> {
        if (name == "LOOP")
            return "{[LOOP]}";
        return name == "NAME" ? std::optional("LANGUAGE_NAME") : std::nullopt;
    };
    EXPECT_EQ(Localization::Get().ApplyParameters("{[NAME]} {[LOOP]} {[OTHER]} {[]} {[", parameters),
              "English {[LOOP]} {[OTHER]} {[]} {[");
    EXPECT_EQ(Localization::Get().ApplyParameters("{[NAME]}", parameters, false), "LANGUAGE_NAME");
}

TEST_F(LocalizationTest, AMalformedTermIsNamed) {
    // The term holds a plain string where an object of languages belongs.
    WriteContent("bad.json", R"({ "type": "TermSource", "terms": { "ROOF": "Roof" } })");
    EXPECT_THAT([&] { TestContent().Load<TermSource>("bad.json"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("ROOF")));
}

} // namespace
