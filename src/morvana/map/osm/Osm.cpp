/*
 * Holds a set of OSM elements between its JSON form and the map. Reading checks the form, empties
 * the set and fills the lists; resolving is a separate step that links ways to nodes and relations
 * to members, and callers that need the links must ask for it after reading. Resolving can also
 * move untagged nodes and ways to side lists, where lookups and counts do not see them, though
 * writing still includes them. The plain and the stored JSON form share one writer and differ only
 * in the nodes' travel records.
 */
#include "morvana/map/osm/Osm.h"

#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "morvana/map/internal/documents/GeoJson.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;

namespace {

/// The start of a value's text, to say what was found.
std::string Excerpt(const Json& value) {
    constexpr std::size_t kLength = 60;
    std::string text = value.Dump();
    return text.size() > kLength ? text.substr(0, kLength) + "..." : text;
}

template <class Element>
void MoveUntagged(OsmList<Element>& from, OsmList<Element>& to) {
    const auto isUntagged = [](const auto& element) { return element->tags.empty(); };
    // The copy has to come before the erase, which takes the references out of the first list.
    // Both lists keep their order.
    std::ranges::copy_if(from, std::back_inserter(to), isUntagged);
    std::erase_if(from, isUntagged);
}

template <class Element>
void Read(const Json& list, OsmList<Element>& elements) {
    for (const Json& json : list.Items()) {
        auto element = std::make_shared<Element>();
        // An identifier that cannot be read throws here, before the element is appended, so no
        // half-read element gets into the list.
        element->SetJson(json);
        elements.push_back(std::move(element));
    }
}

template <class Element, class Writer>
Json Write(const OsmList<Element>& listed, const OsmList<Element>& dropped, Writer write) {
    Json::Array items;
    // Dropped elements come after the listed ones, so a set that is read, resolved and written may
    // change its order.
    for (const auto* list : {&listed, &dropped})
        for (const auto& element : *list)
            items.push_back(std::invoke(write, *element));
    return items;
}

Json WriteTravel(const MatrixInfo& travel) {
    Json::Array path;
    for (Vector2 point : travel.coordPathArray)
        path.push_back(GeoJson::WritePair(point));
    return Json::Object{{"coord", GeoJson::WritePair(travel.coord)},
                        {"distance", travel.distance},
                        {"duration", travel.duration},
                        {"coordPathArray", std::move(path)}};
}

MatrixInfo ReadTravel(const Json& json) {
    MatrixInfo travel{GeoJson::ReadPair(json["coord"]), json["distance"].AsFloat(), json["duration"].AsFloat()};
    for (const Json& point : json["coordPathArray"].Items())
        travel.coordPathArray.push_back(GeoJson::ReadPair(point));
    return travel;
}

} // namespace

std::shared_ptr<OsmNode> Osm::FindNode(std::uint64_t id) const {
    const auto node = std::ranges::find(nodes, id, &OsmNode::id);
    return node == nodes.end() ? nullptr : *node;
}

void Osm::Clear() {
    nodes.clear();
    ways.clear();
    relations.clear();
    mDroppedNodes.clear();
    mDroppedWays.clear();
}

void Osm::InitRefs() {
    // A set of nodes alone has nothing to link and is spared the building of the indexes.
    if (!ways.empty() || !relations.empty()) {
        const OsmIndex<OsmNode> nodeIndex(nodes);
        const OsmIndex<OsmWay> wayIndex(ways);
        // On a second call dropped nodes are missing from the index. That does no harm: a resolved
        // way returns at once, and a relation's member that is not found keeps the object it has.
        for (const auto& way : ways)
            way->InitNodesRef(nodeIndex);
        for (const auto& relation : relations)
            relation->InitRef(nodeIndex, wayIndex);
    }
    // Dropping must follow the linking, as the indexes are built from the lists and would miss
    // what has been moved. Relations stay listed even without tags.
    if (mUntagged == Untagged::Drop) {
        MoveUntagged(nodes, mDroppedNodes);
        MoveUntagged(ways, mDroppedWays);
    }
}

Json Osm::ToJson(Json (*writeNode)(const OsmNode&)) const {
    Json json = Json::Object{{"version", version}, {"generator", generator}, {"note", note}};
    json.Set("nodes", Write(nodes, mDroppedNodes, writeNode));
    json.Set("ways", Write(ways, mDroppedWays, &OsmWay::GetJson));
    json.Set("relations", Write(relations, {}, &OsmRelation::GetJson));
    return json;
}

Json Osm::GetJson() const {
    return ToJson([](const OsmNode& node) { return node.GetJson(); });
}

void Osm::CheckForm(const Json& json) {
    constexpr const char* kLists[] = {"nodes", "ways", "relations"};
    if (!json.IsObject())
        throw JsonError(
            fmt::format("OSM data must be an object with \"nodes\", \"ways\" or \"relations\", not {}", Excerpt(json)));
    // Tested before the lists, so that an Overpass reply gets the message that names the
    // conversion and not the general one below.
    if (json.Has("elements"))
        throw JsonError("OSM data: this is an Overpass reply, whose \"elements\" a map does not read: convert it "
                        "with `morvana-tool overpass`");
    // One list is enough, but each one that is present is checked, even after a good one.
    bool hasList = false;
    for (const char* list : kLists)
        if (const Json* items = json.Find(list)) {
            if (!items->IsArray())
                throw JsonError(fmt::format("OSM data: \"{}\" must be a list, not {}", list, Excerpt(*items)));
            hasList = true;
        }
    if (!hasList) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : json.Members())
            keys.push_back(fmt::format("\"{}\"", key));
        throw JsonError(
            fmt::format("OSM data: there is no list of \"nodes\", \"ways\" or \"relations\" here, {}",
                        keys.empty() ? std::string("nor anything else") : "only " + Text::Join(keys, ", ")));
    }
}

void Osm::SetJson(const Json& json) {
    // Has to come before Clear: only this order leaves the old set untouched when the form is
    // wrong.
    CheckForm(json);
    Clear();
    version = json["version"].AsText();
    generator = json["generator"].AsText();
    note = json["note"].AsText();
    Read(json["nodes"], nodes);
    Read(json["ways"], ways);
    Read(json["relations"], relations);
}

Json Osm::GetStoredJson() const {
    return ToJson([](const OsmNode& node) {
        Json json = node.GetJson();
        if (node.matrixInfo)
            json.Set("matrixInfo", WriteTravel(*node.matrixInfo));
        return json;
    });
}

void Osm::ReadFrom(const Json& json, Reader& reader) {
    if (!json.IsObject())
        return reader.FailExpecting("a set of OSM data", json);
    try {
        SetStoredJson(json);
    } catch (const JsonError& error) {
        Log::Error("{}{}", reader.Where(), error.what());
    }
}

void Osm::SetStoredJson(const Json& json) {
    // Travel records are attached only after the whole set is read, so an error in any list also
    // leaves the nodes before it without theirs.
    SetJson(json);
    const Json& stored = json["nodes"];
    // Nodes and their JSON are paired by position, which holds because nothing has been dropped
    // since SetJson filled the list. Resolving in between could shift the places and give nodes
    // the travel of others.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (const Json& travel = stored[i]["matrixInfo"]; travel.IsObject())
            nodes[i]->matrixInfo = ReadTravel(travel);
}

} // namespace Morvana
