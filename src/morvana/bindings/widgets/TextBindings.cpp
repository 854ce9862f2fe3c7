/*
 * Shows variables in labels, images and input fields. Each component shows its variable once on
 * being enabled and then follows it, so that later changes run the same Refresh. Without a
 * variable, Refresh leaves the widget as it is. Numbers are scaled and formatted before they reach
 * the labels, while texts may be translated piece by piece. Input fields also work the other way,
 * writing the variable when an edit ends.
 */
#include "morvana/bindings/widgets/TextBindings.h"

#include "engine/locale/Localization.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"

using namespace Engine;

namespace Morvana {

void TextUiBinding::Show(const std::string& text) const {
    for (Label* label : GetObject().GetAll<Label>())
        label->SetText(text);
}

void TextUiBinding::Describe(Type<TextUiBinding>& type) {
    type.Setting("prefix", &TextUiBinding::prefix).Setting("suffix", &TextUiBinding::suffix);
}

// A bad format is this component's mistake, and must not fail whoever wrote the variable.
void TextUiBindingNumber::ShowNumber(float value, const Culture& culture) {
    // The scaling comes before the format, and the prefix and suffix stay outside it: 0.25 with
    // scale 100 and offset 5 is formatted as 30. If formatting throws, Show is not reached and the
    // labels keep their former text.
    Guarded([&] { Show(prefix + culture.Format(value * scale + offset, format) + suffix); });
}

void TextUiBindingNumber::Describe(Type<TextUiBindingNumber>& type) {
    type.Inherits<TextUiBinding>()
        .Setting("format", &TextUiBindingNumber::format)
        .Setting("scale", &TextUiBindingNumber::scale)
        .Setting("offset", &TextUiBindingNumber::offset);
}

void TextUiBindingFloat::OnCreated() {
    // Assigned before the check, so that an unknown name leaves cultureInfo empty when this
    // throws, and Refresh then takes the current culture.
    cultureInfo = Culture::Named(culture);
    if (!cultureInfo)
        throw std::invalid_argument(fmt::format("unknown culture \"{}\"", culture));
}

void TextUiBindingFloat::OnEnabled() {
    Refresh();
    Follow(data, &TextUiBindingFloat::Refresh);
}

void TextUiBindingFloat::Refresh() {
    if (data)
        ShowNumber(data->Value(), cultureInfo ? *cultureInfo : Culture::Current());
}

void TextUiBindingFloat::Describe(Type<TextUiBindingFloat>& type) {
    type.Inherits<TextUiBindingNumber>()
        .Setting("data", &TextUiBindingFloat::data)
        .Setting("culture", &TextUiBindingFloat::culture);
}

void TextUiBindingInt::OnEnabled() {
    Refresh();
    Follow(data, &TextUiBindingInt::Refresh);
}

void TextUiBindingInt::Refresh() {
    // The conversion to float is exact for whole numbers up to 16,777,216 in size.
    if (data)
        ShowNumber(float(data->Value()), Culture::Current());
}

void TextUiBindingInt::Describe(Type<TextUiBindingInt>& type) {
    type.Inherits<TextUiBindingNumber>().Setting("data", &TextUiBindingInt::data);
}

void TextUiBindingString::OnEnabled() {
    Refresh();
    Follow(data, &TextUiBindingString::Refresh);
    // Only translated pieces depend on the language. The flags are read here, so one that is
    // switched on later brings no language updates until the component is next enabled.
    if (useLocalisation || useLocalisationPrefix || useLocalisationSuffix)
        Follow(Localization::Get().changed, &TextUiBindingString::Refresh);
}

void TextUiBindingString::Refresh() {
    const auto piece = [](const std::string& text, bool isTerm) {
        return isTerm ? Localization::Get().Translate(text) : text;
    };
    // Each piece is looked up on its own before joining, so a term must match the prefix, text or
    // suffix alone, not the whole label.
    if (data)
        Show(piece(prefix, useLocalisationPrefix) + piece(data->Text(), useLocalisation) +
             piece(suffix, useLocalisationSuffix));
}

void TextUiBindingString::Describe(Type<TextUiBindingString>& type) {
    type.Inherits<TextUiBinding>()
        .Setting("data", &TextUiBindingString::data)
        .Setting("useLocalisation", &TextUiBindingString::useLocalisation)
        .Setting("useLocalisationPrefix", &TextUiBindingString::useLocalisationPrefix)
        .Setting("useLocalisationSuffix", &TextUiBindingString::useLocalisationSuffix);
}

void ImageFilledUiBindingFloat::OnEnabled() {
    Refresh();
    Follow(data, &ImageFilledUiBindingFloat::Refresh);
}

void ImageFilledUiBindingFloat::Refresh() {
    // Nothing here limits the result, so scale and offset have to bring the variable into the
    // image's range: 25 with scale 0.02 and offset 0 gives 0.5.
    if (Image* imgFilled = Get<Image>(); imgFilled && data)
        imgFilled->SetFillAmount(data->Value() * scale + offset);
}

void ImageFilledUiBindingFloat::Describe(Type<ImageFilledUiBindingFloat>& type) {
    type.Setting("data", &ImageFilledUiBindingFloat::data)
        .Setting("scale", &ImageFilledUiBindingFloat::scale)
        .Setting("offset", &ImageFilledUiBindingFloat::offset);
}

void InputUiBindingString::OnEnabled() {
    Refresh();
    Follow(data, &InputUiBindingString::Refresh);
    // Fields are collected for listening only here, but looked up anew at each Refresh. One that
    // is added later shows the text, yet its edits are not heard until the next enabling.
    for (InputField* field : GetObject().GetAll<InputField>())
        Follow(field->onEndEdit, &InputUiBindingString::OnEditEnd);
}

void InputUiBindingString::Refresh() {
    if (data)
        for (InputField* field : GetObject().GetAll<InputField>())
            field->SetText(data->Text());
}

void InputUiBindingString::OnEditEnd(const std::string& text) {
    if (data)
        data->Set(text);
}

void InputUiBindingString::Describe(Type<InputUiBindingString>& type) {
    type.Setting("data", &InputUiBindingString::data);
}

} // namespace Morvana
