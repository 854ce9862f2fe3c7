/*
 * Switches two groups of scene objects in opposite directions from one boolean variable. Enabling
 * the component follows the variable and applies its present value at once, and each later change
 * applies both groups again.
 */
#include "morvana/bindings/relays/BooleanActivatorBinding.h"

using namespace Engine;

namespace Morvana {

// An object that is missing during this call is not tried again until the next change or enabling.
// One that appears in several of the three sources just receives the same state again.
void BooleanActivatorBindingItem::ProcessState(bool on) const {
    // A copy, since what wakes or sleeps may change the list.
    const auto switchAll = [on](auto objects) {
        for (const auto& object : objects)
            if (object)
                object->SetActive(on);
    };
    if (sceneObjectSet)
        switchAll(sceneObjectSet->Items);
    switchAll(sceneObjectList);
    switchAll(guidReferenceList);
}

void BooleanActivatorBindingItem::Describe(Type<BooleanActivatorBindingItem>& type) {
    type.Setting("sceneObjectSet", &BooleanActivatorBindingItem::sceneObjectSet)
        .Setting("sceneObjectList", &BooleanActivatorBindingItem::sceneObjectList)
        .Setting("guidReferenceList", &BooleanActivatorBindingItem::guidReferenceList);
}

void BooleanActivatorBinding::OnEnabled() {
    Follow(mValue, &BooleanActivatorBinding::MValue_OnChanged);
    if (mValue)
        MValue_OnChanged();
}

void BooleanActivatorBinding::MValue_OnChanged() {
    normalSet.ProcessState(mValue->Value());
    // For an object in both groups this call decides: a true value switches it on above and off
    // here.
    inverseSet.ProcessState(!mValue->Value());
}

void BooleanActivatorBinding::Describe(Type<BooleanActivatorBinding>& type) {
    type.Setting("mValue", &BooleanActivatorBinding::mValue)
        .Setting("normalSet", &BooleanActivatorBinding::normalSet)
        .Setting("inverseSet", &BooleanActivatorBinding::inverseSet);
}

} // namespace Morvana
