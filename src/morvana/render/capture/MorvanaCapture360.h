#pragma once

#include "engine/render/Camera.h"
#include "morvana/toolbox/maths/IntVectors.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

class LayerModel;

/// The direction from the centre to the camera at an elevation and an azimuth, in degrees; azimuth 0 looks from +Z.
Engine::Vector3 TurntableDirection(float elevation, float azimuth);

/// The grid and the states of a turn-table capture.
struct MorvanaCapture360Item {
    enum class StateMode { SceneObjectList, SceneObjectCombinaison, LayerModel };

    /// Azimuths, in degrees.
    RangeFloat rangeX{0, 360};
    /// Elevations, in degrees.
    RangeFloat rangeY{0, 80};
    float distance = 10;
    /// Applied per axis to the camera's offset from the centre.
    Engine::Vector3 scale{1, 1, 1};
    int countX = 24;
    int countY = 3;
    std::string basename = "Capture360";
    /// None turns about the world origin.
    Engine::Ref<Engine::Object> centerTarget;
    Engine::Vector3 offset;
    StateMode stateMode = StateMode::LayerModel;
    std::vector<Engine::Ref<Engine::Object>> activeTarget;
    Engine::Ref<LayerModel> layerModel;

    static void Describe(Engine::Type<MorvanaCapture360Item>& type);
};

/// Authoring aid: photographs an object from all around, for every state of it (a growing list of visible objects,
/// every combination of them, or every floor), as one JPEG file per grid point: an image-based turn-table.
class MorvanaCapture360 : public Engine::Component {
public:
    MorvanaCapture360Item config;
    Engine::Ref<Engine::Camera> m_Camera;
    /// Of the written images; the scene gives it.
    IntVector2 resolution;
    int quality = 75;
    /// Draws at `baseResamplingSize` for the longer fit, and reduces that to `resolution`.
    bool useResampling = false;
    int baseResamplingSize = 2048;

    /// Writes `basename_STATE_ROW_COLUMN.jpg` into the folder `path`, at once. The camera and the objects are left
    /// at the last grid point and in the last state.
    void CaptureNow(const std::string& path);

    static void Describe(Engine::Type<MorvanaCapture360>& type);

private:
    int StateCount() const;
    void SetState(int state);
    void Place(int x, int y);
    void Capture(const std::string& path, int x, int y, int state);
};

} // namespace Morvana
