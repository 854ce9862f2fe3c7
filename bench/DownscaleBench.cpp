#include "Bench.h"
#include "engine/assets/Content.h"
#include "engine/device/Device.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "morvana/render/quality/DownscaleRendering.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using namespace Engine;

namespace {

/// The work of a frame of the residence in its daylight, drawn whole and finished, with the camera at that scale of the
/// screen (1 for none): the least of all threads', and the least of the drawing thread's own.
struct FrameWork {
    double all = std::numeric_limits<double>::infinity();
    double drawing = std::numeric_limits<double>::infinity();

    /// The least of each over both.
    double Keep(const FrameWork& other) {
        all = std::min(all, other.all);
        drawing = std::min(drawing, other.drawing);
        return other.all;
    }
};

FrameWork ResidenceFrame(float scale) {
    const Testing::TemporaryFolder home;
    const std::string residence = InstallationFolder() + "/share/sample/residence";
    Bench::UseTheApplication(home);
    Runtime runtime;
    Rendering::Get().SetQualityLevel(2);
    Scenes::LoadFile(residence + "/scenes/ResidenceDay.json");
    const Shared<Content> content = Content::Mounted().back();
    for (const char* model : {"models/residence.glb", "models/environment.glb"})
        content->Load<Template>(model)->Instantiate();
    Object& eye = Object::Create("Eye");
    eye.SetPosition({-40, 30, -60});
    eye.LookAt({0, 8, 0});
    eye.SetTag("MainCamera");
    eye.Add<Camera>().fieldOfView = 40;
    if (scale < 1)
        eye.Add<Morvana::DownscaleRenderingImageEffect>([&](Morvana::DownscaleRenderingImageEffect& effect) {
            effect.mode = Morvana::DownscaleRenderingImageEffect::Mode::ConstantScale;
            effect.scale = scale;
            effect.checkMinResolution = effect.checkMaxResolution = false;
        });

    FrameWork least;
    const auto frame = [&] {
        // A scene that stood still would not be drawn again.
        eye.SetPosition(eye.Position() + kRight * 1e-4f);
        runtime.Step();
        const double start = Bench::ProcessSeconds();
        const double drawingStart = Bench::ThreadSeconds();
        Rendering::Get().DrawFrame();
        glFinish();
        least.drawing = std::min(least.drawing, Bench::ThreadSeconds() - drawingStart);
        return Bench::ProcessSeconds() - start;
    };
    least.all = Bench::Least(frame, 15, 5);
    return least;
}

} // namespace

BENCH(Downscale) {
    FrameWork full, half;
    Bench::LeastInTurns(
        2, [&] { return full.Keep(ResidenceFrame(1)); }, [&] { return half.Keep(ResidenceFrame(0.5f)); });
    Bench::Report("A frame of the residence drawn at half scale, over one at full resolution", half.all / full.all,
                  0.4);
    // What does not follow the pixels shows at a tenth: the vertices and the triangles' set-up, on the drawing thread,
    // and the rasteriser's work for each triangle, which small triangles do not lessen.
    const FrameWork tenth = ResidenceFrame(0.1f);
    Bench::Explain(fmt::format(
        "{:.1f} ms and {:.1f} ms of work a frame at 1280x800, {:.1f} ms at a tenth of the scale; "
        "of these, {:.1f}, {:.1f} and {:.1f} ms on the drawing thread",
        half.all * 1e3, full.all * 1e3, tenth.all * 1e3, half.drawing * 1e3, full.drawing * 1e3, tenth.drawing * 1e3));
}
