/*
 * Polls input axes once per frame and writes each one that has moved, scaled, to its variable.
 * Items work independently, but share the component's set of axis names that turned out to be
 * unknown.
 */
#include "morvana/bindings/relays/MorvanaInputBinding.h"

#include "engine/input/Keyboard.h"

using namespace Engine;

namespace Morvana {

void MorvanaInputBindingItem::Sync() {
    const float axis = Keyboard::Get().Axis(axisName);
    // The previous value is replaced even when nothing is written. With a scale of 2, moving from
    // 0 to 0.5 writes 1, and holding it there writes nothing more.
    if (!Approximately(axis, std::exchange(previousValue, axis)) && mValue)
        mValue->Set(axis * scale);
}

void MorvanaInputBindingItem::Describe(Type<MorvanaInputBindingItem>& type) {
    type.Setting("axisName", &MorvanaInputBindingItem::axisName)
        .Setting("mValue", &MorvanaInputBindingItem::mValue)
        .Setting("scale", &MorvanaInputBindingItem::scale);
}

// An axis that the input system does not know is reported once, and its item is passed over from then on.
void MorvanaInputBinding::OnFrame() {
    for (MorvanaInputBindingItem& item : morvanaInputBindingItems)
        if (!mUnknownAxes.contains(item.axisName))
            Guarded([&] {
                try {
                    item.Sync();
                } catch (const std::invalid_argument&) {
                    // The name is stored before the exception goes on to the guard, so other items
                    // with this axis are skipped too.
                    mUnknownAxes.insert(item.axisName);
                    throw;
                }
            });
}

void MorvanaInputBinding::Describe(Type<MorvanaInputBinding>& type) {
    type.Setting("morvanaInputBindingItems", &MorvanaInputBinding::morvanaInputBindingItems);
}

} // namespace Morvana
