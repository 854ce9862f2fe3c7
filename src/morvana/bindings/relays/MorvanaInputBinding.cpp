#include "morvana/bindings/relays/MorvanaInputBinding.h"

#include "engine/input/Keyboard.h"

using namespace Engine;

namespace Morvana {

void MorvanaInputBindingItem::Sync() {
    const float axis = Keyboard::Get().Axis(axisName);
    if (!Approximately(axis, std::exchange(previousValue, axis)) && mValue)
        mValue->Set(axis * scale);
}

void MorvanaInputBindingItem::Describe(Type<MorvanaInputBindingItem>& type) {
    type.Setting("axisName", &MorvanaInputBindingItem::axisName)
        .Setting("mValue", &MorvanaInputBindingItem::mValue)
        .Setting("scale", &MorvanaInputBindingItem::scale);
}

void MorvanaInputBinding::OnFrame() {
    for (MorvanaInputBindingItem& item : morvanaInputBindingItems)
        item.Sync();
}

void MorvanaInputBinding::Describe(Type<MorvanaInputBinding>& type) {
    type.Setting("morvanaInputBindingItems", &MorvanaInputBinding::morvanaInputBindingItems);
}

} // namespace Morvana
