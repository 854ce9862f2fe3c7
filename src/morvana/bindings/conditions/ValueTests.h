#pragma once

#include "engine/scene/WiredEvent.h"
#include "morvana/bindings/BindingComponent.h"
#include "morvana/data/EnumVariable.h"

// These components test a variable and announce each result through wired events, also one that has not changed.

namespace Morvana {

/// The four events through which one condition announces its result.
struct TestItem {
    Engine::WiredEvent<bool> onTestChanged;
    Engine::WiredEvent<bool> onTestChangeInverted;
    Engine::WiredEvent<> onTestChangeTrue;
    Engine::WiredEvent<> onTestChangeFalse;

    void Dispatch(bool result) const;

    static void Describe(Engine::Type<TestItem>& type);
};

/// A condition on an integer.
struct IntTestItem : TestItem {
    /// The value last tested, which is tested again when the condition itself changes.
    int cachedValue = 1;
};

/// Passes when the integer equals `testValue`.
struct IntEqualityItem : IntTestItem {
    IntReference testValue;

    const IntReference& Condition() const { return testValue; }
    bool Passes(int value) const { return value == testValue.Value(); }

    static void Describe(Engine::Type<IntEqualityItem>& type);
};

/// Passes when `regex` matches anywhere in the integer as `format` writes it.
struct IntPatternItem : IntTestItem {
    StringReference regex;
    std::string format = "D";

    const StringReference& Condition() const { return regex; }
    bool Passes(int value) const;

    static void Describe(Engine::Type<IntPatternItem>& type);
};

/// Tests an integer variable against a list of conditions.
template <class Item>
class IntTest : public BindingComponent {
public:
    using IntValueTestItem = Item;

    Engine::Shared<IntVariable> bindedValue;
    std::vector<Item> items;

    void Refresh() {
        if (bindedValue)
            Process(bindedValue->Value());
    }

    void Process(int value) {
        for (Item& item : items)
            Evaluate(item, value);
    }

    void Process(float value) { Process(Engine::FloorToInt(value)); }

    static void Describe(Engine::Type<IntTest>& type) {
        type.Setting("bindedValue", &IntTest::bindedValue)
            .Setting("items", &IntTest::items)
            .Operation("Refresh", &IntTest::Refresh)
            .Operation("Process", Engine::Overload<int>(&IntTest::Process))
            .Operation("Process", Engine::Overload<float>(&IntTest::Process));
    }

private:
    void OnEnabled() override {
        Refresh();
        for (std::size_t index = 0; index < items.size(); ++index)
            Follow(items[index].Condition(), [this, index] { Evaluate(items.at(index), items.at(index).cachedValue); });
        Follow(bindedValue, &IntTest::Refresh);
    }

    void Evaluate(Item& item, int value) {
        item.cachedValue = value;
        Guarded([&] { item.Dispatch(item.Passes(value)); });
    }
};

class IntValueTest : public IntTest<IntEqualityItem> {};
class IntValueRegexTest : public IntTest<IntPatternItem> {};

/// Tests which key of an enumeration a text variable holds, or which several, joined by "###".
class EnumStateTest : public BindingComponent {
public:
    enum class CompareMethodEnum { AtLeastOne, RequireAll };

    struct EnumStateTestItem : TestItem {
        /// A key, or several joined by "###".
        std::string testValue;

        void Process(const std::vector<std::string>& values, CompareMethodEnum method) const;

        static void Describe(Engine::Type<EnumStateTestItem>& type);
    };

    Engine::Shared<StringVariable> bindedValue;
    Engine::Shared<EnumVariable> data;
    std::vector<EnumStateTestItem> items;
    bool syncOnEnable = true;
    /// Whether the variable may hold several keys.
    bool useBindedAsFlags = false;
    CompareMethodEnum compareMethod = CompareMethodEnum::AtLeastOne;

    /// Announces nothing while the variable holds something that is no key.
    void Refresh();

    static void Describe(Engine::Type<EnumStateTest>& type);

private:
    void OnEnabled() override;
};

/// Tests a text variable against regular expressions.
class StringValueTest : public BindingComponent {
public:
    struct StringValueTestItem {
        std::string regex;
        /// Whether the expression matches anywhere in the text.
        Engine::WiredEvent<bool> onTestResult;

        void Process(std::string_view text) const;

        static void Describe(Engine::Type<StringValueTestItem>& type);
    };

    Engine::Shared<StringVariable> mBindingValue;
    std::vector<StringValueTestItem> items;

    static void Describe(Engine::Type<StringValueTest>& type);

private:
    void OnEnabled() override;
    void MBindingValue_OnChanged();
};

} // namespace Morvana
