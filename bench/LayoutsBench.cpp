/*
 * Measures what UI layouts cost per frame. The first bench gives every panel on a canvas two grid
 * places, times frames that set a layout at once and frames under an animated switch, then counts
 * allocations at rest and while animating. The second lets an animated list settle and counts the
 * layouts and meshes of later frames. Both build their scene and run frames before taking a
 * baseline, which keeps the construction out of the figures.
 */
#include "Bench.h"
#include "DrawnScreen.h"

#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasMesh.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "morvana/ui/layouts/AnimatedLayoutGroups.h"
#include "morvana/ui/layouts/LayoutSystems.h"

using namespace Engine;
using namespace Morvana;

namespace {

// At 25 columns these fill 20 rows. The report texts spell out 500 elements and 200 children, so a
// changed count needs its text changed too.
constexpr int kElements = 500;
constexpr int kChildren = 200;
constexpr int kFrames = 10;

/// A placement in a grid of 25 columns, one of two arrangements.
LayoutSytemRectData PlaceOf(int index, bool wide) {
    LayoutSytemRectData data;
    data.localScale = {1, 1, 1};
    data.anchorMin = data.anchorMax = data.pivot = {0.5f, 0.5f};
    const float cell = wide ? 40 : 20;
    // The row relies on integer division before the cast. Index 499 is column 24, row 19: (460,
    // 360) with cells of 40, (-20, -20) with cells of 20.
    data.anchoredPosition3D = {float(index % 25) * cell - 500, float(index / 25) * cell - 400, 0};
    data.sizeDelta = {cell - 4, cell - 4};
    return data;
}

} // namespace

/// Gliding between two arrangements of a panel writes every element each frame, as a switch at once does.
BENCH(LayoutStates) {
    Bench::DrawnScreen drawn(1280, 800);
    Runtime& runtime = drawn.runtime;
    Object& screen = Object::Create("Screen");
    screen.Add<Canvas>();
    std::vector<UiRect*> elements;
    for (int index = 0; index < kElements; ++index) {
        Object& element = Object::Create("Element", &screen);
        element.Add<Panel>().SetRadius(4);
        elements.push_back(&UiRect::Of(element));
    }
    // The entries are read when the component starts.
    AnimatedUiLayoutSystem& system =
        Object::Create("System", &screen).Add<AnimatedUiLayoutSystem>([&](AnimatedUiLayoutSystem& added) {
            added.layoutNames = {"Tablet", "Phone"};
            for (int index = 0; index < kElements; ++index) {
                added.rectTargetsList.emplace_back(elements[index]);
                for (const bool wide : {true, false})
                    added.layoutEntry.push_back(
                        {wide ? "Tablet" : "Phone", elements[index], true, PlaceOf(index, wide)});
            }
        });
    system.SetLayout(1);
    // Draws the first layout outside the timing, so that the panels' first appearance is not
    // charged to the switches.
    drawn.Frame();

    int layer = 0;
    const double atOnce = Bench::Seconds([&] {
        for (int count = 0; count < kFrames; ++count) {
            system.SetLayout(layer = 1 - layer);
            drawn.Frame();
        }
    });
    system.animateTransition = true;
    // Long enough that it never ends while it is measured, and every frame still moves every element a little.
    system.transitionTime = 100;
    system.SetLayout(0);
    drawn.Frame();
    const double gliding = Bench::Seconds([&] {
        for (int count = 0; count < kFrames; ++count)
            drawn.Frame();
    });
    Bench::Report("A frame of an animated switch over 500 elements, over a frame that sets them at once",
                  gliding / atOnce, 1.5);
    Bench::Explain(
        fmt::format("{:.3f} ms gliding, {:.3f} ms at once", gliding / kFrames * 1e3, atOnce / kFrames * 1e3));

    system.animateTransition = false;
    system.SetLayout(1);
    // Read after the switch call, and both counts cover kFrames steps without drawing, so the idle
    // total can be subtracted whole before the division gives a figure per frame.
    long before = Bench::Allocations();
    for (int count = 0; count < kFrames; ++count)
        runtime.Step();
    const long idle = Bench::Allocations() - before;
    system.animateTransition = true;
    system.SetLayout(0);
    // This step takes the start of the glide, so what it allocates stays out of the count.
    runtime.Step();
    before = Bench::Allocations();
    for (int count = 0; count < kFrames; ++count)
        runtime.Step();
    Bench::Report("Allocations in a frame of the glide, beyond those of a frame at rest",
                  double(Bench::Allocations() - before - idle) / kFrames, 0);
}

/// A list whose children have reached their places costs nothing per frame.
BENCH(AnimatedListAtRest) {
    Bench::DrawnScreen drawn(400, kChildren * 24);
    Object& list = Object::Create("List");
    list.Add<Canvas>();
    list.Add<AnimatedVerticalLayoutGroup>().SetAnimationTime(0.2f);
    for (int index = 0; index < kChildren; ++index) {
        Object& row = Object::Create("Row", &list);
        row.Add<Panel>().SetRadius(8);
        row.Add<LayoutElement>().SetPreferredHeight(20);
    }
    // Takes in the list's first layouts and its 0.2 s animation. With frames shorter than about
    // 6.7 ms, thirty would not span that time and rows could still be moving below.
    for (int count = 0; count < 30; ++count)
        drawn.Frame();

    // A copy, so the counting that follows cannot change it; the report needs the difference.
    const UiCounters before = UiCounters::Get();
    const int layoutsBefore = Layout::RebuildCount();
    for (int count = 0; count < 20; ++count)
        drawn.Frame();
    Bench::Report("layouts in 20 frames of an animated list of 200 children at rest",
                  Layout::RebuildCount() - layoutsBefore, 0);
    Bench::Report("meshes built in them", double(UiCounters::Get().meshesBuilt - before.meshesBuilt), 0);
}
