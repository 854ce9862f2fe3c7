/*
 * Builds the element trees of the cards in code and gives access to their elements by name.
 * `LoadCardTemplate` wraps the content that `ContentOf` picks for a template name in a plain root
 * element, and gives null for an unknown name. Users of a card then reach its parts through `Find`
 * and `Get`, and its handlers through `Click` and `SetValue`.
 */
#include "morvana/validation/cards/CardElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Morvana {

namespace {

using enum CardElement::Kind;

// These must equal what `TemplateUiName` builds, a module's key followed by "ModuleTemplate", or
// the module gets no card.
constexpr std::string_view kModuleCards[] = {"FileStructureModuleTemplate", "LayerControllerModuleTemplate",
                                             "NavigationModuleTemplate",    "HighlightsModuleTemplate",
                                             "AxonometryModuleTemplate",    "PoiModuleTemplate"};

std::optional<std::list<CardElement>> ContentOf(std::string_view name) {
    using Elements = std::list<CardElement>;
    // The heading is common to the module cards and the description card, so `FillHeading` works
    // on both.
    const CardElement heading{Plain, "ModuleNameContent", {{Label, "LabelModuleName"}}};
    if (std::ranges::count(kModuleCards, name) > 0)
        return Elements{heading,
                        {Button, "ButtonProcess"},
                        {Label, "LabelResults"},
                        {Foldout, "FoldoutError"},
                        {Foldout, "FoldoutWarning"},
                        {Foldout, "FoldoutVerified"}};
    if (name == "ModuleDescriptionTemplate")
        return Elements{heading,
                        {Label, "LabelModuleVersion"},
                        {Label, "LabelModuleDescription"},
                        {Button, "ButtonOpenManuvana"},
                        {Toggle, "ToggleModuleState"}};
    if (name == "ResultMessageTemplate") {
        const CardElement actions{Plain, "ResultMessageActionsContent", {{Button, "ButtonShowSceneObject"}}};
        return Elements{{Plain, "ContentResultMessage", {{Label, "ResultMessage"}, actions}}};
    }
    return std::nullopt;
}

} // namespace

CardElement* CardElement::Find(std::string_view wanted, Kind wantedKind) {
    // Asking for `Plain` accepts an element of any kind. The search goes depth first, so of two
    // elements with the same name the earlier branch wins.
    if (name == wanted && (wantedKind == Plain || wantedKind == kind))
        return this;
    for (CardElement& child : children)
        if (CardElement* found = child.Find(wanted, wantedKind))
            return found;
    return nullptr;
}

CardElement& CardElement::Get(std::string_view wanted, Kind wantedKind) {
    if (CardElement* found = Find(wanted, wantedKind))
        return *found;
    // The name in the message is that of the element where the search began, which for a whole
    // card is its template's name.
    throw std::runtime_error(fmt::format("The card \"{}\" has no element \"{}\" of the right kind", name, wanted));
}

void CardElement::Click() const {
    if (onClick)
        onClick();
}

void CardElement::SetValue(bool newValue) {
    // The new value is stored before the handler runs, so the handler can read it here. Setting
    // the same value again notifies nobody.
    if (std::exchange(value, newValue) != newValue && onValueChanged)
        onValueChanged(newValue);
}

CardTemplate LoadCardTemplate(std::string_view name) {
    std::optional<std::list<CardElement>> content = ContentOf(name);
    // Each call builds a tree of its own, so templates loaded separately share no elements.
    return content ? std::make_shared<CardElement>(CardElement{Plain, std::string(name), std::move(*content)})
                   : nullptr;
}

} // namespace Morvana
