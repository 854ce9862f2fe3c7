/*
 * Photographs an object from a grid of directions around it, once for each state of the scene.
 * CaptureNow checks the settings and runs through states, rows and columns; for each picture
 * Capture sets the state, places the camera, draws, resizes if asked and writes a JPEG. Nothing is
 * put back afterwards: the camera and the targets stay as the last picture needed them.
 */
#include "morvana/render/capture/MorvanaCapture360.h"

#include "engine/image/Codecs.h"
#include "engine/image/Resize.h"
#include "engine/reflect/Reader.h"
#include "morvana/building/layers/LayerModel.h"
#include "morvana/render/internal/capture/CaptureFiles.h"

#include <cmath>

using namespace Engine;

namespace Morvana {

// Takes degrees and returns a vector of length 1. Elevation 0 with azimuth 0 gives (0, 0, 1),
// azimuth 90 gives (1, 0, 0), and elevation 90 gives (0, 1, 0) whatever the azimuth.
Vector3 TurntableDirection(float elevation, float azimuth) {
    const float p = elevation * kDegreesToRadians;
    const float a = azimuth * kDegreesToRadians;
    return {std::cos(p) * std::sin(a), std::sin(p), std::cos(p) * std::cos(a)};
}

void MorvanaCapture360::CaptureNow(const std::string& path) {
    if (!m_Camera)
        throw ContentError(fmt::format("{}: there is no camera to capture with", Address()));
    // Capture divides by both sides of the resolution, so zero must not get that far. A count of
    // zero in the grid needs no such check: its loop does not run, and Place, which divides by it,
    // is not called.
    if (resolution.x < 1 || resolution.y < 1)
        throw ContentError(fmt::format("{}: the resolution of the images is not set", Address()));
    // The count is read again after each state, which may change it.
    for (int state = 0; state <= StateCount(); ++state)
        for (int y = 0; y < config.countY; ++y)
            for (int x = 0; x < config.countX; ++x)
                Capture(path, x, y, state);
}

int MorvanaCapture360::StateCount() const {
    using enum MorvanaCapture360Item::StateMode;
    switch (config.stateMode) {
    case SceneObjectList:
        // With three targets the states run from 0, none shown, to 3, all shown.
        return int(config.activeTarget.size());
    case SceneObjectCombinaison:
        // Each target is one bit, so three targets give 1 << 3 = 8. The limit of 30 keeps the
        // shift within a signed int.
        return 1 << std::min<int>(int(config.activeTarget.size()), 30);
    case LayerModel:
        return config.layerModel ? config.layerModel->Count() : 0;
    }
    return 0;
}

void MorvanaCapture360::SetState(int state) {
    using enum MorvanaCapture360Item::StateMode;
    if (config.stateMode == LayerModel) {
        if (config.layerModel) {
            config.layerModel->SetValue(state);
            // Shown directly as well: while authoring, the model may not be listening to its variable.
            config.layerModel->ProcessLayerChange();
        }
        return;
    }
    for (size_t i = 0; i < config.activeTarget.size(); ++i) {
        // An empty slot is skipped but keeps its index, so the targets after it keep their place
        // in the numbering.
        Object* object = config.activeTarget[i].Get();
        if (!object)
            continue;
        // A list is cumulative: state 2 shows the first two targets and hides the rest. A
        // combination reads the bits of the state: 5 is binary 101 and shows the first and the
        // third.
        if (config.stateMode == SceneObjectList)
            object->SetActive(int(i) < state);
        else if (config.stateMode == SceneObjectCombinaison)
            object->SetActive((unsigned(state) >> (i % 32)) & 1u);
    }
}

void MorvanaCapture360::Place(int x, int y) {
    // The upper ends are never reached: t = index / count.
    const float elevation = config.rangeY.Lerp(Clamp01(float(y) / float(config.countY)));
    // A range of 0 to 360 with a count of 4 gives 0, 90, 180 and 270; reaching 360 would repeat
    // the first picture. A count of 1 uses the lower end.
    const float azimuth = config.rangeX.Lerp(Clamp01(float(x) / float(config.countX)));
    // Without a target the centre is the world's origin plus the offset.
    const Vector3 center = (config.centerTarget ? config.centerTarget->Position() : Vector3()) + config.offset;
    const Vector3 reach = TurntableDirection(elevation, azimuth) * config.distance;
    Object& eye = m_Camera->GetObject();
    // The scale stretches the sphere of viewpoints along the world's axes and leaves the centre
    // alone.
    eye.SetPosition(center + Vector3(reach.x * config.scale.x, reach.y * config.scale.y, reach.z * config.scale.z));
    // Must follow the move, since the direction depends on where the camera now stands.
    eye.LookAt(center);
}

void MorvanaCapture360::Capture(const std::string& path, int x, int y, int state) {
    // The state comes first, so that Place reads the centre's position as this state leaves it.
    SetState(state);
    Place(x, y);
    IntVector2 size = resolution;
    if (useResampling) {
        // The smaller ratio belongs to the longer side: 4000 by 3000 with a base of 2000 gives
        // 0.5, so 2000 by 1500 is drawn and then resized to the full resolution.
        const float f =
            std::min(float(baseResamplingSize) / float(resolution.x), float(baseResamplingSize) / float(resolution.y));
        size = {RoundToInt(f * float(resolution.x)), RoundToInt(f * float(resolution.y))};
    }
    Bitmap picture = m_Camera->RenderToBitmap(size.x, size.y, 1);
    if (useResampling)
        picture = ResizeBox(picture, resolution.x, resolution.y);
    // The row precedes the column: state 0, y 1, x 3 ends in "_0_1_3.jpg".
    const std::string file = fmt::format("{}/{}_{}_{}_{}.jpg", path, config.basename, state, y, x);
    WriteCapture(file, EncodeJpeg(picture, quality));
}

void MorvanaCapture360Item::Describe(Type<MorvanaCapture360Item>& type) {
    type.Setting("rangeX", &MorvanaCapture360Item::rangeX)
        .Setting("rangeY", &MorvanaCapture360Item::rangeY)
        .Setting("distance", &MorvanaCapture360Item::distance)
        .Setting("scale", &MorvanaCapture360Item::scale)
        .Setting("countX", &MorvanaCapture360Item::countX)
        .Setting("countY", &MorvanaCapture360Item::countY)
        .Setting("basename", &MorvanaCapture360Item::basename)
        .Setting("centerTarget", &MorvanaCapture360Item::centerTarget)
        .Setting("offset", &MorvanaCapture360Item::offset)
        .Setting("stateMode", &MorvanaCapture360Item::stateMode)
        .Setting("activeTarget", &MorvanaCapture360Item::activeTarget)
        .Setting("layerModel", &MorvanaCapture360Item::layerModel);
}

void MorvanaCapture360::Describe(Type<MorvanaCapture360>& type) {
    type.Setting("config", &MorvanaCapture360::config)
        .Setting("m_Camera", &MorvanaCapture360::m_Camera)
        .Setting("resolution", &MorvanaCapture360::resolution)
        .Setting("quality", &MorvanaCapture360::quality)
        .Setting("useResampling", &MorvanaCapture360::useResampling)
        .Setting("baseResamplingSize", &MorvanaCapture360::baseResamplingSize)
        .Operation("CaptureNow", &MorvanaCapture360::CaptureNow);
}

} // namespace Morvana
