/*
 * Goes through the modes in list order and shows or hides their buttons, then sets the variables
 * of those that are offered.
 */
#include "morvana/camera/tour/InitCameraMode.h"

using namespace Engine;

namespace Morvana {

void InitCameraMode::OnEnabled() {
    for (const CameraMode& mode : modesAvailable) {
        for (const Ref<Object>& button : mode.buttonsGo)
            button->SetActive(mode.modeState);
        // A mode that is not offered leaves its variable untouched, so two entries may share one
        // variable as long as only one is offered.
        if (mode.modeState)
            mode.booleanVariable->Set(mode.modeIsOn);
    }
}

void InitCameraMode::CameraMode::Describe(Type<CameraMode>& type) {
    type.Setting("modeIndex", &CameraMode::modeIndex)
        .Setting("modeState", &CameraMode::modeState)
        .Setting("booleanVariable", &CameraMode::booleanVariable)
        .Setting("modeIsOn", &CameraMode::modeIsOn)
        .Setting("buttonsGo", &CameraMode::buttonsGo);
}

void InitCameraMode::Describe(Type<InitCameraMode>& type) {
    type.Setting("data", &InitCameraMode::data).Setting("modesAvailable", &InitCameraMode::modesAvailable);
}

} // namespace Morvana
