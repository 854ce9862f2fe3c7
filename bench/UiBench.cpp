/*
 * Draws a masked list of 100 rows once and reports the draw calls, then draws 20 more frames with
 * nothing changed and reports the layouts, meshes and canvas batches they caused. The first frame
 * has to come before the counters are read, since it does the building that the later frames
 * should not repeat. Only differences between two readings are reported.
 */
#include "Bench.h"
#include "DrawnScreen.h"

#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasMesh.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/layout/StackLayout.h"
#include "engine/ui/text/Icon.h"
#include "engine/ui/text/Label.h"

using namespace Engine;

namespace {

constexpr int kRows = 100;

// The number picks one of two icons and makes each title different, so the text is not the same in
// every row.
void AddRow(Object& list, int number, const Shared<Sprite>& thumbnail) {
    Object& row = Object::Create("Row", &list);
    row.Add<Panel>().SetRadius(8);
    row.Add<HorizontalLayout>();
    Object::Create("Icon", &row).Add<Icon>().SetIcon(number % 2 ? "home" : "apartment");
    Object::Create("Title", &row).Add<Label>().SetText(fmt::format("Apartment {}, second floor", number));
    Object::Create("Thumbnail", &row).Add<Image>().SetSprite(thumbnail);
}

} // namespace

BENCH(UiList) {
    Bench::DrawnScreen drawn(400, kRows * 24);
    Object& list = Object::Create("List");
    list.Add<Canvas>();
    list.Add<Mask>();
    list.Add<VerticalLayout>();
    // One sprite for all rows, so that the pictures share a texture and need not break up the
    // batches.
    const Shared<Sprite> thumbnail = Sprite::Of(MakeAsset<Texture>(Bitmap(16, 16)));
    for (int number = 0; number < kRows; ++number)
        AddRow(list, number, thumbnail);
    drawn.Frame();
    Bench::Report("draw calls for 100 rows with text, icons and pictures", Rendering::Get().Stats().drawCalls, 10);

    const UiCounters before = UiCounters::Get();
    const int layoutsBefore = Layout::RebuildCount();
    for (int i = 0; i < 20; ++i)
        drawn.Frame();
    Bench::Report("layouts in 20 frames of unchanged UI", Layout::RebuildCount() - layoutsBefore, 0);
    Bench::Report("meshes built in them", double(UiCounters::Get().meshesBuilt - before.meshesBuilt), 0);
    Bench::Report("canvases batched in them", double(UiCounters::Get().canvasesBatched - before.canvasesBatched), 0);
}
