#include "morvana/toolbox/LocalizationHelper.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"

using namespace Engine;

namespace Morvana::LocalizationHelper {

std::string GetLanguageCodeWithoutRegion(std::string_view language) {
    const std::size_t region = language.find_first_of("-_(/\\[,{");
    return region == std::string_view::npos ? std::string(language) : Text::Trim(language.substr(0, region));
}

bool AreTheSameLanguageCode(std::optional<std::string_view> first, std::optional<std::string_view> second) {
    return first && second && Text::EqualsIgnoringCase(GetLanguageCodeWithoutRegion(*first), GetLanguageCodeWithoutRegion(*second));
}

std::string CurrentLanguageCodeWithoutRegion() {
    return GetLanguageCodeWithoutRegion(Localization::Get().CurrentCode());
}

} // namespace Morvana::LocalizationHelper
