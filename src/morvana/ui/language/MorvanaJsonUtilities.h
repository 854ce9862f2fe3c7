#pragma once

#include "engine/base/Json.h"

namespace Morvana {

/// Picks the right text out of multilingual JSON data.
struct MorvanaJsonUtilities {
    static constexpr std::string_view defaultLabel = "Undefined text";

    /// The entry of the current language ("fr" for "fr-FR"), else "en", else the node's own text, else the default.
    static std::string GetLocalizedLabel(const Engine::Json& node);
    static std::string GetLocalizedLabel(const Engine::Json& node, std::string_view languageCode);
};

} // namespace Morvana
