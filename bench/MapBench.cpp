#include "Bench.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/text/Label.h"
#include "morvana/map/widgets/UiGpsMapV2.h"
#include "support/TemporaryFolder.h"

#include <bit>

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
    /// The population's frames, less the work that every frame of the map does without it, which is counted once.
    double seconds = 0;
    /// As a multiple of the time that the population may take in a frame.
    double longestFrame = 0;
    int frames = 0;
    /// A frame of the map before it populates.
    double idleFrame = 0;
};

/// The sample's map, its layer of schools cleared, ready to be filled.
UiGpsMapV2& OpenMap(Runtime& runtime) {
    Scenes::LoadFile(InstallationFolder() + "/share/sample/residence/scenes/Location.json");
    UiGpsMapV2& map = *Scenes::FindFirst<UiGpsMapV2>();
    while (!map.isInit)
        runtime.Step();
    map.ResetInitialization();
    map.layers.resize(1);
    return map;
}

/// Fills the sample's layer of schools, with its own markers and clusters, until the clusters stand.
///
/// The map populates over frames, and each of its frames also runs the scene's logic and lays out its canvases (they
/// are not drawn: nothing reads them here), which the bare rectangles pay once. So the least of some frames of the map
/// before it populates is taken off every frame of the population but one.
PopulationCost Populate(int markerCount) {
    const Testing::TemporaryFolder home;
    Device::Current().UseFolders(InstallationFolder() + "/share/content", home.Path());
    Runtime runtime;
    UiGpsMapV2& map = OpenMap(runtime);
    map.layers[0].osmDataSO->osm = MakeData(map.Box(), markerCount, false);
    runtime.Step();

    PopulationCost cost;
    cost.idleFrame = Bench::Seconds([&] { runtime.Step(); }, 10);
    map.Init();
    double frames = 0;
    while (!map.isInit || Runtime::HasPendingWork()) {
        const double frame = Bench::Seconds([&] { runtime.Step(); }, 1);
        frames += frame;
        ++cost.frames;
        cost.longestFrame = std::max(cost.longestFrame, frame * map.targetPopulateFramerate);
    }
    cost.seconds = frames - (cost.frames - 1) * cost.idleFrame;
    return cost;
}

/// What a marker that a user sees cannot do without, as many times, in the layer, and a frame that lays them out: a
/// rectangle where the marker goes, with its picture (the disc of the sample's markers), and the text of its name,
/// which a marker holds hidden until it is tapped.
double BareMarkers(int count) {
    const Testing::TemporaryFolder home;
    Device::Current().UseFolders(InstallationFolder() + "/share/content", home.Path());
    Runtime runtime;
    Object& layer = OpenMap(runtime).layers[0].layerParent->GetObject();
    runtime.Step();
    const float side = std::ceil(std::sqrt(float(count)));
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(fmt::format("Place {}", i));
    return Bench::Seconds(
        [&] {
            for (int i = 0; i < count; ++i) {
                Object& marker = Object::Create("Marker", &layer);
                UiRect::Of(marker).SetSize({44, 44});
                marker.SetLocalPosition({std::fmod(float(i), side) * 10, std::floor(float(i) / side) * 10, 0});
                marker.Add<Panel>().SetRadius(13);
                Object& name = Object::Create("Name", &marker);
                name.SetActive(false);
                name.Add<Label>().SetText(names[i]);
            }
            runtime.Step();
        },
        1);
}

PopulationCost BestOfThree(int markerCount) {
    PopulationCost best = Populate(markerCount);
    for (int run = 1; run < 3; ++run) {
        const PopulationCost cost = Populate(markerCount);
        if (cost.seconds < best.seconds)
            best = {cost.seconds, std::min(best.longestFrame, cost.longestFrame), cost.frames, cost.idleFrame};
        best.longestFrame = std::min(best.longestFrame, cost.longestFrame);
    }
    return best;
}

/// They take a few milliseconds, which a busy host can double: the least of five.
double BareLeast(int count) {
    double least = kInfinity;
    for (int run = 0; run < 5; ++run)
        least = std::min(least, BareMarkers(count));
    return least;
}

struct ResolvingTimes {
    double osm = kInfinity;
    double bare = kInfinity;
};

/// What resolving cannot do without: a hash map of the nodes' ids (open, with linear probing, at most half full), and
/// a look-up of each way's references in it.
std::size_t ResolveBarely(const Osm& osm, std::vector<std::vector<const OsmNode*>>& resolved) {
    const std::size_t mask = std::bit_ceil(osm.nodes.size() * 2) - 1;
    std::vector<std::pair<std::uint64_t, const OsmNode*>> byId(mask + 1);
    const auto place = [&](std::uint64_t id) {
        std::size_t slot = std::size_t(id * 0x9E3779B97F4A7C15ull >> 32) & mask;
        while (byId[slot].second && byId[slot].first != id)
            slot = (slot + 1) & mask;
        return slot;
    };
    for (const auto& node : osm.nodes)
        byId[place(node->id)] = {node->id, node.get()};
    std::size_t found = 0;
    resolved.resize(osm.ways.size());
    for (std::size_t way = 0; way < osm.ways.size(); ++way) {
        resolved[way].clear();
        for (const OsmNodeRef reference : osm.ways[way]->refIds)
            if (const OsmNode* node = byId[place(reference.refId)].second) {
                resolved[way].push_back(node);
                ++found;
            }
    }
    return found;
}

/// Both on the same data, each first in every other run: the first finds the nodes out of the cache.
ResolvingTimes ResolvingSeconds(int nodeCount) {
    ResolvingTimes least;
    for (int run = 0; run < 6; ++run) {
        Osm osm = MakeData({1, 0, 0, 1}, nodeCount, true);
        std::vector<std::vector<const OsmNode*>> resolved;
        const auto bare = [&] {
            least.bare = std::min(least.bare, Bench::Seconds(
                                                  [&] {
                                                      if (ResolveBarely(osm, resolved) != std::size_t(nodeCount))
                                                          throw std::runtime_error("The bare look-ups missed nodes");
                                                  },
                                                  1));
        };
        if (run % 2)
            bare();
        least.osm = std::min(least.osm, Bench::Seconds([&] { osm.InitRefs(); }, 1));
        if (run % 2 == 0)
            bare();
    }
    return least;
}

} // namespace

BENCH(MapPopulation) {
    const Log::Capture errorsOnly(
        [](Log::Level level, std::string_view text) { level == Log::Level::Error ? Log::Print(level, text) : void(); });
    const PopulationCost few = BestOfThree(500);
    const PopulationCost many = BestOfThree(5000);
    const double bareFew = BareLeast(500);
    const double bareMany = BareLeast(5000);
    Bench::Report("populating 5,000 markers / making as many bare UI rectangles with a picture and a text",
                  many.seconds / bareMany, 2);
    Bench::Report("populating 500 markers / the same", few.seconds / bareFew, 2);
    Bench::Explain(
        fmt::format("5,000 in {:.1f} ms over {} frames, bare {:.1f} ms; 500 in {:.2f} ms over {} frames, bare "
                    "{:.2f} ms; a frame of the map without them {:.3f} ms; 5,000 over 500: {:.2f}",
                    many.seconds * 1000, many.frames, bareMany * 1000, few.seconds * 1000, few.frames, bareFew * 1000,
                    many.idleFrame * 1000, many.seconds / few.seconds));
    Bench::Report("longest frame of that / the population's budget", many.longestFrame, 1.5);
}

BENCH(OsmResolution) {
    const ResolvingTimes many = ResolvingSeconds(200'000);
    const ResolvingTimes few = ResolvingSeconds(20'000);
    Bench::Report("resolving 200,000 OSM nodes / a bare hash map's look-ups", many.osm / many.bare, 2);
    Bench::Report("resolving 20,000 OSM nodes / a bare hash map's look-ups", few.osm / few.bare, 2);
    Bench::Explain(fmt::format("200,000 in {:.2f} ms, barely {:.2f} ms; 20,000 in {:.3f} ms, barely {:.3f} ms; "
                               "200,000 over 20,000: {:.2f}",
                               many.osm * 1000, many.bare * 1000, few.osm * 1000, few.bare * 1000, many.osm / few.osm));
}
