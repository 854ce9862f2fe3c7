/*
 * Two free functions set a panorama viewer's controls: one puts its gyroscope button into a given
 * state, the other copies a record's limits into the look and zoom behaviours. Both accept null
 * for controls that a viewer lacks.
 */
#include "morvana/media/internal/panorama/LookSettings.h"

#include "morvana/camera/modes/CameraLookBehaviour.h"
#include "morvana/camera/modes/CameraZoomBehaviour.h"
#include "morvana/media/panorama/Info360.h"

namespace Morvana {

void RestoreGyroscopeButton(Engine::Toggle* button, bool shown, bool on) {
    // A button whose active state already matches is left alone, its on state included.
    if (!button || button->GetObject().IsActive() == shown)
        return;
    if (shown) {
        button->GetObject().SetActive(true);
        button->SetOn(on);
    } else {
        // Switched off before it is hidden, while its object is still active.
        button->SetOn(false);
        button->GetObject().SetActive(false);
    }
}

void ApplyLookSettings(const PanoramaInfo360& record, Engine::Toggle* gyroscopeButton, CameraLookBehaviour* look,
                       CameraZoomBehaviour* zoom) {
    // When the record allows the gyroscope, the button is shown with its on state unchanged.
    if (gyroscopeButton) {
        if (!record.useGyro)
            gyroscopeButton->SetOn(false);
        gyroscopeButton->GetObject().SetActive(record.useGyro);
    }
    if (look) {
        look->continusXAxisRotation = record.loopXAxis;
        // Without its flag, a limit is not written and the look keeps the one it has.
        if (record.limitXAxis)
            look->horizontalLimit = {record.xAxisMin, record.xAxisMax};
        if (record.limitYAxis)
            look->verticalLimit = {record.yAxisMin, record.yAxisMax};
    }
    if (zoom) {
        // The range is set first, so the start position is restored with the record's range in
        // place.
        zoom->zoomRange = {record.focalMin, record.focalMax};
        if (record.HasFocalDefault())
            zoom->RestoreStartPosition(record.focalDefault);
        else
            zoom->RestoreStartPosition();
    }
}

} // namespace Morvana
