#include "Bench.h"

#include "engine/base/Background.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "morvana/render/quality/DetectHeavyObject.h"
#include "morvana/ui/background/BackgroundDiaporama.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kLargest = 200;
constexpr float kMeasureSeconds = 1;
/// The frames of a device that keeps its pace.
constexpr double kFrameSeconds = 1.0 / 60;

/// Moves the residence's largest drawn objects under one object, and gives that object. Each takes its children along.
Object& GatherLargest(Object& building) {
    std::vector<std::pair<float, Object*>> leaves;
    for (Object* part : building.Subtree())
        if (const MeshRenderer* renderer = part->Get<MeshRenderer>()) {
            const Vector3 size = renderer->Bounds().Size();
            leaves.emplace_back(size.x * size.y * size.z, part);
        }
    std::ranges::sort(leaves, std::greater{}, &std::pair<float, Object*>::first);
    leaves.resize(std::min<std::size_t>(leaves.size(), kLargest));
    Object& root = Object::Create("Largest");
    for (const auto& [volume, part] : leaves)
        part->SetParent(&root);
    return root;
}

/// The most pictures that a slideshow of that many has decoded at once, over two of its cycles.
int MostDecoded(int pictures, int cacheSize) {
    const Testing::TemporaryFolder application;
    application.Write("application.json", "{}");
    for (int index = 0; index < pictures; ++index) {
        const Bitmap picture(32, 20, {std::uint8_t(index * 7), 90, 120, 255});
        const Bytes png = EncodePng(picture);
        application.Write(fmt::format("resources/pictures/p{}.png", index),
                          std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    const Testing::TemporaryFolder home;
    Device::Current().UseFolders(application.Path(), home.Path());
    Runtime runtime;
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Object& one = Object::Create("One", &canvas);
    one.SetActive(false);
    Object& two = Object::Create("Two", &canvas);
    two.SetActive(false);
    const Ref<RawImage> images[] = {&one.Add<RawImage>(), &two.Add<RawImage>()};
    auto& fader = canvas.Add<BackgroundRawImageFader>([&](BackgroundRawImageFader& added) {
        added.background1 = images[0];
        added.background2 = images[1];
    });
    const int before = Rendering::Get().Stats().textures;
    Object& show = Object::Create("Show");
    show.SetActive(false);
    auto& slideshow = show.Add<BackgroundDiaporama>([&](BackgroundDiaporama& added) {
        added.fader = &fader;
        added.cacheSize = cacheSize;
        added.fadeTime = 0.2f;
        added.changeRate = 0.5f;
        for (int index = 0; index < pictures; ++index)
            added.imageList.push_back({fmt::format("pictures/p{}", index), 32, 20});
    });
    show.SetActive(true);
    int most = 0;
    const double end = Time::Now() + 2 * pictures * slideshow.changeRate + 1;
    while (Time::Now() < end) {
        runtime.Step();
        Background::RunPosted();
        most = std::max(most, Rendering::Get().Stats().textures);
    }
    // What the engine made meanwhile for itself stays once the slideshow and its images let go of their pictures.
    show.SetActive(false);
    canvas.SetActive(false);
    runtime.Step();
    const int ownTextures = Rendering::Get().Stats().textures - before;
    return most - before - ownTextures;
}

/// The `cacheSize` of the application's slideshow.
int ApplicationCacheSize() {
    const Json slideshow =
        Json::Parse(Files::ReadText(InstallationFolder() + "/share/content/templates/shell/slideshow.json"));
    for (const Json& component : slideshow["components"].Items())
        if (component["type"].AsText() == "BackgroundDiaporama")
            return component["cacheSize"].AsInt();
    throw std::runtime_error("the application's slideshow has no BackgroundDiaporama");
}

} // namespace

/// The frame-rate test waits for each object to settle and then measures: that waiting must be nearly all that it
/// takes. Its frames are those of a device at 60 frames a second, so its time is what it would be there, as long as its
/// own work in a frame, hiding, showing and queueing the objects of a large model, leaves most of the frame free.
BENCH(FrameRateTest) {
    const Testing::TemporaryFolder home;
    Device::Current().UseFolders(InstallationFolder() + "/share/sample/residence", home.Path());
    Runtime runtime;
    Time::UseFixedStep(kFrameSeconds);
    const Testing::TemporaryFolder scenes;
    Scenes::LoadFile(
        scenes.Write("Building.json", R"({"objects": [{"name": "Building", "template": "models/residence.glb"}]})"));
    runtime.Step();
    Object& largest = GatherLargest(*Scenes::FindObject("/Building"));
    const int tests = int(largest.Subtree().size());

    Object& runner = Object::Create("Runner");
    runner.SetActive(false);
    DetectHeavyObject& test = runner.Add<DetectHeavyObject>([&](DetectHeavyObject& added) {
        added.root = largest;
        added.fpsTestDuration = kMeasureSeconds;
    });
    const double start = Bench::WallSeconds();
    const long firstFrame = Time::FrameCount();
    runner.SetActive(true);
    while (!test.IsSaved())
        runtime.Step();
    const long frames = Time::FrameCount() - firstFrame;
    const double seconds = double(frames) * kFrameSeconds;
    const double busy = (Bench::WallSeconds() - start) / double(frames);
    const double waited = tests * (DetectHeavyObject::kSettleSeconds + kMeasureSeconds);
    Bench::Report("The frame-rate test of the residence's largest objects, over its settle and measure times",
                  seconds / waited, 1.2);
    Bench::Explain(fmt::format("{} objects tested in {} frames, {:.1f} s at 60 a second, against {:.0f} s of waiting",
                               tests, frames, seconds, waited));
    Bench::Report("Its work in a frame, over the frame's time", busy / kFrameSeconds, 0.2);
    Bench::Explain(fmt::format("{:.3f} ms a frame, against {:.1f} ms", busy * 1000, kFrameSeconds * 1000));
}

/// The cross-fade holds the present picture and the next one; the cache adds no more than its size, whatever the length
/// of the list.
BENCH(SlideshowPictures) {
    const int cacheSize = ApplicationCacheSize();
    for (const int pictures : {4, 40}) {
        const int most = MostDecoded(pictures, cacheSize);
        Bench::Report(fmt::format("Decoded pictures of a slideshow of {}", pictures), most, 3);
    }
}
