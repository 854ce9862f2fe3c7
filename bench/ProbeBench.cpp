/*
 * Measures what a time-sliced reflection probe adds to its worst frame. It loads a scene with a
 * camera and a probe, draws one whole probe pass untimed, then alternates plain frames with frames
 * that also draw one slice of the probe. The least time is kept for the plain frame and for each
 * slice on its own, and the largest of the slice times is set against the plain one.
 */
#include "Bench.h"
#include "engine/device/Device.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

using namespace Engine;

namespace {

constexpr int kRounds = 12;

} // namespace

/// A time-sliced probe draws half a face a frame: the dearest of those frames, against a frame of the residence without
/// a probe to draw. Both move the camera a little, so that the picture is drawn afresh, and wait for the GPU to finish.
BENCH(ProbePass) {
    // Declared before the runtime, and so destroyed after it: the device is given this folder's
    // path.
    const Testing::TemporaryFolder home;
    Device& device = Device::Current();
    device.UseFolders(InstallationFolder() + "/share/sample/residence", home.Path());
    device.screenWidth = 1280;
    device.screenHeight = 800;
    Runtime runtime;
    const Testing::TemporaryFolder scenes;
    Scenes::LoadFile(scenes.Write("Residence.json", R"({"objects": [
        {"name": "Building", "template": "models/residence.glb"},
        {"name": "Site", "template": "models/environment.glb"},
        {"name": "Sun", "rotation": [38, 40, 0], "components": [{"type": "Light"}]},
        {"name": "Eye", "position": [60, 45, -70], "rotation": [30, -40, 0], "components": [{"type": "Camera"}]},
        {"name": "Probe", "position": [0, 6, -30], "components": [
            {"type": "ReflectionProbe", "size": [420, 160, 420], "timeSlicing": true}]}]})"));
    runtime.Step();
    Object& eye = *Scenes::FindObject("/Eye");
    ReflectionProbe& probe = *Scenes::FindObject("/Probe")->Get<ReflectionProbe>();
    // An untimed pass, so that what is done just once, at first use, does not count against the
    // slices.
    probe.RenderProbe();
    constexpr int kSlices = CubeRenderTexture::kFaces * ReflectionProbe::kSlicesPerFace;
    for (int slice = 0; slice < kSlices; ++slice)
        ReflectionProbe::DrawStaggeredFace();

    const auto frame = [&](bool withFace) {
        // The steps add up, but stay tiny: with 12 slices, the 288 timed frames move the eye by
        // less than 0.03.
        eye.SetPosition(eye.Position() + kRight * 1e-4f);
        // Without this wait, GPU work still queued from the frame before would be counted in this
        // one. The wait at the end brings in this frame's own work.
        glFinish();
        const double start = Bench::WallSeconds();
        if (withFace)
            ReflectionProbe::DrawStaggeredFace();
        Rendering::Get().DrawFrame();
        glFinish();
        return Bench::WallSeconds() - start;
    };
    double plain = kInfinity;
    std::array<double, kSlices> faces;
    faces.fill(kInfinity);
    for (int round = 0; round < kRounds; ++round) {
        for (int plainFrame = 0; plainFrame < kSlices; ++plainFrame)
            plain = std::min(plain, frame(false));
        // Starts the next pass outside the timed part. It has to come before the loop, so that
        // entry i of faces meets the same slice in every round.
        probe.RenderProbe();
        for (double& face : faces)
            face = std::min(face, frame(true));
    }
    // The order matters: the least over the rounds first sheds the noise, then the maximum picks
    // the slice. Slices timed at 5, 4 and 9 ms, and at 6, 7 and 6 ms, keep 4 and 6, and the
    // dearest is 6.
    const double dearest = *std::ranges::max_element(faces);
    std::vector<std::string> milliseconds;
    for (double face : faces)
        milliseconds.push_back(fmt::format("{:.1f}", face * 1e3));
    Bench::Report("The dearest frame of a time-sliced probe pass, against a frame without it", dearest / plain, 1.5);
    Bench::Explain(fmt::format("{:.1f} ms against {:.1f} ms, with {} pixels a side; the half faces {} ms",
                               dearest * 1e3, plain * 1e3, probe.resolution, fmt::join(milliseconds, ", ")));
}
