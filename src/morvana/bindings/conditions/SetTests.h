#pragma once

#include "morvana/bindings/conditions/ValueTests.h"
#include "morvana/data/Sets.h"

namespace Morvana {

/// Announces, on each change of a set, whether it holds certain texts.
class StringSetTest : public BindingComponent {
public:
    /// Content calls its events "onEventChange", "onEventChangeInverted", "onEventChangeTrue" and "onEventChangeFalse".
    struct BindingItem : TestItem {
        StringReference data;

        static void Describe(Engine::Type<BindingItem>& type);
    };

    Engine::Shared<StringSet> stringSet;
    std::vector<BindingItem> items;

    void Process();

    static void Describe(Engine::Type<StringSetTest>& type);

private:
    void OnEnabled() override;
};

/// Keeps a variable true for as long as a set is empty.
class StringSetIsEmpty : public BindingComponent {
public:
    Engine::Shared<StringSet> bindingValue;
    Engine::Shared<BooleanVariable> stringSetIsEmptyVariable;

    void OnRefresh();

    static void Describe(Engine::Type<StringSetIsEmpty>& type);

private:
    void OnEnabled() override;
};

} // namespace Morvana
