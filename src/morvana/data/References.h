#pragma once

#include "morvana/data/Variables.h"

namespace Morvana {

/// The base by which any reference is recognised.
struct BaseReferenceNonGeneric {};

/// A setting that is either a constant or a link to a shared variable, read and written alike in both cases.
///
/// Content gives the constant as it is, or `{"Variable": PATH}`.
template <class T, class M>
struct BaseReference : BaseReferenceNonGeneric {
    bool UseConstant = true;
    /// Also stands in for a variable that is not there.
    T ConstantValue{};
    Engine::Shared<M> Variable;

    BaseReference() = default;
    explicit BaseReference(T constant) : ConstantValue(std::move(constant)) {}
    explicit BaseReference(Engine::Shared<M> variable) : UseConstant(false), Variable(std::move(variable)) {}

    bool IsValid() const { return UseConstant || Variable; }
    bool HasValidVariable() const { return !UseConstant && Variable; }

    const T& Value() const { return HasValidVariable() ? Variable->Value() : ConstantValue; }
    operator const T&() const { return Value(); }

    void Set(const T& value) {
        if (HasValidVariable())
            Variable->Set(value);
        else
            ConstantValue = value;
    }

    /// Adds a handler to the variable's change event, if a variable is in use.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) const {
        if (HasValidVariable())
            Variable->onChanged.Add(owner, handler);
    }

    template <class Method>
    void Unsubscribe(const Engine::Trackable* owner, Method method) const {
        if (Variable)
            Variable->onChanged.Remove(owner, method);
    }

    void ReadFrom(const Engine::Json& json, Engine::Reader& reader) {
        UseConstant = !json.Has("Variable");
        if (json.Has("Variable") || json.Has("ConstantValue") || json.Has("UseConstant"))
            Engine::TypeOf<BaseReference>().Read(this, json, reader);
        else
            Engine::ReadValue(json, ConstantValue, reader);
    }

    Engine::Json WriteTo(Engine::Writer& writer) const {
        if (UseConstant && !Variable)
            return Engine::WriteValue(ConstantValue, writer);
        const BaseReference linked(Engine::Shared<M>{});
        return Engine::TypeOf<BaseReference>().Write(this, writer.IsAuthored() && Variable ? &linked : nullptr, writer);
    }

    static void Describe(Engine::Type<BaseReference>& type) {
        type.Setting("UseConstant", &BaseReference::UseConstant)
            .Setting("ConstantValue", &BaseReference::ConstantValue)
            .Setting("Variable", &BaseReference::Variable);
    }
};

using BooleanReference = BaseReference<bool, BooleanVariable>;
using IntReference = BaseReference<int, IntVariable>;
using FloatReference = BaseReference<float, FloatVariable>;
using ColorReference = BaseReference<Engine::Color, ColorVariable>;
using GradientReference = BaseReference<Engine::Gradient, GradientVariable>;
using Vector2Reference = BaseReference<Engine::Vector2, Vector2Variable>;
using Vector3Reference = BaseReference<Engine::Vector3, Vector3Variable>;
using Vector4Reference = BaseReference<Engine::Vector4, Vector4Variable>;

struct StringReference : BaseReference<std::optional<std::string>, StringVariable> {
    using BaseReference::BaseReference;

    /// A missing text reads as empty.
    std::string Text() const { return Value().value_or(""); }
};

/// A boolean that may be read the other way round.
struct BooleanStatusReference {
    BooleanReference _status{true};
    BooleanReference _invert{false};

    bool Status() const { return RawStatus() != IsInverted(); }
    operator bool() const { return Status(); }
    void SetStatus(bool status) { _status.Set(status != IsInverted()); }

    bool RawStatus() const { return _status.Value(); }
    void SetRawStatus(bool status) { _status.Set(status); }
    bool IsInverted() const { return _invert.Value(); }
    void SetInverted(bool inverted) { _invert.Set(inverted); }

    static void Describe(Engine::Type<BooleanStatusReference>& type);
};

/// The range and the position of a slider, shared between components.
template <class Reference>
class SliderVariable : public Engine::Asset {
public:
    Reference minValue;
    Reference maxValue;
    Reference currentValue;

    static void Describe(Engine::Type<SliderVariable>& type) {
        type.Setting("minValue", &SliderVariable::minValue)
            .Setting("maxValue", &SliderVariable::maxValue)
            .Setting("currentValue", &SliderVariable::currentValue);
    }
};

class SliderVariableFloat : public SliderVariable<FloatReference> {};
class SliderVariableInt : public SliderVariable<IntReference> {};

} // namespace Morvana
