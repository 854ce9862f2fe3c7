/*
 * Gives nodes, ways and relations their JSON form and links them by identifier. Ways and relations
 * are read with bare identifiers, which are later looked up in an index over the nodes or ways;
 * the objects found are shared, not copied. The index searches a sorted list in place, starting
 * from a cursor that moves with each hit, and puts any other list into a hash table. Bounds and
 * centres come from the linked objects, so a way or relation fresh from JSON has none until it is
 * linked.
 */
#include "morvana/map/osm/OsmElements.h"

#include "engine/base/Log.h"
#include "engine/base/text/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Morvana {

using namespace Engine;

namespace {

// The order must match the values of OsmMemberType, as a word's place here is cast to that type on
// reading and back on writing.
constexpr std::array<std::string_view, 3> kMemberTypes{"node", "way", "relation"};

std::uint64_t ReadIdentifier(const Json& json, std::string_view key) {
    const std::string text = Text::Trim(json[key].AsText());
    std::uint64_t identifier = 0;
    // The number must fill the whole trimmed text: "12a", "-1", an empty text and a number beyond
    // 64 bits are all refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), identifier);
    if (error != std::errc() || end != text.data() + text.size())
        throw JsonError(fmt::format("OSM data: \"{}\" must be an unsigned 64-bit number, not \"{}\"", key, text));
    return identifier;
}

std::optional<GpsCoord> CenterOf(const std::optional<CoordBounds>& bounds) {
    return bounds ? std::optional(bounds->Center()) : std::nullopt;
}

} // namespace

// The first point becomes a box without extent. With latitude 1 and longitude 7 first, then 2 and
// 5, the box spans latitudes 1 to 2 and longitudes 5 to 7.
void CoordBounds::Widen(std::optional<CoordBounds>& bounds, GpsCoord point) {
    const CoordBounds old =
        bounds.value_or(CoordBounds{point.latitude, point.latitude, point.longitude, point.longitude});
    bounds = {std::min(old.minLat, point.latitude), std::max(old.maxLat, point.latitude),
              std::min(old.minLon, point.longitude), std::max(old.maxLon, point.longitude)};
}

// The pointer leads into the tags, and a SetTag that appends may invalidate it.
const OsmTag* OsmResponseObject::GetTag(std::string_view key) const {
    const auto tag = std::ranges::find(tags, key, &OsmTag::key);
    return tag == tags.end() ? nullptr : &*tag;
}

std::string OsmResponseObject::GetTagValue(std::string_view key) const {
    const OsmTag* tag = GetTag(key);
    return tag ? tag->value : "";
}

void OsmResponseObject::SetTag(const std::string& key, const std::string& value) {
    if (const auto tag = std::ranges::find(tags, key, &OsmTag::key); tag != tags.end())
        tag->value = value;
    else
        tags.push_back({key, value});
}

Json OsmResponseObject::GetJson() const {
    Json::Array list;
    // The identifier below is written as text, because many JSON readers hold numbers as doubles,
    // which are exact only up to 2^53.
    for (const OsmTag& tag : tags)
        list.emplace_back(Json::Object{{"k", tag.key}, {"v", tag.value}});
    return Json::Object{{"id", std::to_string(id)}, {"tags", std::move(list)}};
}

void OsmResponseObject::SetJson(const Json& json) {
    id = ReadIdentifier(json, "id");
    // Tags are added to those already there, so an element should be new when it is read, as it is
    // when Osm reads its lists.
    for (const Json& tag : json["tags"].Items())
        tags.push_back({tag["k"].AsText(), tag["v"].AsText()});
}

Json OsmNode::GetJson() const {
    Json json = OsmResponseObject::GetJson();
    json.Set("lat", Culture::Invariant().Format(latitude, "R"));
    json.Set("lon", Culture::Invariant().Format(longitude, "R"));
    return json;
}

void OsmNode::SetJson(const Json& json) {
    OsmResponseObject::SetJson(json);
    latitude = json["lat"].AsFloat();
    longitude = json["lon"].AsFloat();
}

std::shared_ptr<OsmNode> CreateNode(float latitude, float longitude, std::vector<OsmTag> tags) {
    auto node = std::make_shared<OsmNode>();
    node->latitude = latitude;
    node->longitude = longitude;
    node->tags = std::move(tags);
    return node;
}

// Keeps the identifiers in the order of the list they came from, since Find answers with a place
// in that list. Sorted ones, repeated or not, need no table.
OsmIdIndex::OsmIdIndex(std::vector<std::uint64_t> ids) : mIds(std::move(ids)) {
    mIsInOrder = std::ranges::is_sorted(mIds);
    if (mIsInOrder)
        return;
    // At least two runs, so that the shift in `Probe` stays below 64.
    std::size_t capacity = 2 * kRunLength;
    // Each doubling takes one off mShift, so that Probe uses one more top bit and its run numbers
    // just cover the table: one bit for two runs, two bits for four. Having at least twice as many
    // slots as identifiers leaves empty ones, without which Probe would never end for an unknown
    // identifier.
    for (mShift = 64 - kRunBits - 1; capacity < mIds.size() * 2; --mShift)
        capacity *= 2;
    mSlots.resize(capacity);
    mMask = capacity - 1;
    // The place is stored plus one, so that zero can mark an empty slot and 0 remains a valid
    // identifier. A repeated identifier finds its slot taken, so the first place wins, as it does
    // in the sorted search.
    for (std::size_t i = 0; i < mIds.size(); ++i)
        if (Slot& slot = mSlots[Probe(mIds[i])]; slot.place == 0)
            slot = {mIds[i], i + 1};
    mIds = {};
}

std::optional<std::size_t> OsmIdIndex::Find(std::uint64_t id) const {
    if (mIsInOrder)
        return FindInOrder(id);
    const Slot& slot = mSlots[Probe(id)];
    return slot.place != 0 ? std::optional(slot.place - 1) : std::nullopt;
}

std::optional<std::size_t> OsmIdIndex::FindInOrder(std::uint64_t id) const {
    // Galloping from the cursor, towards the identifier, brackets it in steps that double; a binary search ends.
    const std::size_t count = mIds.size();
    std::size_t low = 0;
    std::size_t high = count;
    // The cursor is one past the last hit. A lookup moves it although the method is const, so one
    // index must not be searched from several threads at once.
    const std::size_t from = std::min(mCursor, count);
    // Everything before low is smaller than the identifier. With 10, 20 and so on to 80 and the
    // cursor at 0, a search for 60 moves low to 1, 2 and 4, stops at the 80, and leaves places 4
    // to 7 to the binary search, which finds 5.
    if (from < count && mIds[from] < id) {
        std::size_t step = 1;
        low = from + 1;
        while (low + step <= count && mIds[low + step - 1] < id) {
            low += step;
            step *= 2;
        }
        high = std::min(low + step, count);
    } else if (from > 0 && mIds[from - 1] >= id) {
        // Going back, high stays on an identifier that is not smaller than the one sought, so the
        // binary search may rightly end on high itself.
        std::size_t step = 1;
        high = from - 1;
        while (high >= step && mIds[high - step] >= id) {
            high -= step;
            step *= 2;
        }
        low = high >= step ? high - step : 0;
    } else {
        // The cursor already stands at the only possible place, as when a list's identifiers are
        // looked up in their own order. The empty range makes the binary search return it at once.
        low = from;
        high = from;
    }
    const auto first = std::lower_bound(mIds.begin() + std::ptrdiff_t(low), mIds.begin() + std::ptrdiff_t(high), id);
    const std::size_t place = std::size_t(first - mIds.begin());
    if (place == count || mIds[place] != id)
        return std::nullopt;
    // Only a hit moves the cursor; after a miss the next search starts from the old place.
    mCursor = place + 1;
    return place;
}

std::size_t OsmIdIndex::Probe(std::uint64_t id) const {
    // The run by Fibonacci hashing (the top bits of the product, which all bits of the run's number stir), then the
    // place in the run.
    const auto run = std::size_t(((id >> kRunBits) * 0x9E3779B97F4A7C15ULL) >> (mShift + kRunBits));
    std::size_t at = (run << kRunBits) | std::size_t(id & (kRunLength - 1));
    // Stops at the identifier's own slot or at the first empty one, which serves both for filling
    // the table and for searching it. Wrapping round with the mask needs a capacity that is a
    // power of two.
    while (mSlots[at].place != 0 && mSlots[at].id != id)
        at = (at + 1) & mMask;
    return at;
}

// Takes x as the latitude and y as the longitude. The new nodes are not entered in refIds, so
// HasNode does not find them and GetJson writes no references for them.
std::shared_ptr<OsmWay> OsmWay::Through(const std::vector<Vector2>& coords) {
    auto way = std::make_shared<OsmWay>();
    for (Vector2 coord : coords)
        way->nodes.push_back(CreateNode(coord.x, coord.y));
    return way;
}

void OsmWay::InitNodesRef(const OsmIndex<OsmNode>& nodeList) {
    // A second run would append the same nodes again. The mark is set even if some references are
    // not found, and SetJson takes it back.
    if (std::exchange(mIsResolved, true))
        return;
    // Sharing a node writes to its count, with an instruction that waits for that memory: asking for all of the way's
    // nodes first lets their loads overlap.
    thread_local std::vector<const std::shared_ptr<OsmNode>*> found;
    // The buffer is kept between calls to save allocations, so it still holds the pointers of the
    // last way.
    found.clear();
    // References that are not in the index are left out, so a place in nodes need not match the
    // same place in refIds.
    for (OsmNodeRef reference : refIds)
        if (const auto* node = nodeList.Find(reference.refId)) {
            // Aims at the memory just before the node, where the count is expected when object and
            // count share one block. A prefetch is only a hint, so another layout would cost speed
            // and not correctness.
            __builtin_prefetch(static_cast<const char*>(static_cast<const void*>(node->get())) - 8, 1);
            found.push_back(node);
        }
    nodes.reserve(nodes.size() + found.size());
    for (const auto* node : found)
        nodes.push_back(*node);
}

bool OsmWay::HasNode(const OsmNode& node) const {
    return std::ranges::find(refIds, node.id, &OsmNodeRef::refId) != refIds.end();
}

std::vector<Vector2> OsmWay::Coords() const {
    std::vector<Vector2> coords;
    for (const auto& node : nodes)
        coords.push_back(node->Coord());
    return coords;
}

std::optional<CoordBounds> OsmWay::GetCoordBounds() const {
    Log::Info("[GetCoordBounds] nodes count {}", nodes.size());
    std::optional<CoordBounds> bounds;
    for (const auto& node : nodes)
        CoordBounds::Widen(bounds, node->Coord());
    return bounds;
}

std::optional<GpsBox> OsmWay::GetBox() const {
    const auto bounds = GetCoordBounds();
    return bounds ? std::optional(bounds->Box()) : std::nullopt;
}

std::optional<GpsCoord> OsmWay::GetCoordBoundsCenter() const {
    return CenterOf(GetCoordBounds());
}

std::vector<Vector2> OsmWay::GetNormalisedPointList(bool invertXY) const {
    // There are bounds whenever there is a node, so the loop can use them unchecked. With
    // latitudes from 10 to 20, a node at 15 gets 0.5 for north.
    const auto bounds = GetCoordBounds();
    std::vector<Vector2> points;
    for (const auto& node : nodes) {
        const float north = InverseLerp(bounds->minLat, bounds->maxLat, node->latitude);
        const float east = InverseLerp(bounds->minLon, bounds->maxLon, node->longitude);
        points.push_back(invertXY ? Vector2(east, north) : Vector2(north, east));
    }
    return points;
}

Json OsmWay::GetJson() const {
    Json json = OsmResponseObject::GetJson();
    Json& list = json.Set("nd", Json::Array());
    for (OsmNodeRef reference : refIds)
        list.Append(Json::Object{{"ref", std::to_string(reference.refId)}});
    return json;
}

void OsmWay::SetJson(const Json& json) {
    OsmResponseObject::SetJson(json);
    for (const Json& reference : json["nd"].Items())
        refIds.push_back({ReadIdentifier(reference, "ref")});
    // The old links do not fit the new references; clearing them and the mark lets InitNodesRef
    // run again.
    nodes.clear();
    mIsResolved = false;
}

std::shared_ptr<OsmNode> OsmMember::AsNode() const {
    // Gives null for a member of another type and also for one that has not been resolved.
    return memberType == OsmMemberType::node ? std::dynamic_pointer_cast<OsmNode>(refObj) : nullptr;
}

std::shared_ptr<OsmWay> OsmMember::AsWay() const {
    return memberType == OsmMemberType::way ? std::dynamic_pointer_cast<OsmWay>(refObj) : nullptr;
}

void OsmRelation::InitRef(const OsmIndex<OsmNode>& nodeList, const OsmIndex<OsmWay>& wayList) {
    const auto resolve = [](OsmMember& member, const auto& index) {
        if (const auto* found = index.Find(member.refId))
            member.refObj = *found;
    };
    for (OsmMember& member : members) {
        if (member.memberType == OsmMemberType::node)
            resolve(member, nodeList);
        else
            resolve(member, wayList);
    }
}

std::optional<CoordBounds> OsmRelation::GetCoordBounds() const {
    std::optional<CoordBounds> bounds;
    for (const OsmMember& member : members) {
        // A member of type relation counts only when it comes first.
        const auto way = bounds ? member.AsWay() : std::dynamic_pointer_cast<OsmWay>(member.refObj);
        // A way counts with the centre of its bounds, not with its full extent: two ways centred
        // at latitudes 1 and 3 give 1 to 3, however far they reach.
        if (const auto node = member.AsNode())
            CoordBounds::Widen(bounds, node->Coord());
        else if (const auto centre = way ? way->GetCoordBoundsCenter() : std::nullopt)
            CoordBounds::Widen(bounds, *centre);
    }
    return bounds;
}

std::optional<GpsCoord> OsmRelation::GetCoordBoundsCenter() const {
    return CenterOf(GetCoordBounds());
}

Json OsmRelation::GetJson() const {
    Json json = OsmResponseObject::GetJson();
    Json& list = json.Set("members", Json::Array());
    for (const OsmMember& member : members)
        list.Append(Json::Object{{"type", kMemberTypes[size_t(member.memberType)]},
                                 {"ref", std::to_string(member.refId)},
                                 {"role", member.role}});
    return json;
}

void OsmRelation::SetJson(const Json& json) {
    OsmResponseObject::SetJson(json);
    for (const Json& entry : json["members"].Items()) {
        // An unknown word is taken as a node, and is then written back as "node". For "way" the
        // place is 1, which becomes the type's value.
        const auto word = std::ranges::find(kMemberTypes, entry["type"].AsText());
        const auto type = word == kMemberTypes.end() ? OsmMemberType::node : OsmMemberType(word - kMemberTypes.begin());
        members.push_back({type, ReadIdentifier(entry, "ref"), entry["role"].AsText()});
    }
}

} // namespace Morvana
