#pragma once

#include "engine/base/TypeName.h"
#include "morvana/bindings/targets/MorvanaBinding.h"

namespace Morvana {

/// Knows how to tie one kind of widget to one kind of variable, for the binding that owns it.
class IMorvanaBindingTarget : public Engine::Asset {
public:
    /// Whether it has a widget on the binding's object, looking for one if need be.
    virtual bool IsValid(const MorvanaBinding& binding) = 0;
    /// Reads its settings and starts listening to the widget.
    virtual void Init(MorvanaBinding& binding) = 0;
    virtual void Deinit() = 0;
    /// Shows the variable's value in the widget.
    virtual void Set() = 0;
    virtual const std::type_info& ComponentType() const = 0;
    /// Throws std::invalid_argument, and keeps the variable that it has, for one of another class.
    virtual void SetData(const Engine::Shared<AMorvanaData>& variable) = 0;
    /// A place for authoring tools to offer the target's settings.
    virtual void DrawCustomGUI() {}
};

/// The part of a target that follows from its widget class `T` and its variable class `S`.
template <class T, class S>
class MorvanaBindingTarget : public IMorvanaBindingTarget {
public:
    Engine::Ref<T> mTarget;
    Engine::Ref<MorvanaBinding> morvanaBinding;
    Engine::Shared<S> bindingValue;

    bool IsValid(const MorvanaBinding& binding) override {
        if (!mTarget || &mTarget->GetObject() != &binding.GetObject())
            mTarget = binding.Get<T>();
        return bool(mTarget);
    }

    const std::type_info& ComponentType() const override { return typeid(T); }

    void SetData(const Engine::Shared<AMorvanaData>& variable) override {
        if (variable && !variable.As<S>())
            throw std::invalid_argument(
                fmt::format("invalid type: {} is no {}", variable->Address(), Engine::ShortTypeName(typeid(S))));
        bindingValue = variable.As<S>();
    }

protected:
    /// Remembers the binding and gives the settings in its `jsonData`; unreadable ones are logged, and stay default.
    template <class Settings>
    Settings Adopt(MorvanaBinding& binding) {
        morvanaBinding = binding;
        Settings settings;
        if (!binding.jsonData.empty())
            binding.Guarded([&] { Engine::FromJson(Engine::Json::Parse(binding.jsonData), settings); });
        return settings;
    }
};

} // namespace Morvana
