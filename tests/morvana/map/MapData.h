/*
 * Builds OSM documents as JSON and turns them into resolved data, so tests can state nodes, ways
 * and relations in a line each. The element builders share one base for id and tags, Document
 * gathers their results, and Resolved loads them. References are not checked here, which lets
 * tests name elements that do not exist.
 */
#pragma once

#include "morvana/map/osm/Osm.h"

#include <fmt/format.h>

/// Short ways to write OSM data in tests.
namespace Morvana::MapData {

// The base goes through the response class, so ids and tags are spelled the way that class writes
// them.
inline Engine::Json Element(std::uint64_t id, const std::vector<OsmTag>& tags) {
    OsmResponseObject element;
    element.id = id;
    element.tags = tags;
    return element.GetJson();
}

inline Engine::Json Node(std::uint64_t id, float latitude, float longitude, const std::vector<OsmTag>& tags = {}) {
    Engine::Json node = Element(id, tags);
    node.Set("lat", latitude);
    node.Set("lon", longitude);
    return node;
}

inline Engine::Json Way(std::uint64_t id, const std::vector<int>& nodes, const std::vector<OsmTag>& tags = {}) {
    Engine::Json way = Element(id, tags);
    // The list is filled through the reference returned by Set, so it must already be part of the
    // way.
    Engine::Json& references = way.Set("nd", Engine::Json::Array());
    for (int node : nodes)
        references.Append(Engine::Json::Object{{"ref", node}});
    return way;
}

// The strings are not owned; literals outlive the member.
struct Member {
    const char* type;
    int ref;
    const char* role = "";
};

inline Engine::Json Relation(std::uint64_t id, const std::vector<Member>& members,
                             const std::vector<OsmTag>& tags = {}) {
    Engine::Json relation = Element(id, tags);
    Engine::Json& list = relation.Set("members", Engine::Json::Array());
    for (const Member& member : members)
        list.Append(Engine::Json::Object{{"type", member.type}, {"ref", member.ref}, {"role", member.role}});
    return relation;
}

using Elements = std::initializer_list<Engine::Json>;

inline Engine::Json Document(Elements nodes, Elements ways = {}, Elements relations = {}) {
    using Array = Engine::Json::Array;
    return Engine::Json::Object{{"nodes", Array(nodes)}, {"ways", Array(ways)}, {"relations", Array(relations)}};
}

// The data must be stored before the references can be resolved, so the order of the two calls
// matters.
inline Osm Resolved(const Engine::Json& document, Osm::Untagged untagged = Osm::Untagged::Keep) {
    Osm osm(untagged);
    osm.SetStoredJson(document);
    osm.InitRefs();
    return osm;
}

inline std::vector<OsmTag> Named(std::string name) {
    return {{"name", std::move(name)}};
}

} // namespace Morvana::MapData
