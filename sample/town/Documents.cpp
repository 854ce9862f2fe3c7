/*
 * Turns the town's plan into the files of its location screen: OSM-like layers, open-data records,
 * isochrones and shop lists. `WriteDocuments` builds one street graph from the residence and hands
 * it to the builders that need walking routes or reach. Positions stay in the plan's metres while
 * routes are sought, then go through `Bend`, and become degrees only when written. `DataSet`
 * collects the nodes, ways and relations of one layer and numbers them, so elements must be added
 * before others can refer to them.
 */
#include "Documents.h"

#include "StreetGraph.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Town {

using Engine::Json;

namespace {

// Where the residence stands. The corners in location/picture.json follow from this and from kMapSide.
constexpr double kLatitude = 47.25;
constexpr double kLongitude = 2.5;
// Length of one degree along a great circle, about 111,226 m.
constexpr double kMetresPerDegree = 6372800 * std::numbers::pi / 180;

constexpr double kMetresPerMinute = 80;
/// The overlays draw a line through 50 samples, so one of exactly 50 points keeps all its corners.
constexpr size_t kLinePoints = 50;

// Six decimals of a degree are about 11 cm on the ground.
double Rounded(double degrees) {
    return std::round(degrees * 1e6) / 1e6;
}
double Latitude(Point ground) {
    return Rounded(kLatitude + ground.y / kMetresPerDegree);
}
// Meridians draw together away from the equator, hence the cosine: at 47.25 degrees north a degree
// of longitude is only about 75.5 km.
double Longitude(Point ground) {
    return Rounded(kLongitude + ground.x / kMetresPerDegree / std::cos(kLatitude * std::numbers::pi / 180));
}
// The files differ in which coordinate comes first. This order serves walking routes, isochrones
// and food shops; `LonLat` serves open-data records and a destination's `coord`.
Json LatLon(Point ground) {
    return Json::Array{Latitude(ground), Longitude(ground)};
}
Json LonLat(Point ground) {
    return Json::Array{Longitude(ground), Latitude(ground)};
}

Json Positions(const Path& ground, Json (*write)(Point)) {
    Json::Array positions;
    std::ranges::transform(ground, std::back_inserter(positions), write);
    return positions;
}

// Halves the longest segment until there are 50 points, so every corner survives; a longer path
// keeps its points as they are. Needs at least two corners. A straight line of 3000 m ends with 15
// segments of 93.75 m and 34 of 46.875 m.
Path OverlayLine(Path corners) {
    while (corners.size() < kLinePoints) {
        const auto step = [&](size_t end) { return Segment{corners[end - 1], corners[end]}; };
        size_t longest = 1;
        for (size_t end = 2; end < corners.size(); ++end)
            if (step(end).Length() > step(longest).Length())
                longest = end;
        corners.insert(corners.begin() + std::ptrdiff_t(longest), step(longest).At(0.5));
    }
    // Bending comes last, so that the added points follow the bend as well and not just the
    // original corners.
    for (Point& corner : corners)
        corner = Bend(corner);
    return corners;
}

/// One layer's OSM data, with identifiers beyond 32 bits like those of recent elements. As in OSM, no two elements
/// of the town share one, whichever layer they are in: a marker finds its place by it among all the layers.
class DataSet {
public:
    explicit DataSet(std::uint64_t firstId) : mNextId(firstId) {}

    using Tags = std::vector<std::pair<std::string, std::string>>;

    std::string AddNode(Point ground, const Tags& tags = {}) {
        Json& node = Add(mNodes, tags);
        node.Set("lat", Latitude(ground));
        node.Set("lon", Longitude(ground));
        return node["id"].AsText();
    }

    // The route is sought with the plan's own position, while the node is bent here and the route
    // in `OverlayLine`. Bending the position first would ask the graph for a different place.
    std::string AddDestination(const Place& place, const StreetGraph& streets, const Tags& tags) {
        const std::string id = AddNode(Bend(place.position), tags);
        const Path route = OverlayLine(streets.WayTo(place.position));
        // Measured along the bent line, as drawn. The duration below is in seconds: 400 m at 80 m
        // a minute gives 300.
        const double distance = std::round(Length(route));
        // Still the node added above, since nothing else has been added in between.
        mNodes.back().Set("matrixInfo", Json::Object{{"coord", LonLat(route.back())},
                                                     {"distance", distance},
                                                     {"duration", std::round(distance / kMetresPerMinute * 60)},
                                                     {"coordPathArray", Positions(route, LatLon)}});
        return id;
    }

    // Expects points that are already bent. Each point becomes a node, numbered before the way
    // itself.
    std::string AddWay(const Path& ground, const Tags& tags = {}) {
        Json::Array references;
        for (Point point : ground) {
            // A point within 1 cm of the first reuses its reference, so a ring starts and ends on
            // the same node, as a closed way does in OSM.
            const bool closesRing = !references.empty() && glm::distance(point, ground.front()) < 0.01;
            references.push_back(closesRing ? references.front() : Json::Object{{"ref", AddNode(point)}});
        }
        Json& way = Add(mWays, tags);
        way.Set("nd", references);
        return way["id"].AsText();
    }

    void AddRelation(Json::Array members, const Tags& tags) {
        Add(mRelations, tags).Set("members", std::move(members));
    }

    Json Asset() const {
        return Json::Object{{"type", "OsmSO"},
                            {"osm", Json::Object{{"version", "0.6"},
                                                 {"generator", "sample-town"},
                                                 {"nodes", mNodes},
                                                 {"ways", mWays},
                                                 {"relations", mRelations}}}};
    }

private:
    // All three lists draw on one counter, so an id is unique within the layer. The reference
    // points into the list, so callers finish with it before adding to that list again.
    Json& Add(Json::Array& list, const Tags& tags) {
        Json::Array written;
        for (const auto& [key, value] : tags)
            written.emplace_back(Json::Object{{"k", key}, {"v", value}});
        return list.emplace_back(Json::Object{{"id", std::to_string(mNextId++)}, {"tags", written}});
    }

    std::uint64_t mNextId;
    Json::Array mNodes;
    Json::Array mWays;
    Json::Array mRelations;
};

Json Schools(const Plan& plan, const StreetGraph& streets) {
    // Layers start a thousand million ids apart, which keeps their ranges separate.
    DataSet data(11'000'000'001);
    for (const Place& school : plan.schools)
        data.AddDestination(school, streets, {{"name", school.name}, {"amenity", school.kind}});
    return data.Asset();
}

Json Parks(const Plan& plan) {
    DataSet data(12'000'000'001);
    // Closing the outline repeats its first point, which `AddWay` turns into a shared node.
    for (const Park& park : plan.parks)
        data.AddWay(Bend(Closed(park.outline)), {{"name", park.name}, {"leisure", "park"}});
    return data.Asset();
}

Json Transport(const Plan& plan, const StreetGraph& streets) {
    const auto member = [](const char* type, const std::string& id, const char* role) {
        return Json::Object{{"type", type}, {"ref", id}, {"role", role}};
    };
    DataSet data(13'000'000'001);
    for (const Line& tram : plan.trams) {
        // Stops and path are added first, because the relation lists their ids.
        Json::Array members;
        for (const Place& stop : tram.stops)
            members.emplace_back(
                member("node", data.AddDestination(stop, streets, {{"name", stop.name}, {"line", tram.name}}), "stop"));
        members.emplace_back(member("way", data.AddWay(Bend(tram.path)), ""));
        // As in any extract, the line goes on to a way that the data does not hold.
        members.emplace_back(member("way", "42", ""));
        data.AddRelation(members, {{"name", tram.name}, {"route", "tram"}, {"colour", tram.color}});
    }
    return data.Asset();
}

Json FoodShops(const Plan& plan) {
    Json::Array entries;
    // The opposite of the test in `OtherShops`, so each shop lands in exactly one of the two
    // files. Change both together.
    for (const Place& shop : plan.shops)
        if (shop.kind == "market" || shop.kind == "bakery")
            entries.emplace_back(Json::Object{{"title", shop.name}, {"coordGPS", LatLon(Bend(shop.position))}});
    return entries;
}

// Only names are quoted, so they may contain commas but not double quotes; kinds may contain
// neither.
std::string OtherShops(const Plan& plan) {
    std::string text = "name,kind,latitude,longitude\r\n";
    for (const Place& shop : plan.shops)
        if (shop.kind != "market" && shop.kind != "bakery")
            text += fmt::format("\"{}\",{},{},{}\r\n", shop.name, shop.kind, Latitude(Bend(shop.position)),
                                Longitude(Bend(shop.position)));
    return text;
}

Json OpenDataRecord(const std::string& name, const Json& coordinates, const Json::Object& otherPayloads = {}) {
    // The coordinates are stored as JSON text inside a string, not as a nested array.
    Json::Array payloads{Json::Object{{"key", "PathCoords"}, {"value", coordinates.Dump()}}};
    for (const auto& [key, value] : otherPayloads)
        payloads.emplace_back(Json::Object{{"key", key}, {"value", value}});
    return Json::Object{{"name", name}, {"payloads", payloads}};
}

Json CycleRoutes(const Plan& plan) {
    const auto record = [](const char* name, const char* color, const Path& corners) {
        return OpenDataRecord(name, Positions(OverlayLine(corners), LonLat),
                              {{"Color", color}, {"Reseau", "Valmorin à vélo"}});
    };
    const auto through = [&](const Path& stages) {
        Path corners;
        for (size_t i = 1; i < stages.size(); ++i) {
            // Each leg needs a graph of its own, because a graph is built for one starting point.
            // The leg's first and last points are dropped, so the line keeps only the corners
            // between; a leg must have at least two points.
            const Path leg = StreetGraph(plan, stages[i - 1]).WayTo(stages[i]);
            corners.insert(corners.end(), leg.begin() + 1, leg.end() - 1);
        }
        return corners;
    };
    // The river's edge on its northern side, which the first route follows in a straight line.
    const double quay = kRiver.y + kRiver.halfWidth;
    const Json::Array records{
        record("Voie des Berges", "0E9F9A", {{-1500, quay}, {1500, quay}}),
        record("Liaison Sud", "0E9F9A", through({{-1000, -330}, {-420, -560}, {720, -520}, {1050, -700}})),
        record("Liaison des Coteaux", "0E9F9A", through({{-900, 760}, {-300, 800}, {300, 640}, {1000, 720}}))};
    return Json::Object{{"type", "OpenDataSO"}, {"datas", records}};
}

/// The parks with a museum or a pond, as the listed sites of an open-data portal.
Json ListedSites(const Plan& plan) {
    Json::Array records;
    // The area alone decides: more than 25,000 square metres, or 2.5 hectares. The outline gets
    // one more array around it than a cycle route has, as a list with a single ring.
    for (const Park& park : plan.parks)
        if (Area(park.outline) > 25000)
            records.push_back(OpenDataRecord(park.name, Json::Array{Positions(Bend(Closed(park.outline)), LonLat)}));
    return Json::Object{{"type", "OpenDataSO"}, {"datas", records}};
}

/// A template whose overlay holds the rings; the location screen adds the rest of its settings.
Json Isochrones(const StreetGraph& streets) {
    Json::Array rings;
    // Widest first: 1200, 800 and 400 m. If rings are painted in this order, the smaller ones stay
    // visible on top.
    for (const auto& [minutes, color] : {std::pair(15, "#E8793A"), std::pair(10, "#E0B020"), std::pair(5, "#2FA866")}) {
        const int distance = minutes * int(kMetresPerMinute);
        Path ring = Closed(streets.Reach(distance));
        for (Point& point : ring)
            point = Bend(point);
        rings.emplace_back(Json::Object{
            {"time", minutes}, {"distance", distance}, {"color", color}, {"coords", Positions(ring, LatLon)}});
    }
    const Json::Array components{Json::Object{{"type", "UiRect"}, {"anchor", "fill"}},
                                 Json::Object{{"type", "LocalizeIsochrones"}, {"isochrones", rings}}};
    return Json::Object{{"name", "Isochrones"}, {"components", components}};
}

} // namespace

// The graph starts at the residence, so every route and isochrone is measured from there.
void WriteDocuments(const Plan& plan, const std::string& folder) {
    const auto write = [&](const char* name, const Json& document) {
        Engine::Files::Write(Engine::Paths::Join(folder, name), document.Dump());
    };
    const StreetGraph streets(plan, plan.residence);
    write("location/schools.json", Schools(plan, streets));
    write("location/parks.json", Parks(plan));
    write("location/transport.json", Transport(plan, streets));
    write("data/food-shops.json", FoodShops(plan));
    write("location/cycle-routes.json", CycleRoutes(plan));
    write("location/listed-sites.json", ListedSites(plan));
    write("location/isochrones.json", Isochrones(streets));
    Engine::Files::Write(Engine::Paths::Join(folder, "data/other-shops.csv"), OtherShops(plan));
}

} // namespace Town
