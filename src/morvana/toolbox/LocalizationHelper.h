#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Language codes, compared without their region.
namespace Morvana::LocalizationHelper {

/// "fr-FR", "fr_CA" and "fr (Canada)" all give "fr".
std::string GetLanguageCodeWithoutRegion(std::string_view language);
/// Ignoring case. An absent code matches nothing.
bool AreTheSameLanguageCode(std::optional<std::string_view> first, std::optional<std::string_view> second);
std::string CurrentLanguageCodeWithoutRegion();

} // namespace Morvana::LocalizationHelper
