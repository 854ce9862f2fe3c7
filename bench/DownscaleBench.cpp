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

using namespace Engine;

namespace {

/// The least work of a frame of the residence in its daylight, drawn whole and finished, with the camera at that scale
/// of the screen (1 for none).
double ResidenceFrame(float scale) {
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

    const auto frame = [&] {
        // A scene that stood still would not be drawn again.
        eye.SetPosition(eye.Position() + kRight * 1e-4f);
        runtime.Step();
        const double start = Bench::ProcessSeconds();
        Rendering::Get().DrawFrame();
        glFinish();
        return Bench::ProcessSeconds() - start;
    };
    return Bench::Least(frame, 15, 5);
}

} // namespace

BENCH(Downscale) {
    const auto [full, half] = Bench::LeastInTurns(
        2, [] { return ResidenceFrame(1); }, [] { return ResidenceFrame(0.5f); });
    Bench::Report("A frame of the residence drawn at half scale, over one at full resolution", half / full, 0.4);
    // What does not follow the pixels (the shadow map, the vertices, the stretch to the screen) shows at a tenth.
    Bench::Explain(fmt::format("{:.1f} ms and {:.1f} ms of work a frame at 1280x800; {:.1f} ms at a tenth of the scale",
                               half * 1e3, full * 1e3, ResidenceFrame(0.1f) * 1e3));
}
