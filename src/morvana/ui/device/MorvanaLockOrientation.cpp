/*
 * Sets the orientations the device may rotate to, then brings the screen into line with them.
 * Enabling starts a routine that writes the four flags to the device, waits until the held
 * orientation is known and calls ProcessOrientation. That either hands the screen to auto-rotation
 * or starts Turning, which shows fadeScreen, sets the orientation, waits until the screen reports
 * it and fades the image out. The steps before the fade are spaced in frames, while the fade
 * itself runs on elapsed time.
 */
#include "morvana/ui/device/MorvanaLockOrientation.h"

using namespace Engine;

namespace Morvana {

namespace {

// A count of zero or less ends without waiting a frame.
Routine WaitFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        AWAIT(Wait::NextFrame());
}

void SetAlpha(Graphic& graphic, float alpha) {
    Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

} // namespace

void MorvanaLockOrientation::OnEnabled() {
    mEnabling = Start(Enabling());
}

// Ends a wait for the held orientation that is still going on, so that it can't reach
// ProcessOrientation after disabling.
void MorvanaLockOrientation::OnDisabled() {
    mEnabling.Stop();
}

Routine MorvanaLockOrientation::Enabling() {
    Device& device = Device::Current();
    device.autoRotation = {.portrait = portrait,
                           .portraitUpsideDown = portraitUpsideDown,
                           .landscapeLeft = landscapeLeft,
                           .landscapeRight = landscapeRight};
    // ProcessOrientation does nothing while the held orientation is Unknown, so without this wait
    // the single call made on enabling could be lost.
    while (device.HeldOrientation() == DeviceOrientation::Unknown)
        AWAIT(Wait::NextFrame());
    ProcessOrientation();
}

void MorvanaLockOrientation::ProcessOrientation() {
    Device& device = Device::Current();
    if (device.HeldOrientation() == DeviceOrientation::Unknown)
        return;
    // A fixed mode is forced without a look at the four flags. It passes false, so that Turning
    // doesn't switch auto-rotation on afterwards and release the screen again.
    if (mode != Orientation::AutoRotation) {
        ForceOrientation(mode, frameDelay, false);
        return;
    }
    // Auto-rotation is set directly only when the screen already stands in an allowed orientation.
    // Otherwise the screen is turned first, and Turning sets auto-rotation at its end.
    if (IsOrientationAllowed(device.ScreenOrientation()))
        device.SetScreenOrientation(Orientation::AutoRotation);
    else
        ForceOrientation(GetBestAllowedOrientation(), frameDelay, true);
}

bool MorvanaLockOrientation::IsOrientationAllowed(Orientation orientation) const {
    return Device::Rotations{portrait, portraitUpsideDown, landscapeLeft, landscapeRight}.Allows(orientation);
}

Orientation MorvanaLockOrientation::GetOppositeOrientatation(Orientation orientation) {
    switch (orientation) {
    case Orientation::Portrait:
        return Orientation::PortraitUpsideDown;
    case Orientation::PortraitUpsideDown:
        return Orientation::Portrait;
    case Orientation::LandscapeLeft:
        return Orientation::LandscapeRight;
    case Orientation::LandscapeRight:
        return Orientation::LandscapeLeft;
    // AutoRotation and Unknown have no opposite and come back unchanged.
    default:
        return orientation;
    }
}

Orientation MorvanaLockOrientation::GetScreenOrientationFromDevice() {
    switch (Device::Current().HeldOrientation()) {
    case DeviceOrientation::Portrait:
        return Orientation::Portrait;
    case DeviceOrientation::PortraitUpsideDown:
        return Orientation::PortraitUpsideDown;
    // LandscapeRight ends up here too. GetBestAllowedOrientation makes up for it by taking the
    // opposite when LandscapeLeft is not allowed.
    default:
        return Orientation::LandscapeLeft;
    }
}

Orientation MorvanaLockOrientation::OrItsOpposite(Orientation orientation) const {
    const Orientation opposite = GetOppositeOrientatation(orientation);
    return !IsOrientationAllowed(orientation) && IsOrientationAllowed(opposite) ? opposite : orientation;
}

// The first two cases cover a device that is not held in the one family that is allowed, so its
// own orientation is no guide. With only portraitUpsideDown allowed and the device held in
// landscape, the first case starts from Portrait and OrItsOpposite turns that into
// PortraitUpsideDown.
Orientation MorvanaLockOrientation::GetBestAllowedOrientation() const {
    if (!IsLandscapeAllowed() && !IsDeviceInPortrait())
        return OrItsOpposite(Orientation::Portrait);
    if (IsLandscapeAllowed() && !IsPortraitAllowed() && !IsDeviceInLandscape())
        return OrItsOpposite(Orientation::LandscapeLeft);
    // Here the device's family has an allowed member, or the device is in neither family and
    // LandscapeLeft stands in for it. Held in Portrait with only portraitUpsideDown and
    // landscapeLeft allowed, it gives PortraitUpsideDown.
    const Orientation fromDevice = GetScreenOrientationFromDevice();
    return IsOrientationAllowed(fromDevice) ? fromDevice : GetOppositeOrientatation(fromDevice);
}

RoutineHandle MorvanaLockOrientation::ForceOrientation(Orientation orientation, int delay, bool setAutorotate) {
    return Start(Turning(orientation, delay, setAutorotate));
}

Routine MorvanaLockOrientation::Turning(Orientation orientation, int delay, bool setAutorotate) {
    Device& device = Device::Current();
    if (Image* screen = fadeScreen.Get()) {
        screen->GetObject().SetActive(true);
        SetAlpha(*screen, 1);
    }
    // With a delay of 10 the orientation is set after 10 frames and again after 20. The fade
    // starts after at least 30 frames, or 40 with setAutorotate, plus the time the screen takes to
    // report the turn.
    AWAIT(WaitFrames(delay));
    device.SetScreenOrientation(orientation);
    AWAIT(WaitFrames(delay));
    device.SetScreenOrientation(orientation);
    const Wait turned = Wait::Until([&device, orientation] { return device.ScreenOrientation() == orientation; });
    AWAIT(turned);
    AWAIT(WaitFrames(delay));
    if (setAutorotate) {
        device.SetScreenOrientation(Orientation::AutoRotation);
        AWAIT(WaitFrames(delay));
    }
    if (!fadeScreen)
        co_return;
    // Read once, so that a change of fadeTime during the fade doesn't make the alpha jump. With
    // 0.2 seconds, the alpha is 0.75 after 0.05 seconds. A time of zero or less skips the loop and
    // so the division.
    const float seconds = fadeTime;
    for (float elapsed = 0; elapsed < seconds && fadeScreen;) {
        AWAIT(Wait::NextFrame());
        elapsed += Time::Delta();
        SetAlpha(*fadeScreen, 1 - Clamp01(elapsed / seconds));
    }
    // Looked up again because frames have passed since the image was shown. The alpha is set here
    // as well for a fade whose loop was skipped.
    if (Image* screen = fadeScreen.Get()) {
        SetAlpha(*screen, 0);
        screen->GetObject().SetActive(false);
    }
}

void MorvanaLockOrientation::SetToAutoRotateDelayed(int delay) {
    Start(AutoRotatingLater(delay));
}

// Unlike ProcessOrientation, this doesn't check whether the screen's present orientation is
// allowed.
Routine MorvanaLockOrientation::AutoRotatingLater(int delay) {
    AWAIT(WaitFrames(delay));
    Device::Current().SetScreenOrientation(Orientation::AutoRotation);
}

// False for a device that lies flat or is of unknown orientation, as is IsDeviceInPortrait.
// Neither is therefore the negation of the other.
bool MorvanaLockOrientation::IsDeviceInLandscape() {
    const DeviceOrientation held = Device::Current().HeldOrientation();
    return held == DeviceOrientation::LandscapeLeft || held == DeviceOrientation::LandscapeRight;
}

bool MorvanaLockOrientation::IsDeviceInPortrait() {
    const DeviceOrientation held = Device::Current().HeldOrientation();
    return held == DeviceOrientation::Portrait || held == DeviceOrientation::PortraitUpsideDown;
}

void MorvanaLockOrientation::Describe(Type<MorvanaLockOrientation>& type) {
    type.Setting("mode", &MorvanaLockOrientation::mode)
        .Setting("landscapeRight", &MorvanaLockOrientation::landscapeRight)
        .Setting("landscapeLeft", &MorvanaLockOrientation::landscapeLeft)
        .Setting("portrait", &MorvanaLockOrientation::portrait)
        .Setting("portraitUpsideDown", &MorvanaLockOrientation::portraitUpsideDown)
        .Setting("frameDelay", &MorvanaLockOrientation::frameDelay)
        .Setting("fadeScreen", &MorvanaLockOrientation::fadeScreen)
        .Setting("fadeTime", &MorvanaLockOrientation::fadeTime)
        .Operation("ProcessOrientation", &MorvanaLockOrientation::ProcessOrientation)
        .Operation("SetToAutoRotateDelayed", &MorvanaLockOrientation::SetToAutoRotateDelayed)
        .Property("IsLandscapeAllowed", &MorvanaLockOrientation::IsLandscapeAllowed)
        .Property("IsPortraitAllowed", &MorvanaLockOrientation::IsPortraitAllowed)
        .Property("BestAllowedOrientation", &MorvanaLockOrientation::GetBestAllowedOrientation);
}

} // namespace Morvana
