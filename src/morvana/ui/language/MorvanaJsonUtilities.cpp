/*
 * Chooses a label from a JSON node by language code, falling back step by step to a fixed text.
 */
#include "morvana/ui/language/MorvanaJsonUtilities.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

std::string MorvanaJsonUtilities::GetLocalizedLabel(const Json& node) {
    return GetLocalizedLabel(node, Localization::Get().CurrentCode());
}

std::string MorvanaJsonUtilities::GetLocalizedLabel(const Json& node, std::string_view languageCode) {
    // Drops leading dashes: "-FR-ca" becomes "FR-ca", and then "fr". For a code of dashes only,
    // the search gives npos, which min limits to the length; the language is then empty and "en"
    // is tried.
    languageCode.remove_prefix(std::min(languageCode.find_first_not_of('-'), languageCode.size()));
    const std::string language = Text::ToLower(languageCode.substr(0, languageCode.find('-')));
    if (!language.empty() && !node[language].IsNull())
        return node[language].AsText();
    if (!node["en"].IsNull())
        return node["en"].AsText();
    return node.IsText() ? node.AsText() : std::string(defaultLabel);
}

} // namespace Morvana
