#include "morvana/ui/device/KeyboadPressBehaviour.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void KeyboadPressBehaviour::KeyboadPressItem::SetState(bool state) {
    if (std::exchange(mState, state) == state)
        return;
    (state ? onKeysPressEvent : onKeysReleaseEvent).Raise();
    onKeysPressed.Raise(state);
}

void KeyboadPressBehaviour::KeyboadPressItem::UpdateState() {
    const Keyboard& keyboard = Keyboard::Get();
    // A combination without keys is never pressed.
    const bool held = !keys.empty() && std::ranges::all_of(keys, [&](Key key) { return keyboard.IsHeld(key); });
    SetState(held && (!checkFramePress || std::ranges::any_of(keys, [&](Key key) { return keyboard.WentDown(key); })));
}

void KeyboadPressBehaviour::OnFrame() {
    for (KeyboadPressItem& item : keyItems)
        item.UpdateState();
}

void KeyboadPressBehaviour::KeyboadPressItem::Describe(Type<KeyboadPressItem>& type) {
    type.Setting("keys", &KeyboadPressItem::keys)
        .Setting("checkFramePress", &KeyboadPressItem::checkFramePress)
        .Setting("onKeysPressed", &KeyboadPressItem::onKeysPressed)
        .Setting("onKeysPressEvent", &KeyboadPressItem::onKeysPressEvent)
        .Setting("onKeysReleaseEvent", &KeyboadPressItem::onKeysReleaseEvent);
}

void KeyboadPressBehaviour::Describe(Type<KeyboadPressBehaviour>& type) {
    type.Setting("keyItems", &KeyboadPressBehaviour::keyItems);
}

} // namespace Morvana
