/*
 * Polls the screen's orientation in every frame and raises an event when it differs from the
 * stored one.
 */
#include "morvana/ui/device/MorvanaOrientationManager.h"

using namespace Engine;

namespace Morvana {

// Before Init the stored value is still Unknown, so the device is asked instead.
Orientation MorvanaOrientationManager::CurrentOrientation() const {
    return isInit ? _currentOrientation : Device::Current().ScreenOrientation();
}

void MorvanaOrientationManager::SetCurrentOrientation(Orientation orientation) {
    // Makes the first comparison run against the real orientation, not against Unknown, which
    // would raise a false change.
    Init();
    const Orientation previous = _currentOrientation;
    if (orientation == previous)
        return;
    // Stored before the event, so that listeners which read CurrentOrientation get the new value.
    _currentOrientation = orientation;
    onOrientationChange.Raise(orientation, previous);
}

void MorvanaOrientationManager::Init() {
    if (std::exchange(isInit, true))
        return;
    _currentOrientation = Device::Current().ScreenOrientation();
}

void MorvanaOrientationManager::OnCreated() {
    SingletonTemplate::OnCreated();
    Init();
}

// Overrides a value set by hand: if LandscapeLeft is set while the screen is in Portrait, the next
// frame raises a change back to Portrait.
void MorvanaOrientationManager::OnFrame() {
    SetCurrentOrientation(Device::Current().ScreenOrientation());
}

void MorvanaOrientationManager::Describe(Type<MorvanaOrientationManager>& type) {
    type.Inherits<SingletonBase>()
        .Property("CurrentOrientation", &MorvanaOrientationManager::CurrentOrientation,
                  &MorvanaOrientationManager::SetCurrentOrientation)
        .Operation("Init", &MorvanaOrientationManager::Init);
}

} // namespace Morvana
