#pragma once

#include "morvana/data/AMorvanaData.h"

namespace Morvana {

/// The part of a variable that does not depend on its value's type: its text form, which snapshots store.
class AVariable : public AMorvanaData {
public:
    /// Nothing only for a missing text.
    virtual std::optional<std::string> ConvertToString() const = 0;
    /// Leaves the value alone and gives false when the text does not fit.
    virtual bool ConvertFromString(std::string_view text) = 0;
    /// Takes the value of a variable of the same value type; any other is ignored.
    virtual void CopyValue(const AMorvanaData* variable) = 0;

    Engine::Json Serialize() const override;
    bool Deserialize(const Engine::Json& node) override;

    static void Describe(Engine::Type<AVariable>& type);
};

/// A shared value: the default that the authors set, and the current one of this run.
template <class T>
class BaseVariable : public AVariable {
public:
    using ValueType = T;

    T defaultValue{};

    const T& Value() const { return mValue; }
    operator const T&() const { return mValue; }

    /// The usual way to write: an equal value changes nothing and raises nothing.
    void Set(const T& value) {
        if (!IsEqual(value, mValue))
            SetValue(value);
    }

    /// Always raises the change event.
    void SetValue(const T& value) {
        mValue = value;
        TriggerEvent();
    }

    void SetValue(const Engine::Shared<BaseVariable>& other) {
        if (other)
            SetValue(other->Value());
    }

    void CopyValue(const AMorvanaData* variable) override {
        if (const auto* source = dynamic_cast<const BaseVariable*>(variable))
            Set(source->Value());
    }

    void ResetDefault() override { SetValue(defaultValue); }

    virtual bool IsEqual(const T& x, const T& y) const = 0;

    static void Describe(Engine::Type<BaseVariable>& type) {
        using Engine::Overload;
        type.template Inherits<AVariable>()
            .Setting("defaultValue", &BaseVariable::defaultValue)
            .Property("Value", &BaseVariable::mValue, &BaseVariable::Set)
            .Operation("Set", &BaseVariable::Set)
            .Operation("SetValue", Overload<const Engine::Shared<BaseVariable>&>(&BaseVariable::SetValue))
            .Operation("SetValue", Overload<const T&>(&BaseVariable::SetValue));
    }

protected:
    /// For the parsers: writes the value, if there is one.
    bool Accept(const std::optional<T>& parsed) {
        if (parsed)
            Set(*parsed);
        return parsed.has_value();
    }

private:
    T mValue{};
};

/// A variable made by code.
template <class Variable>
Engine::Shared<Variable> MakeVariable(typename Variable::ValueType defaultValue = {}, std::string name = "") {
    const Engine::Shared<Variable> variable = Engine::MakeAsset<Variable>();
    variable->SetName(std::move(name));
    variable->defaultValue = std::move(defaultValue);
    variable->ResetDefault();
    return variable;
}

/// Exact, except that NaN equals NaN.
constexpr bool AreSameFloat(float x, float y) {
    return x == y || (x != x && y != y);
}

} // namespace Morvana
