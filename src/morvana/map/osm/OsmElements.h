#pragma once

#include "engine/base/Json.h"
#include "morvana/map/geo/Gps.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Morvana {

struct OsmTag {
    std::string key;
    std::string value;

    bool operator==(const OsmTag&) const = default;
};

/// The journey from the project to a place.
struct MatrixInfo {
    /// The place, as (longitude, latitude).
    Engine::Vector2 coord;
    float distance = 0; ///< In metres.
    float duration = 0; ///< In seconds.
    /// The route, as (latitude, longitude).
    std::vector<Engine::Vector2> coordPathArray;
};

/// The least and greatest latitude and longitude among some points.
struct CoordBounds {
    float minLat, maxLat, minLon, maxLon;

    /// Starts the bounds at the point when there are none yet.
    static void Widen(std::optional<CoordBounds>& bounds, GpsCoord point);

    GpsBox Box() const { return {maxLat, minLon, minLat, maxLon}; }
    GpsCoord Center() const { return {(minLat + maxLat) / 2, (minLon + maxLon) / 2}; }
};

/// What the nodes, ways and relations of OpenStreetMap share: an identifier and tags.
struct OsmResponseObject {
    std::uint64_t id = 0;
    std::vector<OsmTag> tags;

    virtual ~OsmResponseObject() = default;

    int TagCount() const { return int(tags.size()); }
    /// The first tag with that key.
    const OsmTag* GetTag(std::string_view key) const;
    /// Empty without such a tag.
    std::string GetTagValue(std::string_view key) const;
    bool HasTag(std::string_view key) const { return GetTag(key) != nullptr; }
    /// Replaces the value of the first tag with that key, or adds the tag.
    void SetTag(const std::string& key, const std::string& value);

    virtual Engine::Json GetJson() const;
    /// Appends to the element's lists. Throws `JsonError` for an identifier that is missing or not a number.
    virtual void SetJson(const Engine::Json& json);
};

template <class Element>
using OsmList = std::vector<std::shared_ptr<Element>>;

/// The place of the first of each identifier in a list of them.
///
/// Extracts hold hundreds of thousands of nodes, so that what costs is memory that is not in the cache. The services
/// list elements by identifier, and a way's nodes mostly have neighbouring ones, handed out together: such a list is
/// searched from the last place found, in a compact array of identifiers, which touches a few neighbouring bytes for
/// each look-up. Any other list goes into a flat table probed in place, where runs of 16 neighbouring identifiers keep
/// neighbouring slots.
class OsmIdIndex {
public:
    explicit OsmIdIndex(std::vector<std::uint64_t> ids);

    /// The first place of `id`, if it is listed. Not to be shared between threads: it remembers where it last looked.
    std::optional<std::size_t> Find(std::uint64_t id) const;

private:
    static constexpr int kRunBits = 4;
    static constexpr std::size_t kRunLength = std::size_t(1) << kRunBits;

    struct Slot {
        std::uint64_t id = 0;
        /// One more than the place in the list; 0 for an empty slot.
        std::size_t place = 0;
    };

    std::optional<std::size_t> FindInOrder(std::uint64_t id) const;
    /// The slot that holds the identifier, or the empty one where it would go.
    std::size_t Probe(std::uint64_t id) const;

    std::vector<std::uint64_t> mIds;
    bool mIsInOrder = true;
    /// Where the search in order starts: just after the last place found.
    mutable std::size_t mCursor = 0;
    std::vector<Slot> mSlots;
    std::size_t mMask = 0;
    /// 64 less the number of bits of a slot's place.
    int mShift = 0;
};

/// The first element of each identifier, in a list that must outlive it.
template <class Element>
class OsmIndex {
public:
    explicit OsmIndex(const OsmList<Element>& elements) : mElements(elements), mPlaces(IdsOf(elements)) {}

    /// Null for an identifier that no element has.
    const std::shared_ptr<Element>* Find(std::uint64_t id) const {
        const std::optional<std::size_t> place = mPlaces.Find(id);
        return place ? &mElements[*place] : nullptr;
    }

private:
    static std::vector<std::uint64_t> IdsOf(const OsmList<Element>& elements) {
        constexpr std::size_t kReadAhead = 8;
        std::vector<std::uint64_t> ids(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // The elements lie wherever they were allocated; reading ahead lets their loads overlap.
            if (i + kReadAhead < elements.size())
                __builtin_prefetch(elements[i + kReadAhead].get());
            ids[i] = elements[i]->id;
        }
        return ids;
    }

    const OsmList<Element>& mElements;
    OsmIdIndex mPlaces;
};

/// A point.
struct OsmNode : OsmResponseObject {
    float latitude = 0;
    float longitude = 0;
    /// Not part of the JSON form.
    std::optional<MatrixInfo> matrixInfo;

    GpsCoord Coord() const { return {latitude, longitude}; }
    bool MatrixIsValid() const { return matrixInfo.has_value(); }
    bool HasRoute() const { return matrixInfo && !matrixInfo->coordPathArray.empty(); }

    Engine::Json GetJson() const override;
    void SetJson(const Engine::Json& json) override;
};

/// A node that belongs to no data set, and so has the identifier 0.
std::shared_ptr<OsmNode> CreateNode(float latitude, float longitude, std::vector<OsmTag> tags = {});

struct OsmNodeRef {
    std::uint64_t refId = 0;
};

/// A line through nodes, or an area when it ends where it starts.
struct OsmWay : OsmResponseObject {
    std::vector<OsmNodeRef> refIds;
    OsmList<OsmNode> nodes;

    /// A way without tags through (latitude, longitude) points.
    static std::shared_ptr<OsmWay> Through(const std::vector<Engine::Vector2>& coords);

    /// Finds the nodes that the way refers to, unless that was done since it was read. Unknown ones are left out.
    void InitNodesRef(const OsmIndex<OsmNode>& nodeList);
    bool HasNode(const OsmNode& node) const;
    bool IsLooping() const { return !refIds.empty() && refIds.front().refId == refIds.back().refId; }

    /// The nodes, as (latitude, longitude).
    std::vector<Engine::Vector2> Coords() const;
    // A way without nodes has no bounds.
    std::optional<CoordBounds> GetCoordBounds() const;
    std::optional<GpsBox> GetBox() const;
    std::optional<GpsCoord> GetCoordBoundsCenter() const;
    /// The nodes as fractions of the bounds: (latitude, longitude), or the reverse with `invertXY`.
    std::vector<Engine::Vector2> GetNormalisedPointList(bool invertXY) const;

    Engine::Json GetJson() const override;
    void SetJson(const Engine::Json& json) override;

private:
    bool mIsResolved = false;
};

enum class OsmMemberType { node, way, relation };

struct OsmMember {
    OsmMemberType memberType = OsmMemberType::node;
    std::uint64_t refId = 0;
    std::string role;
    std::shared_ptr<OsmResponseObject> refObj;

    /// Empty unless the member is of that type and was resolved.
    std::shared_ptr<OsmNode> AsNode() const;
    std::shared_ptr<OsmWay> AsWay() const;
};

/// A group of elements, such as the tracks and stops of a tram line.
struct OsmRelation : OsmResponseObject {
    std::vector<OsmMember> members;

    /// Every member that is not a node is looked up among the ways.
    void InitRef(const OsmIndex<OsmNode>& nodeList, const OsmIndex<OsmWay>& wayList);

    /// Around the nodes and the centres of the ways; nothing when no member has a position.
    std::optional<CoordBounds> GetCoordBounds() const;
    std::optional<GpsCoord> GetCoordBoundsCenter() const;

    Engine::Json GetJson() const override;
    void SetJson(const Engine::Json& json) override;
};

} // namespace Morvana
