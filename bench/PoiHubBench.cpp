#include "Bench.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/text/Label.h"
#include "morvana/building/hub/PoiHub.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kItems = 200;
constexpr int kRefreshes = 100;

} // namespace

/// A refresh of the points-of-interest hub works out the sector of every point: it must cost little more than
/// projecting the same points and nothing else.
BENCH(PoiHubRefresh) {
    const Runtime runtime;
    Object& eye = Object::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    Object& cards = Object::Create("Cards");
    Object& blueprint = Object::Create("Card");
    blueprint.SetActive(false);
    blueprint.Add<PoiHubItemUi>();
    PoiHubManager& hub = Object::Create("Hub").Add<PoiHubManager>([&](PoiHubManager& manager) {
        manager.pointerBlueprint = *blueprint.Get<PoiHubItemUi>();
        manager.pointerDefaultParent = cards;
        manager.cameras = {camera};
        manager.refreshRate = 1000; // Only the refreshes below run.
    });
    for (int sector = 0; sector < int(ScreenHubPosition::NONE); ++sector) {
        Object& edge = Object::Create(fmt::format("Edge {}", sector));
        Object& holder = Object::Create("Holder", &edge);
        edge.Add<PoiHubParentUi>([&](PoiHubParentUi& container) {
            container.parentTr = holder;
            container.screenPosition = ScreenHubPosition(sector);
        });
    }
    std::vector<Object*> points;
    for (int index = 0; index < kItems; ++index) {
        Object& point = Object::Create(fmt::format("Point {}", index));
        const float angle = float(index) * 6.2831853f / kItems;
        point.SetPosition({40 * std::sin(angle), float(index % 7) - 3, 40 * std::cos(angle)});
        point.Add<PoiHubItem>([&](PoiHubItem& item) { item.poiHubManager = hub; });
        points.push_back(&point);
    }

    float turn = 0;
    const auto refresh = [&] {
        for (int pass = 0; pass < kRefreshes; ++pass) {
            eye.SetEulerAngles({0, turn += 1.3f, 0});
            hub.RefreshHubs();
        }
    };
    // What no refresh can do without: project each point and tell whether it is on the camera's picture.
    int shown = 0;
    const auto count = [&shown](const CameraProjection& projection, const Object& point) {
        const Vector3 onScreen = projection.WorldToScreen(point.Position());
        shown += onScreen.z > 0 && projection.pixels.Contains(onScreen.XY());
    };
    const auto project = [&] {
        for (int pass = 0; pass < kRefreshes; ++pass) {
            eye.SetEulerAngles({0, turn += 1.3f, 0});
            const CameraProjection projection = camera.Snapshot();
            for (const Object* point : points)
                count(projection, *point);
        }
    };
    // The same, with the camera's projection taken again for every point.
    const auto projectEach = [&] {
        for (int pass = 0; pass < kRefreshes; ++pass) {
            eye.SetEulerAngles({0, turn += 1.3f, 0});
            for (const Object* point : points)
                count(camera.Snapshot(), *point);
        }
    };
    // A run lasts under a millisecond: the least of many stands clear of what else the machine does, and taking the
    // two in turns keeps a busy spell of the host from falling on one of them only.
    constexpr int kRuns = 20;
    constexpr int kRounds = 200;
    const auto timed = [](const auto& work) {
        return [&work] {
            const double start = Bench::WallSeconds();
            work();
            return Bench::WallSeconds() - start;
        };
    };
    const auto [refreshing, projecting] = Bench::LeastInTurns(kRounds, timed(refresh), timed(project));
    const double projectingEach = Bench::Seconds(projectEach, kRuns);
    Bench::Report("A refresh of the hub with 200 points, over projecting them", refreshing / projecting, 1.2);
    Bench::Explain(fmt::format(
        "{:.1f} µs a refresh; {:.1f} µs projecting the 200 points and telling those on screen, "
        "through one snapshot of the camera, {:.1f} µs through a snapshot for each point ({} found on screen in all)",
        refreshing / kRefreshes * 1e6, projecting / kRefreshes * 1e6, projectingEach / kRefreshes * 1e6, shown));
}
