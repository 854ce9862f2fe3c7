/*
 * Turns finished geometry into lightmaps. Patches are gathered from the nodes and added to an
 * atlas in batches, each with a resolution and a list of patches that may block its view. After
 * Bake, a function computes a colour for each texel from its position, normal and openness. Day
 * and night are painted from the same baked atlas, so both images fit the same layout. The patch
 * lists hold pointers into the model, which has to stay unchanged until painting is done.
 */
#include "Lighting.h"

#include "Building.h"
#include "kit/LightmapAtlas.h"
#include "kit/Sculptor.h"

#include <algorithm>
#include <future>

using namespace Engine;

namespace Sample {
namespace {

using Patches = LightmapAtlas::Patches;

constexpr Rgb kSkyLight{0.48f, 0.55f, 0.68f};
constexpr Rgb kGroundLight{0.68f, 0.64f, 0.58f};
constexpr Rgb kRoomLight{0.8f, 0.77f, 0.73f};
constexpr Rgb kNightSky{0.06f, 0.085f, 0.17f};
constexpr Rgb kLampLight{1, 0.7f, 0.4f};

/// Marks the nodes as lightmapped, and lists their patches.
Patches Enrol(Node& root) {
    Patches patches;
    for (Node* node : root.Subtree()) {
        // Also clears the flag on nodes without patches.
        node->lightmapped = !node->patches.empty();
        for (Patch& patch : node->patches)
            patches.push_back(&patch);
    }
    return patches;
}

void Append(Patches& patches, const Patches& more) {
    patches.insert(patches.end(), more.begin(), more.end());
}

/// Removes the patches that pass a test from a list, and gives them.
Patches Take(Patches& patches, const std::function<bool(const Patch&)>& test) {
    // Patches that fail the test move to the front and stay in the list; the tail is handed out.
    // Both parts keep their order.
    const auto tail = std::ranges::stable_partition(patches, [&](const Patch* patch) { return !test(*patch); });
    Patches taken(tail.begin(), tail.end());
    patches.erase(tail.begin(), tail.end());
    return taken;
}

std::function<bool(const Patch&)> LiesIn(const Area& area) {
    // The bounds are copied into the function, which may outlive the area. A patch has to lie
    // inside with all its vertices, give or take half a metre, so a long one that crosses the edge
    // is left for a later batch.
    return [bounds = area.Grown(0.5f)](const Patch& patch) {
        return std::ranges::all_of(patch.vertices,
                                   [&](const Vertex& vertex) { return bounds.Contains(vertex.position); });
    };
}

/// Where in the building a point lies; the room is missing outdoors.
struct Place {
    // Missing too when there are no storeys at all, as for the pavilion. A room is never set
    // without its storey.
    const Storey* storey = nullptr;
    const Room* room = nullptr;
};

Place Locate(std::span<const Storey> storeys, Vector3 point) {
    if (storeys.empty())
        return {};
    // The 0.2 m lets a point just under a floor count to the storey above: with storeys 3 m high,
    // y = 2.9 gives level 1. Indexing relies on one storey for each level, in order from the
    // basement to the roof.
    const int level = Clamp(FloorToInt((point.y + 0.2f) / kStoreyHeight), kBasement, kRoof);
    const Storey& storey = storeys[level - kBasement];
    const auto room = std::ranges::find_if(storey.rooms, [&](const Room& each) { return each.area.Contains(point); });
    return {&storey, room != storey.rooms.end() ? &*room : nullptr};
}

Place Locate(std::span<const Storey> storeys, const Patch& patch) {
    const Vertex middle = patch.Between(0.5f, 0.5f);
    // Moves 2 cm off the surface, so that a patch on the border between two rooms belongs to the
    // one it faces.
    return Locate(storeys, middle.position + middle.normal * 0.02f);
}

/// Rooms are measured as if they had no ceiling, which suits the view from above and shades what stands on the floor.
/// The dimness where walls meet each other and the ceiling is added by rule.
float RoomShade(const Place& place, const Texel& texel) {
    // Surfaces that face down, such as ceilings, get a fixed shade whatever their openness. For
    // others the square root lifts the dark end: an openness of 0.25 gives 0.72.
    float shade = texel.normal.y < -0.7f ? 0.92f : Lerp(0.34f, 1.1f, std::sqrt(texel.openness));
    if (!place.room)
        return shade;
    const auto dimNear = [&](float distance, float towards) {
        // A wall faces away from itself, so towards is -1 and it does not darken itself. A floor
        // has 0 there and loses 20 percent right at the wall, about 7 percent at 0.45 m. The
        // distance may be slightly negative for points beyond the area, hence the absolute value.
        shade *= 1 - 0.2f * Clamp01(1 + towards) * std::exp(-std::abs(distance) / 0.45f);
    };
    const Area& area = place.room->area;
    const auto [x, y, z] = texel.position;
    dimNear(x - area.west, -texel.normal.x);
    dimNear(area.east - x, texel.normal.x);
    dimNear(z - area.south, -texel.normal.z);
    dimNear(area.north - z, texel.normal.z);
    dimNear(place.storey->Elevation() + kRoomHeight - y, texel.normal.y);
    return shade;
}

float OutdoorShade(const Texel& texel) {
    // What is sheltered still gets the light that sunlit ground and decks throw back, undersides most of all.
    const float bounced = 0.36f + 0.36f * Clamp01(0.25f - 0.75f * texel.normal.y);
    return Lerp(bounced, 1, std::pow(texel.openness, 0.85f));
}

/// How much of what a texel sees is the windows of its room.
float WindowLight(const Place& place, const Texel& texel) {
    if (!place.room)
        return 0;
    float share = 0;
    for (const Opening& opening : place.storey->openings) {
        if (opening.kind != OpeningKind::Window || !place.room->area.Contains(opening.Centre()))
            continue;
        const Vector3 toWindow = opening.Centre() + Up(place.storey->Elevation() + 1.4f) - texel.position;
        const float size = opening.width * (opening.Head() - opening.sill);
        // Having the size in the divisor too keeps a window's share below 1 however near the texel
        // is. A window of 2 square metres seen straight on from 2 m gives about 0.14.
        share += size * Clamp01(Dot(texel.normal, toWindow.Normalized())) / (kPi * toWindow.SquaredLength() + size);
    }
    return share;
}

LightmapAtlas::Lighting Daylight(std::span<const Storey> storeys) {
    // The span is captured without its storeys, so they have to live until painting ends.
    return [storeys](const Patch& patch, std::span<const Texel> texels, std::span<Rgb> light) {
        const Place place = Locate(storeys, patch);
        std::ranges::transform(texels, light.begin(), [&](const Texel& texel) {
            // Comes before the test for glow, so outdoor lamps do not shine by day.
            if (!patch.indoors)
                return Lerp(kGroundLight, kSkyLight, 0.5f + 0.5f * texel.normal.y) * OutdoorShade(texel);
            if (patch.paint.glow > 0)
                return kRoomLight * 1.5f;
            return (kRoomLight + kSkyLight * (1.3f * WindowLight(place, texel))) * RoomShade(place, texel);
        });
    };
}

/// Dusk outside, lamps in the streets and on the balconies, and the lights on in most flats.
class Nightlight {
public:
    // The lamps are taken by value because window lamps are appended to them. The storeys are only
    // referenced, and have to outlive this object.
    Nightlight(const std::vector<Storey>& storeys, std::vector<Lamp> lamps)
        : mStoreys(storeys), mLamps(std::move(lamps)) {
        for (const Storey& storey : storeys)
            AddWindowLamps(storey);
    }

    void operator()(const Patch& patch, std::span<const Texel> texels, std::span<Rgb> light) const {
        const Vertex middle = patch.Between(0.5f, 0.5f);
        const Place place = Locate(mStoreys, patch);
        const bool lit = !patch.indoors || IsLit(place);
        const std::vector<Lamp> lamps = patch.indoors ? std::vector<Lamp>{} : LampsNear(patch, middle.position);
        std::ranges::transform(texels, light.begin(), [&](const Texel& texel) {
            // Tested before glow, so lamps in a dark flat stay dark. Outdoor patches always count
            // as lit.
            if (!lit)
                return kNightSky * (0.8f * RoomShade(place, texel));
            if (patch.paint.glow > 0)
                return kLampLight * patch.paint.glow + kNightSky;
            if (patch.indoors)
                return kLampLight * (1.35f * RoomShade(place, texel));
            float shine = 0;
            for (const Lamp& lamp : lamps)
                shine += Shine(lamp, texel);
            return (kNightSky * (1 + 0.3f * texel.normal.y) + kLampLight * shine) * OutdoorShade(texel);
        });
    }

private:
    /// Nothing casts a shadow, so a lamp stops at its own height to keep out of the storey above.
    static float Shine(const Lamp& lamp, const Texel& texel) {
        const Vector3 toLamp = lamp.position - texel.position;
        const float distance = toLamp.Length();
        if (distance >= lamp.range || toLamp.y < -0.45f)
            return 0;
        // Squared below, this fades to nothing at the range without a visible edge; at half the
        // range 0.56 remains.
        const float falloff = 1 - distance * distance / (lamp.range * lamp.range);
        // Surfaces turned slightly away still catch some light. The added centimetre prevents a
        // division by zero at the lamp itself.
        const float incidence = Clamp01(0.15f + 0.85f * Dot(texel.normal, toLamp) / (distance + 0.01f));
        return lamp.brightness * falloff * falloff * incidence;
    }

    void AddWindowLamps(const Storey& storey) {
        for (const Opening& opening : storey.openings) {
            const Vector3 outwards = Heading(opening.yaw), place = opening.Centre() + Up(storey.Elevation() + 2.42f);
            // Takes openings down to the floor whose outer side, one metre out, is beyond the
            // footprint, and whose inner side is lit. Interior doors fail the footprint test. An
            // opening 2 m wide gets a brightness of 0.8.
            if (opening.sill == 0 && !storey.footprint.Contains(place + outwards) &&
                IsLit(Locate(mStoreys, place - outwards)))
                mLamps.push_back({place + outwards, storey.level == 0 || storey.level == kRoof ? 5.5f : 3.7f,
                                  0.4f + 0.2f * opening.width});
        }
        if (storey.level == kRoof)
            mLamps.push_back({{-5.1f, storey.Elevation() + 2.5f, -3.8f}, 6, 1.6f});
        if (storey.level == 4 || storey.level == 5)
            mLamps.push_back({{storey.level == 4 ? 13.3f : -13.3f, storey.Elevation() + 2.5f, -4}, 4.5f, 1.8f});
    }

    static bool IsLit(const Place& place) { return !place.room || place.storey->IsLitAtNight(place.room->lot); }

    // Selects lamps once per patch rather than per texel. The radius encloses the patch, so a lamp
    // further off than radius plus range cannot reach any of it.
    std::vector<Lamp> LampsNear(const Patch& patch, Vector3 middle) const {
        float radius = 0;
        for (const Vertex& vertex : patch.vertices)
            radius = std::max(radius, Distance(vertex.position, middle));
        std::vector<Lamp> near;
        std::ranges::copy_if(mLamps, std::back_inserter(near),
                             [&](const Lamp& lamp) { return Distance(lamp.position, middle) < radius + lamp.range; });
        return near;
    }

    const std::vector<Storey>& mStoreys;
    std::vector<Lamp> mLamps;
};

} // namespace

Lightmaps LightResidence(Node& building, const std::vector<Storey>& storeys, Site& site) {
    LightmapAtlas atlas;
    Patches facades;
    Patches everything;
    for (const Storey& storey : storeys) {
        Patches patches = Enrol(FloorNode(building, storey));
        Patches rooms = Take(patches, &Patch::indoors);
        // Ceilings leave the list before the rooms are added, otherwise they would block the
        // rooms' view upwards. The limit of -0.7 matches the one in RoomShade.
        atlas.Add(Take(rooms, [](const Patch& patch) { return patch.vertices[0].normal.y < -0.7f; }), 2.5f, {});
        atlas.Add(Enrol(CurtainsNode(building, storey)), 0, {});
        atlas.Add(rooms, 4, rooms);
        Append(facades, patches);
    }
    Patches surroundings;
    for (Node& part : site.model.children)
        if (part.name != "COLLIDERS_ENV")
            Append(surroundings, Enrol(part));
    // Has to be complete before the calls below take patches out of both lists, since it holds
    // what shades the facades and the surroundings.
    Append(everything, facades);
    Append(everything, surroundings);

    atlas.Add(Take(facades, [](const Patch& patch) { return patch.paint.material->opacity < 1; }), 0, {});
    atlas.Add(facades, 4, everything);
    // Each call takes its patches out of the list, so the order runs from the plot through the
    // district to the remainder, with resolution falling on the way.
    atlas.Add(Take(surroundings, LiesIn(kPlot)), 4, everything);
    atlas.Add(Take(surroundings, LiesIn(kDistrict)), 1.3f, everything);
    atlas.Add(surroundings, 0, {});
    atlas.Bake();

    // Day is painted on a second thread while night is painted here, so painting must not alter
    // the atlas. The task borrows local variables, and the future waits for it even if the night
    // painting throws.
    std::future<Bitmap> day = std::async(std::launch::async, [&] { return atlas.Paint(Daylight(storeys)); });
    Bitmap night = atlas.Paint(Nightlight(storeys, site.lamps));
    return {day.get(), std::move(night)};
}

Bitmap LightPavilion(Node& pavilion) {
    Patches patches = Enrol(pavilion);
    LightmapAtlas atlas;
    const Patches garden = Take(patches, LiesIn({-20, -20, 20, 20}));
    atlas.Add(garden, 5, garden);
    atlas.Add(patches, 0, {});
    atlas.Bake();
    // Without storeys no room is found, so indoor patches get neither window light nor darker
    // corners.
    return atlas.Paint(Daylight({}));
}

} // namespace Sample
