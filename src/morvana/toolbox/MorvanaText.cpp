#include "morvana/toolbox/MorvanaText.h"

#include "engine/locale/Localization.h"
#include "morvana/toolbox/text/Languages.h"

using namespace Engine;

namespace Morvana {

std::string MorvanaText::GetText(std::optional<std::string_view> lang) const {
    for (const MorvanaTextEntry& entry : entries)
        if (LocalizationHelper::AreTheSameLanguageCode(entry.language, lang))
            return entry.text.value_or("");
    return entries.empty() ? "" : entries.front().text.value_or("");
}

std::string MorvanaText::Current() const {
    return GetText(Localization::Get().CurrentCode());
}

void MorvanaText::MapXml(XmlMapper& xml) {
    xml.List("entries", "MorvanaTextEntry", entries);
}

void MorvanaText::MorvanaTextEntry::MapXml(XmlMapper& xml) {
    xml.Element("language", language).Element("text", text);
}

void MorvanaText::Describe(Type<MorvanaText>& type) {
    type.Setting("entries", &MorvanaText::entries);
}

void MorvanaText::MorvanaTextEntry::Describe(Type<MorvanaTextEntry>& type) {
    type.Setting("language", &MorvanaTextEntry::language).Setting("text", &MorvanaTextEntry::text);
}

} // namespace Morvana
