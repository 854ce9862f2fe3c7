#pragma once

#include "engine/reflect/Reader.h"
#include "morvana/map/osm/OsmElements.h"

namespace Morvana {

/// A set of OpenStreetMap data, prepared beforehand for one layer of a map.
class Osm {
public:
    /// Whether resolving takes the untagged nodes and ways, which only give shape to others, off the lists.
    enum class Untagged { Drop, Keep };

    std::string version;
    std::string generator;
    std::string note;
    OsmList<OsmNode> nodes;
    OsmList<OsmWay> ways;
    OsmList<OsmRelation> relations;

    explicit Osm(Untagged untagged = Untagged::Drop) : mUntagged(untagged) {}

    int ElementCount() const { return int(nodes.size() + ways.size() + relations.size()); }
    /// The first node with that identifier.
    std::shared_ptr<OsmNode> FindNode(std::uint64_t id) const;
    void Clear();

    /// Lets the ways find their nodes and the relations their members. Doing it again changes nothing.
    void InitRefs();

    /// Holds the elements that resolving dropped too.
    Engine::Json GetJson() const;
    /// Throws `JsonError` at the first bad identifier, and keeps the elements that came before it; and, changing
    /// nothing, for a document that does not have the form of a data set.
    void SetJson(const Engine::Json& json);
    /// Throws `JsonError` unless the document is an object with a list of "nodes", "ways" or "relations", none of them
    /// anything but a list. Other OSM texts, such as an Overpass reply, would read as a data set without elements.
    static void CheckForm(const Engine::Json& json);

    /// The form of scenes and assets: the JSON form, with each node's travel record as "matrixInfo".
    Engine::Json GetStoredJson() const;
    void SetStoredJson(const Engine::Json& json);

    // As a setting. Bad data is logged and costs only the rest of this data set, not the scene that uses it.
    void ReadFrom(const Engine::Json& json, Engine::Reader& reader);
    Engine::Json WriteTo(Engine::Writer&) const { return GetStoredJson(); }
    void CopyFrom(const Osm& other, const Engine::Relinker&) { SetStoredJson(other.GetStoredJson()); }

private:
    Engine::Json ToJson(Engine::Json (*writeNode)(const OsmNode&)) const;

    Untagged mUntagged;
    OsmList<OsmNode> mDroppedNodes;
    OsmList<OsmWay> mDroppedWays;
};

} // namespace Morvana
