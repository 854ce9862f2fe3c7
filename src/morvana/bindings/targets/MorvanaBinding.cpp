/*
 * Picks a target that can serve a widget on the binding's object, and passes the component's life
 * cycle on to it. OnCreated finds the target, lets it read its settings and listen, and gives it
 * the variable; OnEnabled then shows the variable, and OnDestroyed ends the link. Without a
 * target, the last two do nothing.
 */
#include "morvana/bindings/targets/MorvanaBinding.h"

#include "engine/base/TypeName.h"
#include "morvana/bindings/internal/targets/MorvanaBindingManager.h"

using namespace Engine;

namespace Morvana {

bool MorvanaBinding::FindTarget() {
    if (mMorvanaBindingTarget) {
        if (mMorvanaBindingTarget->IsValid(*this))
            return true;
        // The field is emptied before Deinit runs, and the name is cleared so that the search
        // below starts without a preference.
        std::exchange(mMorvanaBindingTarget, nullptr)->Deinit();
        mMorvanaBindingTargetName.clear();
    }

    const auto& descriptors = MorvanaBindingManager::Targets();
    // A remembered name goes first. If no target of that name can be taken, the first descriptor
    // in registry order that yields one wins.
    for (const auto& descriptor : descriptors)
        if (FullTypeName(descriptor->GetTargetType()) == mMorvanaBindingTargetName && TakeTargetFrom(*descriptor))
            return true;
    return std::ranges::any_of(descriptors, [this](const auto& descriptor) { return TakeTargetFrom(*descriptor); });
}

bool MorvanaBinding::TakeTargetFrom(const IMorvanaBindingTargetDescriptor& descriptor) {
    if (!descriptor.CanBinde(*this))
        return false;
    mMorvanaBindingTarget = descriptor.CreateTarget(*this);
    mMorvanaBindingTargetName = FullTypeName(descriptor.GetTargetType());
    return bool(mMorvanaBindingTarget);
}

void MorvanaBinding::OnCreated() {
    if (!FindTarget())
        return;
    mMorvanaBindingTarget->Init(*this);
    mMorvanaBindingTarget->SetData(mVariable);
}

void MorvanaBinding::OnEnabled() {
    if (mMorvanaBindingTarget)
        mMorvanaBindingTarget->Set();
}

void MorvanaBinding::OnDestroyed() {
    if (mMorvanaBindingTarget)
        mMorvanaBindingTarget->Deinit();
}

void MorvanaBinding::Describe(Type<MorvanaBinding>& type) {
    type.Setting("mVariable", &MorvanaBinding::mVariable)
        .Setting("jsonData", &MorvanaBinding::jsonData)
        .Setting("mMorvanaBindingTargetName", &MorvanaBinding::mMorvanaBindingTargetName)
        .Setting("mSource", &MorvanaBinding::mSource)
        .Setting("indexVariablePopup", &MorvanaBinding::indexVariablePopup)
        .Setting("mSelectSourceAutomatically", &MorvanaBinding::mSelectSourceAutomatically)
        .Operation("FindTarget", &MorvanaBinding::FindTarget);
}

} // namespace Morvana
