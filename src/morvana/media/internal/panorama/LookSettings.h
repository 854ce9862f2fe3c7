#pragma once

#include "engine/ui/widgets/Toggle.h"

namespace Morvana {

class CameraLookBehaviour;
class CameraZoomBehaviour;
struct PanoramaInfo360;

/// Puts a viewer's gyroscope button back as it was authored: shown and on or off, or off and hidden.
void RestoreGyroscopeButton(Engine::Toggle* button, bool shown, bool on);

/// Gives a viewer's look and zoom the limits of a panorama's or a film's record, and shows its gyroscope button only
/// when the record allows the gyroscope.
void ApplyLookSettings(const PanoramaInfo360& record, Engine::Toggle* gyroscopeButton, CameraLookBehaviour* look,
                       CameraZoomBehaviour* zoom);

} // namespace Morvana
