#pragma once

#include "engine/base/Color.h"

#include <functional>
#include <list>
#include <memory>

namespace Morvana {

/// A node of the element tree that an authoring card is made of. It only holds state: the host decides how to show it.
struct CardElement {
    enum class Kind { Plain, Label, Button, Toggle, Foldout };

    Kind kind = Kind::Plain;
    std::string name;
    std::list<CardElement> children;

    std::string text; ///< Rich text; a foldout's title.
    std::optional<Engine::Color> background;
    bool hidden = false;
    bool value = false;
    std::function<void()> onClick;
    std::function<void(bool)> onValueChanged;

    /// The first element of that name at or below this one; as `Plain` it may be of any kind.
    CardElement* Find(std::string_view wanted, Kind wantedKind = Kind::Plain);
    /// Likewise, but throws when there is none.
    CardElement& Get(std::string_view wanted, Kind wantedKind = Kind::Plain);

    void Click() const;
    /// Calls `onValueChanged` on a real change.
    void SetValue(bool newValue);
};

/// A tree to copy.
using CardTemplate = std::shared_ptr<const CardElement>;

/// One of the built-in templates: "ResultMessageTemplate", "ModuleDescriptionTemplate", or the card of one of the six
/// modules. None for any other name.
CardTemplate LoadCardTemplate(std::string_view name);

} // namespace Morvana
