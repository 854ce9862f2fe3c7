#include "morvana/toolbox/text/Languages.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"

using namespace Engine;

namespace Morvana {

namespace {

struct Language {
    /// The beginning of the device's language tag.
    std::string_view tag;
    std::string_view twoLetters;
    std::string_view withRegion;
};

constexpr Language kEnglish{"en", "EN", "EN-US"};

constexpr Language kLanguages[] = {
    {"zh-Hans", "EN", "ZH-HANS"}, {"zh-CN", "EN", "ZH-HANS"}, {"zh-Hant", "EN", "ZH-HANT"}, {"zh-TW", "EN", "ZH-HANT"},
    {"af", "AF", "AF-ZA"},        {"ar", "AR", "AR-DZ"},      {"eu", "EU", "EU-ES"},        {"be", "BE", "BE-BY"},
    {"bg", "BG", "BG-BG"},        {"ca", "CA", "CA-ES"},      {"zh", "ZH", "ZH-HK"},        {"cs", "CS", "CS-CZ"},
    {"da", "DA", "DA-DK"},        {"nl", "NL", "NL-NL"},      {"et", "ET", "ET-EE"},        {"fo", "FO", "FO-FO"},
    {"fi", "FI", "FI-FI"},        {"fr", "FR", "FR-FR"},      {"de", "DE", "DE-DE"},        {"el", "EL", "EL-GR"},
    {"he", "IW", "IW-IL"},        {"hu", "HU", "HU-HU"},      {"is", "IS", "IS-IS"},        {"id", "ID", "ID-ID"},
    {"it", "IT", "IT-IT"},        {"ja", "JA", "JA-JP"},      {"ko", "KO", "KO-KR"},        {"lv", "LV", "LV-LV"},
    {"lt", "LT", "LT-LT"},        {"no", "NO", "NO-NB"},      {"nb", "NO", "NO-NB"},        {"nn", "NO", "NO-NB"},
    {"pl", "PL", "PL-PL"},        {"pt", "PT", "PT-PT"},      {"ro", "RO", "RO-RO"},        {"ru", "RU", "RU-RU"},
    {"sr", "SH", "SH"},           {"hr", "SH", "SH"},         {"sk", "SK", "SK-SK"},        {"sl", "SL", "SL-SI"},
    {"es", "ES", "ES-ES"},        {"sv", "SV", "SV-FI"},      {"th", "TH", "TH-TH"},        {"tr", "TR", "TR-TR"},
    {"uk", "UK", "UK-UA"},        {"vi", "VI", "VI-VN"}};

const Language& SystemLanguage() {
    const std::string tag = Device::Current().language + "-";
    for (const Language& language : kLanguages)
        if (Text::StartsWithIgnoringCase(tag, std::string(language.tag) + "-"))
            return language;
    return kEnglish;
}

} // namespace

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    return std::string(SystemLanguage().twoLetters);
}

std::string LanguageHelper::GetNLS_ISOCodeFromSystemLanguage() {
    return std::string(SystemLanguage().withRegion);
}

std::string LocalizationHelper::GetLanguageCodeWithoutRegion(std::string_view language) {
    const std::size_t separator = language.find_first_of("-_(/\\[,{");
    return separator == std::string_view::npos ? std::string(language) : Text::Trim(language.substr(0, separator));
}

bool LocalizationHelper::AreTheSameLanguageCode(std::optional<std::string_view> first,
                                                std::optional<std::string_view> second) {
    return first && second &&
           Text::EqualsIgnoringCase(GetLanguageCodeWithoutRegion(*first), GetLanguageCodeWithoutRegion(*second));
}

std::string LocalizationHelper::CurrentLanguageCodeWithoutRegion() {
    return GetLanguageCodeWithoutRegion(Localization::Get().CurrentCode());
}

} // namespace Morvana
