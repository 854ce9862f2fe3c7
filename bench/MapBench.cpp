#include "Bench.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "morvana/map/widgets/UiGpsMapV2.h"
#include "support/TemporaryFolder.h"

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kNodesPerWay = 10;

/// Named nodes in even rows all over the map, and a way through every ten of them.
Osm MakeData(const GpsBox& box, int nodeCount, bool withWays) {
    Osm osm(Osm::Untagged::Keep);
    const float side = std::ceil(std::sqrt(float(nodeCount)));
    for (int i = 0; i < nodeCount; ++i) {
        const float north = (std::floor(float(i) / side) + 0.5f) / side;
        const float east = (std::fmod(float(i), side) + 0.5f) / side;
        const auto node = CreateNode(Lerp(box.South(), box.North(), north), Lerp(box.West(), box.East(), east),
                                     {{"name", fmt::format("Place {}", i)}});
        node->id = 11'000'000'000 + i;
        osm.nodes.push_back(node);
        if (withWays && i % kNodesPerWay == 0)
            osm.ways.push_back(std::make_shared<OsmWay>());
        if (withWays)
            osm.ways.back()->refIds.push_back({node->id});
    }
    return osm;
}

struct PopulationCost {
    double seconds = 0;
    /// As a multiple of the time that the population may take in a frame.
    double longestFrame = 0;
};

/// Fills the sample's layer of schools, with its own markers and clusters, until the clusters stand.
PopulationCost Populate(int markerCount) {
    const Testing::TemporaryFolder home;
    Device::Current().UseFolders(InstallationFolder() + "/share/content", home.Path());
    Runtime runtime;
    Scenes::LoadFile(InstallationFolder() + "/share/sample/residence/scenes/Location.json");
    UiGpsMapV2& map = *Scenes::FindFirst<UiGpsMapV2>();
    while (!map.isInit)
        runtime.Step();
    map.ResetInitialization();
    map.layers.resize(1);
    map.layers[0].osmDataSO->osm = MakeData(map.Box(), markerCount, false);
    runtime.Step();

    PopulationCost cost;
    map.Init();
    while (!map.isInit || Runtime::HasPendingWork()) {
        const double frame = Bench::Seconds([&] { runtime.Step(); }, 1);
        cost.seconds += frame;
        cost.longestFrame = std::max(cost.longestFrame, frame * map.targetPopulateFramerate);
    }
    return cost;
}

PopulationCost BestOfThree(int markerCount) {
    PopulationCost best = Populate(markerCount);
    for (int run = 1; run < 3; ++run) {
        const PopulationCost cost = Populate(markerCount);
        best = {std::min(best.seconds, cost.seconds), std::min(best.longestFrame, cost.longestFrame)};
    }
    return best;
}

double ResolvingSeconds(int nodeCount) {
    double least = kInfinity;
    for (int run = 0; run < 5; ++run) {
        Osm osm = MakeData({1, 0, 0, 1}, nodeCount, true);
        least = std::min(least, Bench::Seconds([&] { osm.InitRefs(); }, 1));
    }
    return least;
}

} // namespace

BENCH(MapPopulation) {
    const Log::Capture errorsOnly(
        [](Log::Level level, std::string_view text) { level == Log::Level::Error ? Log::Print(level, text) : void(); });
    const PopulationCost few = BestOfThree(500);
    const PopulationCost many = BestOfThree(5000);
    Bench::Report("populating 5,000 markers / 500", many.seconds / few.seconds, 12);
    Bench::Report("longest frame of that / the population's budget", many.longestFrame, 1.5);
}

BENCH(OsmResolution) {
    const double many = ResolvingSeconds(200'000);
    const double few = ResolvingSeconds(20'000);
    Bench::Report("resolving 200,000 OSM nodes / 20,000", many / few, 12);
    Bench::Explain(fmt::format("200,000 in {:.2f} ms, 20,000 in {:.3f} ms", many * 1000, few * 1000));
}
