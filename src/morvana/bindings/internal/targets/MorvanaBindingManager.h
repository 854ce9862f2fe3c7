#pragma once

#include "morvana/bindings/targets/MorvanaBindingTarget.h"

namespace Morvana {

/// An entry of the registry: says which bindings a kind of target can serve, and makes such targets.
class IMorvanaBindingTargetDescriptor {
public:
    IMorvanaBindingTargetDescriptor(std::string name, int priority) : Name(std::move(name)), Priority(priority) {}
    virtual ~IMorvanaBindingTargetDescriptor() = default;

    const std::string Name;
    /// Smaller ones are tried first.
    const int Priority;

    virtual bool CanBinde(const MorvanaBinding& binding) const = 0;
    virtual Engine::Shared<IMorvanaBindingTarget> CreateTarget(const MorvanaBinding& binding) const = 0;
    virtual const std::type_info& GetTargetType() const = 0;
    /// The class of variable that the target expects.
    virtual const std::type_info& GetBindingType() const = 0;
};

/// Makes empty targets of class `T`.
template <class T>
class LocalizeTargetDesc : public IMorvanaBindingTargetDescriptor {
public:
    using IMorvanaBindingTargetDescriptor::IMorvanaBindingTargetDescriptor;

    Engine::Shared<IMorvanaBindingTarget> CreateTarget(const MorvanaBinding&) const override {
        return Engine::MakeAsset<T>();
    }
    const std::type_info& GetTargetType() const override { return typeid(T); }
};

/// Serves the bindings whose object has a widget `T`, with a target `G` for a variable `S`.
template <class T, class G, class S>
class MorvanaBindingTargetDesc_Type : public LocalizeTargetDesc<G> {
public:
    using LocalizeTargetDesc<G>::LocalizeTargetDesc;

    bool CanBinde(const MorvanaBinding& binding) const override { return binding.Get<T>() != nullptr; }
    const std::type_info& GetBindingType() const override { return typeid(S); }

    Engine::Shared<IMorvanaBindingTarget> CreateTarget(const MorvanaBinding& binding) const override {
        if (!CanBinde(binding))
            return nullptr;
        const Engine::Shared<G> target = Engine::MakeAsset<G>();
        target->mTarget = binding.Get<T>();
        return target;
    }
};

/// The registry of the kinds of target. It only grows during a run.
namespace MorvanaBindingManager {

using Descriptor = std::unique_ptr<const IMorvanaBindingTargetDescriptor>;

/// Does nothing when the name is taken.
void RegisterTarget(Descriptor descriptor);
/// By priority, and among equals in the order of registration.
const std::vector<Descriptor>& Targets();

} // namespace MorvanaBindingManager

} // namespace Morvana
