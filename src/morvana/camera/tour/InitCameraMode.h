#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/EnumVariable.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Whenever it is enabled, shows the buttons of the camera modes that a product offers and gives their variables their
/// start values.
class InitCameraMode : public Engine::Component {
public:
    struct CameraMode {
        int modeIndex = 0;      ///< In `data`.
        bool modeState = false; ///< Whether it is offered.
        Engine::Shared<BooleanVariable> booleanVariable;
        bool modeIsOn = false;
        std::vector<Engine::Ref<Engine::Object>> buttonsGo;

        static void Describe(Engine::Type<CameraMode>& type);
    };

    Engine::Shared<EnumVariable> data; ///< The modes' names, for authors.
    std::vector<CameraMode> modesAvailable;

    static void Describe(Engine::Type<InitCameraMode>& type);

private:
    void OnEnabled() override;
};

} // namespace Morvana
