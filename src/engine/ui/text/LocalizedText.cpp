/*
 * Fills a label with the translation of a term and rewrites it when the localization reports a
 * change, the term is set or a parameter is set. The text component listens only while it is
 * enabled. Parameters are looked up from the text's object upwards through its parents, whereas
 * setting one pushes the new value downwards to the enabled texts below.
 */
#include "engine/ui/text/LocalizedText.h"

#include "engine/locale/Localization.h"
#include "engine/ui/text/Label.h"

#include <algorithm>

namespace Engine {

void LocalizedText::SetTerm(std::string term) {
    mTerm = std::move(term);
    // A disabled text only stores the term; OnEnabled writes the label later.
    if (IsActiveAndEnabled())
        Localize();
}

void LocalizedText::Localize() {
    if (mTerm.empty())
        return;
    const Localization& localization = Localization::Get();
    const auto parameter = [&](std::string_view name) { return LocalizedParameters::ValueFor(GetObject(), name); };
    Ref(Get<Label>())->SetText(localization.ApplyParameters(localization.Translate(mTerm), parameter));
}

void LocalizedText::OnEnabled() {
    Localization::Get().changed.Add(this, &LocalizedText::Localize);
    Localize();
}

void LocalizedText::OnDisabled() {
    Localization::Get().changed.Remove(this, &LocalizedText::Localize);
}

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Setting("term", &LocalizedText::mTerm, &LocalizedText::SetTerm)
        .Operation("Localize", &LocalizedText::Localize);
}

std::optional<std::string> LocalizedParameters::ValueFor(const Object& object, std::string_view name) {
    // A holder without the name does not end the search, so a parent can supply what a nearer
    // holder leaves out.
    for (const Object* at = &object; at; at = at->Parent())
        if (const LocalizedParameters* holder = at->Get<LocalizedParameters>())
            if (const auto found = std::ranges::find(holder->parameters, name, &Parameter::name);
                found != holder->parameters.end())
                return found->value;
    return std::nullopt;
}

void LocalizedParameters::Set(const std::string& name, std::string value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    (found != parameters.end() ? *found : parameters.emplace_back(Parameter{name})).value = std::move(value);
    // Disabled texts can be passed over, since they localise themselves when they are enabled.
    for (LocalizedText* text : GetObject().GetAllInChildren<LocalizedText>())
        if (text->IsActiveAndEnabled())
            text->Localize();
}

void LocalizedParameters::Parameter::Describe(Type<Parameter>& type) {
    type.Setting("name", &Parameter::name).Setting("value", &Parameter::value);
}

void LocalizedParameters::Describe(Type<LocalizedParameters>& type) {
    type.Setting("parameters", &LocalizedParameters::parameters);
}

} // namespace Engine
