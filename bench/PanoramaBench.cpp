/*
 * Compares the main thread's work while a large panorama loads with the time a plain decode of the
 * same file takes. It writes a generated JPEG into a temporary application folder, times the
 * decoding, then sets up two spheres and a loader and steps and draws frames until the front
 * sphere has its texture. The cost of a frame at rest is taken off each of those frames.
 */
#include "Bench.h"
#include "engine/assets/Content.h"
#include "engine/base/Background.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "morvana/media/panorama/App360LoaderWithSphere.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "support/TemporaryFolder.h"

#include <cmath>
#include <thread>

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kWidth = 8192;

/// A picture with enough detail that its JPEG takes as long to decode as a photograph's.
Bitmap Detailed(int width, int height) {
    Bitmap picture(width, height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps, and the fixed seed yields the same picture in every run.
            // The top five bits give a grain of 0 to 31; added to a gradient of 254 it can reach
            // 285, which the cast to a byte turns into 29.
            noise = noise * 1664525 + 1013904223;
            const auto grain = std::uint8_t(noise >> 27);
            picture.At(x, y) = {std::uint8_t(x * 255 / width + grain), std::uint8_t(y * 255 / height + grain),
                                std::uint8_t((x ^ y) & 0xFF), 255};
        }
    return picture;
}

Sphere360Behaviour& AddSphere(Object& viewer, const char* name) {
    Object& sphere = Object::Create(name, &viewer);
    Object& mesh = Object::Create("Mesh", &sphere);
    // Made anew on each call, so the two spheres do not start out sharing a material.
    auto material = MakeAsset<Material>(Content::Application().Load<Shader>("builtin/panorama-sphere.shader"));
    MeshRenderer::AddTo(mesh, Content::Application().Load<Mesh>("builtin/inward-sphere"), {material});
    return sphere.Add<Sphere360Behaviour>();
}

} // namespace

BENCH(Panorama) {
    // Declared first and so destroyed last, after the runtime that works on its files.
    const Testing::TemporaryFolder home;
    // Drops errors too: a failed load shows up only as a picture that never arrives.
    const Log::Capture quiet([](Log::Level, std::string_view) {});
    const std::string content = home / "application";
    const std::string picture = home.Write("application/StreamingAssets/Spheres/Big/Equirectangular.jpg",
                                           AsText(EncodeJpeg(Detailed(kWidth, kWidth / 2), 90)));
    home.Write("application/application.json", "{}");
    MorvanaStreamingAssetsMap::WriteIndex(content);
    Device::Current().UseFolders(content, home.Path());
    Device::Current().screenWidth = 640;
    Device::Current().screenHeight = 400;
    Runtime runtime;

    // Read before the timing, so the divisor is decoding alone, without the disk.
    const Bytes file = Files::Read(picture);
    const double decoding = Bench::Seconds([&] { DecodeImage(file); }, 3);

    Object& viewer = Object::Create("Viewer");
    Sphere360Behaviour& front = AddSphere(viewer, "SphereA");
    Sphere360Behaviour& back = AddSphere(viewer, "SphereB");
    Object::Create("Camera", &viewer).Add<Camera>().clear = ClearMode::Solid;
    auto& loader = viewer.Add<App360LoaderWithSphere>([&](App360LoaderWithSphere& loader) {
        loader.source = PanoramaSourceType::StreamingAssets;
        loader.useCache = false;
        loader.sphereFront = &front;
        loader.sphereBack = &back;
    });
    const auto frame = [&] {
        runtime.Step();
        Rendering::Get().DrawFrame();
    };
    // Keeps the scene's first frame out of the resting cost.
    frame();
    // What a frame costs anyway, with nothing loading: the load's share is what the frames take beyond it.
    const double idle = Bench::Seconds(frame, 20);

    double mainThread = 0;
    double longest = 0;
    int frames = 0;
    loader.SetCurrent360("Spheres/Big");
    // Until the picture is on the sphere and has been drawn once; a load that never ends misses the target.
    bool shown = false;
    for (; !shown && frames < 5000; ++frames) {
        // Checked before the frame runs, so the loop ends after a frame that began with the
        // texture in place, and that frame is counted as well.
        shown = bool(front.Renderer()->OwnMaterial()->MainTexture());
        const double seconds = Bench::Seconds(frame, 1);
        mainThread += seconds;
        longest = std::max(longest, seconds);
        // Outside the timed part: it gives other threads time to work without adding to the main
        // thread's sum.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // With 100 frames of 2 ms at rest and 450 ms measured, the load's share is 250 ms. Noise could
    // push the difference below zero, hence the floor; without a picture the result is infinite.
    const double loading = shown ? std::max(0.0, mainThread - idle * frames) : HUGE_VAL;
    Bench::Report("main thread's work while an 8192x4096 panorama loads / decoding it", loading / decoding, 0.25);
    Bench::Explain(fmt::format("{} frames of {:.2f} ms at rest; {:.0f} ms beyond that on the main thread, the longest "
                               "frame {:.0f} ms; {:.0f} ms to decode",
                               frames, idle * 1000, loading * 1000, longest * 1000, decoding * 1000));
}
