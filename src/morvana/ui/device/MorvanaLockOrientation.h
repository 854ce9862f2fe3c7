#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"

namespace Morvana {

/// Restricts the orientations that the screen may take while it is enabled, and turns a screen that stands in a
/// forbidden one to the best allowed one, behind an opaque image.
class MorvanaLockOrientation : public Engine::Component {
public:
    /// `AutoRotation` turns freely among the allowed orientations; another value holds that one.
    Engine::Orientation mode = Engine::Orientation::AutoRotation;
    bool landscapeRight = true;
    bool landscapeLeft = true;
    bool portrait = true;
    bool portraitUpsideDown = true;
    /// Frames waited between the steps of a forced turn.
    int frameDelay = 10;
    /// Shown over the screen during a forced turn.
    Engine::Ref<Engine::Image> fadeScreen;
    float fadeTime = 0.2f;

    void ProcessOrientation();
    /// True for anything but the four orientations.
    bool IsOrientationAllowed(Engine::Orientation orientation) const;
    Engine::Orientation GetBestAllowedOrientation() const;
    static Engine::Orientation GetOppositeOrientatation(Engine::Orientation orientation);
    /// Either landscape, and a device lying flat or of unknown orientation, gives `LandscapeLeft`.
    static Engine::Orientation GetScreenOrientationFromDevice();
    /// Turns the screen in steps `frameDelay` frames apart; with `setAutorotate`, lets it turn by itself afterwards.
    Engine::RoutineHandle ForceOrientation(Engine::Orientation orientation, int frameDelay = 10,
                                           bool setAutorotate = true);
    void SetToAutoRotateDelayed(int frameDelay);

    bool IsLandscapeAllowed() const { return landscapeLeft || landscapeRight; }
    bool IsPortraitAllowed() const { return portrait || portraitUpsideDown; }
    static bool IsDeviceInLandscape();
    static bool IsDeviceInPortrait();

    static void Describe(Engine::Type<MorvanaLockOrientation>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Routine Enabling();
    Engine::Routine Turning(Engine::Orientation orientation, int delay, bool setAutorotate);
    Engine::Routine AutoRotatingLater(int delay);
    /// Unless `orientation` is not allowed and its opposite is.
    Engine::Orientation OrItsOpposite(Engine::Orientation orientation) const;

    Engine::RoutineHandle mEnabling;
};

} // namespace Morvana
