/*
 * Fills the labels, colours and logos of a marker from the tags of its OSM element. The text
 * binding first works out a text, from its tag or else from the first substitute that matches, and
 * then shows it or switches trBinding off. The image binding looks its tag's value up in a shared
 * colour table, and leaves the graphics as they are when nothing matches.
 */
#include "morvana/map/markers/MarkerBindings.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;
using TextBinding = UiGpsMapOsmLayerItemTextBinding;
using ImageBinding = UiGpsMapOsmLayerItemImageBinding;

std::optional<std::string> TextBinding::TextFor(const OsmResponseObject& element) const {
    if (const OsmTag* found = element.GetTag(tag)) {
        std::string value = found->value;
        // Each replacement works on the result of the one before, so their order matters: "a" to
        // "b" and then "b" to "c" turns "a" into "c".
        for (const StringReplace& replacement : stringReplace)
            value = Text::Replace(value, replacement.find, replacement.replace);
        return textSuffix + value + textPrefix;
    }
    // Reached only when the tag is absent; an empty value counts as present. A substitute text
    // gets neither the replacements nor the suffix and prefix.
    for (const TagSubstitue& substitute : tagSubstitue)
        if (element.GetTagValue(substitute.tag) == substitute.value)
            return substitute.substituteText.GetText(Localization::Get().CurrentCode());
    return std::nullopt;
}

void TextBinding::Apply(const OsmResponseObject& element) const {
    const std::optional<std::string> shown = TextFor(element);
    if (trBinding)
        trBinding->SetActive(shown.has_value());
    // Without a text the labels keep what they held before.
    for (const Ref<Label>& label : {text, textMesh})
        if (label && shown)
            label->SetText(*shown);
}

void ImageBinding::Apply(const OsmResponseObject& element) const {
    const OsmTag* found = element.GetTag(tag);
    if (!colorLocalizeSO || !found)
        return;
    // The whole value must equal the id, and the first such entry wins.
    const auto entry = std::ranges::find(colorLocalizeSO->colorRefs, found->value, &ColorLocalizeSO::ColorRef::id);
    if (entry == colorLocalizeSO->colorRefs.end())
        return;
    for (const Ref<Graphic>& image : imagesColor)
        image->SetColor(entry->color);
    for (const Ref<Image>& image : imagesSprite)
        image->SetSprite(entry->logo);
}

void TextBinding::TagSubstitue::Describe(Type<TagSubstitue>& type) {
    type.Setting("tag", &TagSubstitue::tag)
        .Setting("value", &TagSubstitue::value)
        .Setting("substituteText", &TagSubstitue::substituteText);
}

void TextBinding::StringReplace::Describe(Type<StringReplace>& type) {
    type.Setting("find", &StringReplace::find).Setting("replace", &StringReplace::replace);
}

void TextBinding::Describe(Type<TextBinding>& type) {
    type.Setting("tag", &TextBinding::tag)
        .Setting("trBinding", &TextBinding::trBinding)
        .Setting("text", &TextBinding::text)
        .Setting("textMesh", &TextBinding::textMesh)
        .Setting("textSuffix", &TextBinding::textSuffix)
        .Setting("textPrefix", &TextBinding::textPrefix)
        .Setting("defaultText", &TextBinding::defaultText)
        .Setting("tagSubstitue", &TextBinding::tagSubstitue)
        .Setting("stringReplace", &TextBinding::stringReplace);
}

void ImageBinding::Describe(Type<ImageBinding>& type) {
    type.Setting("tag", &ImageBinding::tag)
        .Setting("colorLocalizeSO", &ImageBinding::colorLocalizeSO)
        .Setting("imagesSprite", &ImageBinding::imagesSprite)
        .Setting("imagesColor", &ImageBinding::imagesColor);
}

} // namespace Morvana
