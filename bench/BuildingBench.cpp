#include "Bench.h"

#include "engine/base/Json.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "morvana/building/floors/LayerLevels.h"
#include "morvana/building/layers/LayerModel.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

/// The least time of ten frames with that many laid-out labels in sight.
double LabelFrames(int labels) {
    Json objects = Json::Parse(R"([
      {"name": "Eye", "components": [{"type": "Camera", "fieldOfView": 60}]},
      {"name": "Ui", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
       "children": [{"name": "Labels", "components": [{"type": "UiRect", "anchor": "fill"}]}]},
      {"name": "Blueprints", "active": false, "children": [
        {"name": "Label", "components": [{"type": "UiRect", "size": [120, 32]}, {"type": "CanvasGroup"},
          {"type": "PointOfInterestOverlay2item", "mCanvas": "."}]}]},
      {"name": "Manager", "components": [{"type": "PointOfInterestOverlay2Manager"}]}])");
    for (int label = 0; label < labels; ++label)
        objects.Append(Json::Parse(fmt::format(
            R"({{"name": "P{}", "position": [{}, {}, 30], "components": [{{"type": "PointOfInterestOverlay2",
                "poiBlueprints": "/Blueprints/Label", "mPoiCanvasParent": "/Ui/Labels", "autoLayoutView": true}}]}})",
            label, float(label % 25) - 12, float(label / 25 % 20) - 10)));
    Json scene;
    scene.Set("objects", std::move(objects));
    const Testing::TemporaryFolder folder;
    const std::string file = folder.Write("Labels.json", scene.Dump());
    Runtime runtime;
    Scenes::LoadFile(file);
    for (int frame = 0; frame < 30; ++frame)
        runtime.Step();
    return Bench::Seconds(
        [&] {
            for (int frame = 0; frame < 10; ++frame)
                runtime.Step();
        },
        7);
}

/// An object reduced to its activity, of the same size, each allocated apart as objects are.
struct PlainObject {
    bool active = true;
    char rest[sizeof(Object) - 1] = {};
};

struct FloorTimes {
    double model = kInfinity;
    double bare = kInfinity;
};

/// The least time of a change of floor, each item on one of ten floors, by the model and by a bare loop that reads each
/// object's activity and writes where it changes. A change takes some microseconds, and a busy spell of a shared host
/// far longer: many are timed, for a few to fall in a quiet one.
FloorTimes FloorChange(int items) {
    Runtime runtime;
    // A floor's items are gathered in rooms, as in a model.
    std::vector<Ref<Object>> targets;
    Object* room = nullptr;
    for (int item = 0; item < items; ++item) {
        if (item % 100 == 0)
            room = &Object::Create("Room");
        targets.push_back(Object::Create("Item", room));
    }
    auto& model = Object::Create("Floors").Add<Morvana::LayerModel>([&](Morvana::LayerModel& floors) {
        for (int floor = 0; floor < 10; ++floor)
            floors.layerNames.push_back(fmt::format("R{}", floor));
        for (int item = 0; item < items; ++item)
            floors.layers.push_back({targets[item], "default", false, std::uint64_t(1) << (item % 10)});
    });
    struct PlainItem {
        PlainObject* object;
        std::uint64_t floors;
    };
    std::vector<std::unique_ptr<PlainObject>> objects;
    std::vector<PlainItem> plain;
    for (int item = 0; item < items; ++item)
        plain.push_back({objects.emplace_back(std::make_unique<PlainObject>()).get(), std::uint64_t(1) << (item % 10)});
    int floor = 0;
    int plainFloor = 0;
    const auto bare = [&] {
        const std::uint64_t shown = std::uint64_t(1) << (++plainFloor % 10);
        for (const PlainItem& item : plain)
            if (const bool active = (item.floors & shown) != 0; item.object->active != active)
                item.object->active = active;
    };
    FloorTimes least;
    for (int round = 0; round < 3; ++round) {
        least.model = std::min(least.model, Bench::Seconds([&] { model.SetValue(++floor % 10); }, 67));
        least.bare = std::min(least.bare, Bench::Seconds(bare, 67));
    }
    return least;
}

} // namespace

BENCH(Labels) {
    Bench::Report("The frame logic of 500 labels, over that of 50", LabelFrames(500) / LabelFrames(50), 20);
}

BENCH(Floors) {
    const FloorTimes many = FloorChange(10'000);
    const FloorTimes few = FloorChange(1000);
    Bench::Report("A change of floor among 10,000 items, over a bare loop writing the same activities",
                  many.model / many.bare, 2);
    Bench::Report("A change of floor among 1,000 items, over a bare loop writing the same activities",
                  few.model / few.bare, 2);
    Bench::Explain(fmt::format("10,000 in {:.1f} µs, barely {:.1f} µs; 1,000 in {:.2f} µs, barely {:.2f} µs; "
                               "10,000 over 1,000: {:.2f}",
                               many.model * 1e6, many.bare * 1e6, few.model * 1e6, few.bare * 1e6,
                               many.model / few.model));
}

namespace {

constexpr int kSnapFrames = 24;

/// The work of this thread in a frame of a floor list with that many floors that snaps from one floor to the next, till
/// its commands are with the driver. Each frame's drawing is finished before the next, untimed: frames left unfinished
/// pile up in the driver, which then grows its memory frame after frame, and whichever list came first would pay for
/// that.
double FloorListSnapFrame(int floors) {
    std::string names;
    for (int floor = 0; floor < floors; ++floor)
        names += fmt::format("{}\"R{}\"", floor ? ", " : "", floor);
    Json objects = Json::Parse(fmt::format(R"([
      {{"name": "Floors", "components": [{{"type": "LayerModel", "layerNames": [{}]}}]}},
      {{"name": "Ui", "components": [{{"type": "Canvas"}}, {{"type": "CanvasScaler"}}], "children": [
        {{"name": "List", "components": [{{"type": "UiRect", "size": [300, 56]}}, {{"type": "Panel"}}, {{"type": "Mask"}},
           {{"type": "PageSnapView", "content": "Content", "reversed": true}},
           {{"type": "LayerLevels", "layerModel": "/Floors", "itemBlueprint": "/Blueprints/Level", "parent": "Content",
            "scrollSnap": "."}}],
         "children": [{{"name": "Content", "components": [{{"type": "UiRect"}}]}}]}}]}},
      {{"name": "Blueprints", "active": false, "children": [
        {{"name": "Level", "components": [{{"type": "UiRect"}}, {{"type": "Toggle"}}, {{"type": "LayerLevelsUi", "label": "Label", "toggle": "."}}],
         "children": [{{"name": "Label", "components": [{{"type": "UiRect", "anchor": "fill"}}, {{"type": "Label", "align": "center"}}]}}]}}]}}])",
                                           names));
    Json scene;
    scene.Set("objects", std::move(objects));
    const Testing::TemporaryFolder folder;
    const std::string file = folder.Write("FloorList.json", scene.Dump());
    Runtime runtime;
    Time::UseFixedStep(1.0 / 60);
    Scenes::LoadFile(file);
    // The time that this thread works, which a busy spell of a shared host leaves as it is.
    const auto frame = [&] {
        const double start = Bench::ThreadSeconds();
        runtime.Step();
        Rendering::Get().DrawFrame();
        const double seconds = Bench::ThreadSeconds() - start;
        glFinish();
        return seconds;
    };
    auto& model = *Scenes::FindObject("/Floors")->Get<Morvana::LayerModel>();
    // With no floor chosen the list stands on its last page: it first glides all the way to the first floor, and rests.
    model.SetValue(0);
    for (int warm = 0; warm < 4 * kSnapFrames; ++warm)
        frame();
    // Each floor change glides the list by one page, drawn frame by frame until it rests: a snap is timed whole.
    int floor = 0;
    const auto snap = [&] {
        floor = floor == 1 ? 0 : 1;
        model.SetValue(floor);
        double seconds = 0;
        for (int step = 0; step < kSnapFrames; ++step)
            seconds += frame();
        return seconds;
    };
    return Bench::Least(snap, 15) / kSnapFrames;
}

} // namespace

BENCH(FloorList) {
    const auto [many, few] = Bench::LeastInTurns(
        3, [] { return FloorListSnapFrame(60); }, [] { return FloorListSnapFrame(6); });
    Bench::Report("A frame of a floor list snapping among 60 floors, over one among 6", many / few, 1.2);
    Bench::Explain(fmt::format("{:.1f} µs and {:.1f} µs a frame", many * 1e6, few * 1e6));
}
