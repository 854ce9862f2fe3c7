#pragma once

#include "engine/reflect/Type.h"
#include "morvana/toolbox/io/XmlMapper.h"

namespace Morvana {

/// A text in several languages. The first one stands in for those that are missing.
struct MorvanaText {
    struct MorvanaTextEntry {
        std::optional<std::string> language;
        std::optional<std::string> text;

        void MapXml(XmlMapper& xml);
        static void Describe(Engine::Type<MorvanaTextEntry>& type);
    };

    std::vector<MorvanaTextEntry> entries;

    /// Of the first entry of that language, whatever the region of either code.
    std::string GetText(std::optional<std::string_view> lang) const;
    std::string operator[](std::string_view lang) const { return GetText(lang); }
    /// In the user's language.
    std::string Current() const;

    void MapXml(XmlMapper& xml);
    static void Describe(Engine::Type<MorvanaText>& type);
};

} // namespace Morvana
