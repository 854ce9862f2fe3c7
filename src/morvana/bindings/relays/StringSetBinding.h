#pragma once

#include "morvana/bindings/BindingComponent.h"
#include "morvana/data/Sets.h"

namespace Morvana {

/// Keeps texts in a set while it is enabled, each taken from a reference and rewritten by regular expressions.
class StringSetBinding : public BindingComponent {
public:
    struct RemapItem {
        std::string regex;
        /// Replaces every match; "$1" stands for a group.
        StringReference mappedValue;

        std::string Process(std::string_view text) const;

        static void Describe(Engine::Type<RemapItem>& type);
    };

    struct BindingItem {
        StringReference data;
        std::vector<RemapItem> remapItems;

        std::string Process() const;

        static void Describe(Engine::Type<BindingItem>& type);
    };

    Engine::Shared<StringSet> stringSet;
    std::vector<BindingItem> bindingItems;

    /// Changes the set in one step. Blank texts are left out.
    void Process();

    static void Describe(Engine::Type<StringSetBinding>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Provide(const std::vector<std::string>& texts);

    std::vector<std::string> addedItems;
};

} // namespace Morvana
