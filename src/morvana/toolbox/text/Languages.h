#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Morvana {

/// The device's language as an upper-case code from a fixed table; English for one that the table lacks.
namespace LanguageHelper {

/// "FR".
std::string Get2LetterISOCodeFromSystemLanguage();
/// "FR-FR". The region is the table's, not the user's.
std::string GetNLS_ISOCodeFromSystemLanguage();

} // namespace LanguageHelper

namespace LocalizationHelper {

/// "fr" of "fr-FR", "pt" of "pt_BR", "en" of "en (US)".
std::string GetLanguageCodeWithoutRegion(std::string_view language);
/// Whatever their regions and their case. An absent code is the same as none, not even another absent one.
bool AreTheSameLanguageCode(std::optional<std::string_view> first, std::optional<std::string_view> second);
std::string CurrentLanguageCodeWithoutRegion();

} // namespace LocalizationHelper

} // namespace Morvana
