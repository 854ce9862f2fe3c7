#pragma once

#include "engine/input/Keyboard.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

namespace Morvana {

/// Raises events when combinations of keys are pressed and released.
class KeyboadPressBehaviour : public Engine::Component {
public:
    struct KeyboadPressItem {
        std::vector<Engine::Key> keys;
        /// Whether the combination counts only in the frame in which it is completed.
        bool checkFramePress = true;
        Engine::WiredEvent<bool> onKeysPressed;
        Engine::WiredEvent<> onKeysPressEvent;
        Engine::WiredEvent<> onKeysReleaseEvent;

        bool State() const { return mState; }
        void SetState(bool state);
        void UpdateState();

        static void Describe(Engine::Type<KeyboadPressItem>& type);

    private:
        bool mState = false;
    };

    std::vector<KeyboadPressItem> keyItems;

    static void Describe(Engine::Type<KeyboadPressBehaviour>& type);

private:
    void OnFrame() override;
};

} // namespace Morvana
