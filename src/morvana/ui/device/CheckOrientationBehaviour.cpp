#include "morvana/ui/device/CheckOrientationBehaviour.h"

#include "engine/device/Device.h"

using namespace Engine;

namespace Morvana {

bool CheckOrientationBehaviour::IsHorizontal() const {
    const Orientation orientation = Device::Current().ScreenOrientation();
    return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
}

void CheckOrientationBehaviour::SetState(OrientationState state) {
    if (std::exchange(mState, state) == state)
        return;
    if (state == OrientationState::Vertical)
        onVerticalState.Raise();
    else if (state == OrientationState::Horizontal)
        onHorizontalState.Raise();
}

void CheckOrientationBehaviour::ForceApply() {
    mState = OrientationState::Unknown;
    OnFrame();
}

void CheckOrientationBehaviour::OnEnabled() {
    if (forceApplyOnEnable)
        ForceApply();
}

void CheckOrientationBehaviour::OnFrame() {
    SetState(IsHorizontal() ? OrientationState::Horizontal : OrientationState::Vertical);
}

void CheckOrientationBehaviour::Describe(Type<CheckOrientationBehaviour>& type) {
    type.Setting("forceApplyOnEnable", &CheckOrientationBehaviour::forceApplyOnEnable)
        .Setting("onVerticalState", &CheckOrientationBehaviour::onVerticalState)
        .Setting("onHorizontalState", &CheckOrientationBehaviour::onHorizontalState)
        .Property("State", &CheckOrientationBehaviour::State, &CheckOrientationBehaviour::SetState)
        .Property("IsHorizontal", &CheckOrientationBehaviour::IsHorizontal)
        .Operation("ForceApply", &CheckOrientationBehaviour::ForceApply);
}

} // namespace Morvana
