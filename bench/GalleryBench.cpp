/*
 * Turns through fifty pages of a picture gallery and checks that the textures and memory it holds
 * stop growing. The pages are written as JPEG files into a temporary application, whose scene is
 * loaded with the gallery still inactive to take the baselines. After each turn, frames run until
 * the background work is quiet, so the counts are not taken in the middle of a load.
 */
#include "Bench.h"
#include "engine/base/Background.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/plugins/gallery/ScrollGallery.h"
#include "support/TemporaryFolder.h"

#include <thread>

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kPages = 60;
// Turning goes from page 0 to page 50 of 0 to 59, so the last page shown still has one on either
// side.
constexpr int kTurned = 50;

constexpr std::string_view kScene = R"({ "objects": [
  { "name": "UI", "components": [{ "type": "Canvas" }], "children": [
    { "name": "Viewer", "active": false,
      "components": [
        { "type": "UiRect", "anchor": "fill" }, { "type": "Mask" },
        { "type": "ScrollView", "content": "Content", "horizontal": true, "vertical": false },
        { "type": "ScrollGallery", "basePath": "Pages", "scrollItemBlueprints": "/Blueprints/Page" }],
      "children": [{ "name": "Content", "components": [
        { "type": "UiRect", "anchor": "leftBar" }, { "type": "HorizontalLayout" }, { "type": "ContentFitter", "width": "preferred" }] }] }] },
  { "name": "Blueprints", "active": false, "children": [
    { "name": "Page", "components": [
        { "type": "UiRect" }, { "type": "LayoutElement", "width": 640, "height": 480 },
        { "type": "ScrollGalleryItem", "rImage": "Picture" }],
      "children": [{ "name": "Picture", "components": [{ "type": "UiRect", "anchor": "fill" }, { "type": "RawImage" }] }] }] }] })";

/// Runs frames until the pages have settled and the pictures that they asked for are decoded.
void Settle(Runtime& runtime) {
    // Thirty steps in a row must end with the background idle. A busy one starts the count again,
    // so a load that begins after 29 quiet steps is still waited for.
    for (int quiet = 0; quiet < 30; quiet = Background::IsBusy() ? 0 : quiet + 1) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

BENCH(GalleryPages) {
    const Testing::TemporaryFolder home;
    const std::string application = home / "application";
    Bitmap picture(2048, 1536, {90, 140, 200, 255});
    for (int page = 0; page < kPages; ++page) {
        // Earlier bands stay in the picture, so page 2 has columns 0 to 89 painted and no two
        // pages are alike. The last band ends at 1800, within the width of 2048.
        picture.SetBlock(page * 30, 100, Bitmap(30, 300, {240, 200, 120, 255}));
        Files::Write(fmt::format("{}/StreamingAssets/Pages/{:02}.jpg", application, page), EncodeJpeg(picture));
    }
    Files::Write(application + "/application.json", "{}");
    Files::Write(application + "/Gallery.json", kScene);
    MorvanaStreamingAssetsMap::WriteIndex(application);
    Device::Current().UseFolders(application, home.Path());
    Device::Current().screenWidth = 640;
    Device::Current().screenHeight = 480;
    Time::UseFixedStep(1.0 / 60);
    const Log::Capture quiet([](Log::Level, std::string_view) {});

    Runtime runtime;
    Scenes::LoadFile(application + "/Gallery.json");
    Settle(runtime);
    const int texturesBefore = LiveCount<Texture>::Get();
    const double memoryBefore = Bench::ResidentMebibytes();
    // The viewer is still inactive here, and the search would pass over it without the flag.
    Object& viewer = Scenes::FindFirst<ScrollGallery>(Search::IncludeInactive)->GetObject();
    viewer.SetActive(true);
    ScrollGallery& gallery = *viewer.Get<ScrollGallery>();

    double heldAfterThree = 0;
    double memoryAfterTen = 0;
    for (int turned = 1; turned <= kTurned; ++turned) {
        gallery.Next();
        Settle(runtime);
        if (turned == 3)
            heldAfterThree = LiveCount<Texture>::Get() - texturesBefore;
        if (turned == 10)
            memoryAfterTen = Bench::ResidentMebibytes();
    }
    // A gallery that stopped early would hold its few pictures steadily and give good figures for
    // turns it never made.
    if (gallery.CurrentIndex() != kTurned)
        throw std::runtime_error(fmt::format("The gallery stopped at page {}", gallery.CurrentIndex()));
    const double held = LiveCount<Texture>::Get() - texturesBefore;
    Bench::Report("pictures held after 50 pages, of 2048 x 1536", held, 3);
    Bench::Report("pictures held after 50 pages / after 3", held / heldAfterThree, 1);
    // The page and the two beside it are decoded: what the cache may hold. A texture keeps its pixels, and the drawing
    // driver may keep a copy of its own.
    const double cacheMebibytes = 3 * picture.Width() * picture.Height() * 4 / double(1 << 20);
    const double memory = Bench::ResidentMebibytes();
    // Three pictures of 2048 x 1536 at 4 bytes a pixel make 36 MiB, so a ratio of 2 stands for 72
    // MiB.
    Bench::Report("memory added by the gallery after 50 pages / three decoded pictures",
                  (memory - memoryBefore) / cacheMebibytes, 2);
    // One decoded picture takes 12 MiB, so a single one left behind in these forty turns would
    // already show.
    Bench::Report("memory added from page 10 to page 50, in MiB", memory - memoryAfterTen, 1);
}
