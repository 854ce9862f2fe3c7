/*
 * Fills the node of a planned storey with floors, wall linings, doors, stairs, furniture and
 * people, and builds ceilings and curtains for nodes that the caller picks. BuildInterior goes
 * through the rooms, gives each a floor and walls, and hands it to a Furnisher that chooses pieces
 * by the room's use. Sculptor::Into sorts the geometry into named child nodes, which keeps the
 * floor and the partition of the show flat apart from the rest. One random generator runs through
 * the whole storey, so an extra draw early on changes what comes after it.
 */
#include "Interiors.h"

#include "Figures.h"
#include "Furniture.h"
#include "Planting.h"
#include "Walls.h"

using namespace Engine;

namespace Sample {
namespace {

using namespace Paints;

constexpr uint32_t kFabrics[] = {0x8FA396, 0xC98B66, 0x6F859C, 0xD8CDBB, 0xD2A958, 0x8B8D90};
constexpr uint32_t kKitchenFronts[] = {0x4E6158, 0xE6E1D6, 0x4A5563};
// Measured in the east half. The sofa group of a corner living room and the marker node of the
// show flat share it, so what is placed at the marker stands where the sofa group stands in other
// flats.
constexpr Vector3 kLoungeSpot{13.7f, 0, -4.7f};

// A use without a case gets parquet, so a new kind of room needs a case only if it should look
// different.
Paint FloorPaint(Use use) {
    switch (use) {
    case Use::Corridor:
    case Use::Stairs:
    case Use::Lobby:
        return kStone;
    case Use::Bathroom:
        return kTiles;
    case Use::Lift:
    case Use::Parking:
    case Use::Store:
        return kTiles.Shaded(0.7f);
    default:
        return kParquet;
    }
}

/// Puts furniture into one room. West rooms are furnished through a mirror, so all places are those of the east half.
class Furnisher {
public:
    // The sculptor and the area are mirrored together, so a place worked out from mArea lands in
    // the real west room. mRoom stays as planned, and its yaw is applied inside the mirrored
    // frame. Fabric and fronts are picked for each room whatever its use, so changing the use of a
    // room does not shift these two picks.
    Furnisher(const Sculptor& sculptor, const Room& room, Random& random)
        : mSculptor(room.IsWest() ? sculptor.Scaled({-1, 1, 1}) : sculptor), mRoom(room),
          mArea(room.IsWest() ? room.area.Mirrored() : room.area), mRandom(random),
          mFabric(Matte(Pick(random, kFabrics))), mFronts(Matte(Pick(random, kKitchenFronts))) {}

    // Only a corner living room heeds the flag. Uses without a case, such as corridors and lifts,
    // stay empty.
    void Furnish(bool leaveLoungeEmpty) {
        switch (mRoom.use) {
        case Use::CornerLiving:
            return CornerLiving(leaveLoungeEmpty);
        case Use::Living:
            return Living();
        case Use::Studio:
            return Studio();
        case Use::Bedroom:
            return Bedroom();
        case Use::Bathroom:
            return Bathroom();
        case Use::Lobby:
            return Lobby();
        case Use::Parking:
            return Parking();
        case Use::Store:
            return Store();
        default:
            return;
        }
    }

private:
    Sculptor At(float x, float z, float yaw = 0) const { return mSculptor.At({x, 0, z}, yaw); }

    void CornerLiving(bool leaveLoungeEmpty) {
        AddKitchen(At(13.7f, 0.62f), mFronts, 4.2f);
        AddIsland(At(13.9f, -1.2f), mFronts);
        AddSideboard(At(9.28f, -3.8f, -90), 2.2f);
        GrowPotPlant(At(15.4f, -6.45f), mRandom, 1.6f);
        // Leaves out the dining group as well as the sofas. The plant, which draws from the
        // generator, is added before this, so an empty lounge does not alter the rooms that
        // follow.
        if (leaveLoungeEmpty)
            return;
        AddSofaGroup(mSculptor.At(kLoungeSpot), mFabric);
        AddDiningGroup(At(11, -2.9f, 90), kLinen, 2);
    }

    void Living() {
        AddKitchen(At(1.7f, -1.38f), mFronts, 3.2f);
        AddSofaGroup(At(1.45f, -5, -90), mFabric);
        AddBistroGroup(At(2.4f, -2.9f));
    }

    void Studio() {
        AddKitchen(At(7.4f, 1.38f, 180), mFronts, 3);
        AddBed(At(7.85f, 3.4f, 90), mFabric);
        AddSofa(At(4.2f, 5.85f, -90), mFabric, 2);
        AddLowTable(At(5.4f, 5.85f), 0.35f);
    }

    void Bedroom() {
        // The bed's origin is 1.14 m from the wall at its head: in a room 4 m wide it moves 0.86 m
        // from the centre. The distance comes from the width, so the yaw has to point along X. The
        // sideways shift goes towards +Z in rooms with a positive south edge and towards -Z in
        // those with a negative one.
        const Vector3 toHead = Heading(mRoom.yaw);
        const float awayFromDoor = Sign(mArea.south) * 0.45f;
        AddBed(mSculptor.At(mArea.Centre() + toHead * (mArea.Width() / 2 - 1.14f) + kForward * awayFromDoor, mRoom.yaw),
               mFabric);
    }

    void Bathroom() {
        AddBath(At(mArea.east - 0.95f, mArea.north - 0.44f));
        // A deep bathroom has its basin on the west wall at a fixed z of 5.3, so its area has to
        // reach that far. A shallow one has it at the south wall, measured from the room's own
        // corner.
        if (mArea.Depth() > 3)
            AddBasin(At(mArea.west + 0.3f, 5.3f, -90));
        else
            AddBasin(At(mArea.east - 0.55f, mArea.south + 0.3f, 180));
    }

    void Lobby() {
        AddSofaGroup(At(6.3f, -3.4f), Matte(kFabrics[0]));
        AddArmchairGroup(At(-6.5f, -4), Matte(kFabrics[1]));
        AddSideboard(At(8.72f, -4, 90), 2.4f);
        At(-3.2f, -3.4f).Cushion(kOak, {}, {0.8f, 1.05f, 2.4f}, 0.2f);
        for (const float side : {-1.0f, 1.0f}) {
            // The screen ends 2 cm below the room height, so its upper edge does not meet the
            // ceiling.
            mSculptor.Block(kTimber, {6.3f * side, 0, -1.1f}, {5.2f, kRoomHeight - 0.02f, 0.05f}, kSides);
            GrowPotPlant(At(2 * side, -6.3f), mRandom, 1.9f);
        }
    }

    void Parking() {
        constexpr float kBay = 2.6f;
        // Thirteen lines from x = -15.6 to 15.6 bound twelve bays. They are raised 15 mm so that
        // they do not flicker against the floor at height 0.
        for (int line = -6; line <= 6; ++line) {
            const float x = kBay * float(line);
            mSculptor.Floor(kWhite, {x - 0.05f, -6.9f, x + 0.05f, -2.2f}, 0.015f);
            // Gives columns on lines -3, 0 and 3 only, as the outermost lines are excluded.
            if (line % 3 == 0 && std::abs(line) < 6)
                mSculptor.Block(kConcrete, {x, 0, -2.6f}, {0.35f, kRoomHeight, 0.6f});
            // Fills bays irregularly but without a random draw. Counted from 0, bays 0, 2, 4, 5,
            // 7, 9 and 10 get a car. The last line has no bay to its east, hence the first test.
            if (line < 6 && (line + 6) % 5 % 2 == 0)
                AddCar(At(x + kBay / 2, -4.6f), mRandom);
        }
    }

    void Store() {
        // Shelves are 1.3 m wide at steps of 1.5 m, which leaves 0.2 m between them. A centre
        // stays more than 0.8 m from the east edge, so half a shelf always fits: a room 6 m wide
        // gets three, at 0.9, 2.4 and 3.9 m.
        for (float x = mArea.west + 0.9f; x < mArea.east - 0.8f; x += 1.5f)
            mSculptor.Block(kOak, {x, 0, mArea.north - 0.4f}, {1.3f, mRandom.Range(0.9f, 2), 0.6f});
    }

    Sculptor mSculptor;
    Room mRoom;
    Area mArea;
    Random& mRandom;
    Paint mFabric;
    Paint mFronts;
};

void FitShowFlat(Node& floor, const Sculptor& inside) {
    const Sculptor screen = inside.Into(floor["INT_CLOISON_TEMOIN"]);
    screen.Box({&Materials::kShowFlatWall}, {11.3f, -2.4f, 11.42f, 0.1f}, 0, kRoomHeight - 0.01f);
    // The node gets a position and no geometry here. ToWorld adds the height of the storey, which
    // the spot itself lacks.
    floor["MOBS_EMPLACEMENT_TEMOIN"].position = inside.ToWorld(kLoungeSpot);
}

void FitLiftDoors(const Sculptor& sculptor, const Room& lift) {
    // Moves the origin to the middle of the south side, one lining thickness beyond the room's
    // edge.
    const Sculptor doors = sculptor.At({lift.area.Centre().x, 0, lift.area.south - kLiningThickness});
    doors.Block(kBronze, {}, {1.2f, 2.25f, 0.03f});
    // Two leaves of 0.52 m centred 0.265 m from the middle leave a joint of 1 cm. They are thicker
    // than the bronze panel behind them, so they stand out from it.
    for (const float side : {-1.0f, 1.0f})
        doors.Block(kSteel, {0.265f * side, 0, 0}, {0.52f, 2.18f, 0.05f}, kSides);
}

// The ground floor gets two people turned roughly towards each other. On other storeys one person
// stands half a metre further east for each level, so that they do not line up in a column; level
// 3 gives x = -4.5. The roof gets nobody.
void AddResidents(const Sculptor& sculptor, const Storey& storey, Random& random) {
    if (storey.level == 0) {
        AddPerson(sculptor.At({-4.1f, 0, -3.4f}, 90), random);
        AddPerson(sculptor.At({-2.3f, 0, -3.1f}, -100), random);
    } else if (storey.level != kRoof) {
        AddPerson(sculptor.At({-6 + 0.5f * float(storey.level), 0, 0.3f}, 90), random, 0.45f);
    }
}

/// A flight that climbs half a storey along +Z from the origin.
void BuildFlight(const Sculptor& sculptor, const Paint& paint, float width, float run, bool asRamp) {
    constexpr int kSteps = 10;
    constexpr float kRise = kStoreyHeight / 2;
    const Vector3 half = kRight * (width / 2), climb{0, kRise, run};
    // A ramp is the bare slope through the feet of the steps, without risers, underside or
    // handrail.
    if (asRamp) {
        sculptor.Quad(paint, {-half, half, half + climb, climb - half}, kUp);
        return;
    }
    for (int step = 0; step < kSteps; ++step) {
        // The foot of a step is on the slope, and its tread lies one riser higher. With a run of 3
        // m, step 3 starts at z = 0.9 with its tread at 0.4 of the rise; step 9 has its tread at
        // the full rise, level with the landing.
        const Vector3 foot = climb * (float(step) / kSteps);
        sculptor.Upright(kPlaster, foot - half, foot + half, kRise / kSteps, -kForward);
        sculptor.Floor(paint, {-half.x, foot.z, half.x, foot.z + run / kSteps}, foot.y + kRise / kSteps);
    }
    sculptor.Quad(kPlaster, {-half, half, half + climb, climb - half}, -kUp);
    // The stringer and the handrail are on the side of the well.
    for (const Vector3 facing : {kRight, -kRight})
        sculptor.Upright(kPlaster, half - Up(0.1f), half + climb - Up(0.1f), 0.45f, facing);
    sculptor.Rod(kOak, half + Up(1), half + climb + Up(1), 0.03f, 0.03f);
    for (const float share : {0.0f, 0.33f, 0.67f, 1.0f})
        sculptor.Rod(kBronze, half + climb * share, half + climb * share + Up(1), 0.015f, 0.015f, 3);
}

} // namespace

// The lower flight climbs along +Z on the west side to a landing at half height, and the upper one
// returns on the east side. Both are placed at the same distance from x = 0, so the stair well has
// to be centred there.
void BuildStairs(const Sculptor& sculptor, const Paint& paint, bool asRamps) {
    constexpr float kRun = 3, kHalfway = kStoreyHeight / 2;
    // Steps leave 8 cm on each side of the middle as an open well. Ramps take the full half, so a
    // collider finds no gap between the flights.
    const float width = kStairWell.Width() / 2 - (asRamps ? 0 : 0.08f);
    const float x = kStairWell.east - width / 2, turn = kStairWell.south + kRun;
    BuildFlight(sculptor.At({-x, 0, kStairWell.south}), paint, width, kRun, asRamps);
    sculptor.Box(paint, {kStairWell.west, turn, kStairWell.east, kStairWell.north}, kHalfway - 0.15f, kHalfway,
                 asRamps ? kTop : kAllFaces);
    // Turned by 180 degrees, the flight's own +X points back to the middle, so its handrail also
    // ends up beside the well.
    BuildFlight(sculptor.At({x, kHalfway, turn}, 180), paint, width, kRun, asRamps);
}

Area FlooredPart(const Storey& storey, const Room& room) {
    // In the basement no flight arrives from below, so the floor stays whole. Elsewhere just the
    // first area left around the well is floored: the well has to leave one rectangle that is
    // enough, and must not fill the room, or front() would read an empty list.
    const bool hasWell = room.use == Use::Stairs && storey.level != kBasement;
    return hasWell ? room.area.Without(kStairWell).front() : room.area;
}

void BuildInterior(Node& floor, const Storey& storey, Random& random) {
    // The other sculptors are derived from this one, so they share its height and its indoor mark,
    // which the lighting uses to tell rooms from facades.
    const Sculptor walls = Sculptor(floor["INT_MURS"]).At(Up(storey.Elevation())).Indoors();
    const Sculptor floors = walls.Into(floor["INT_SOLS"]);
    const Sculptor furniture = walls.Into(floor["MOBS_INTERIEUR"]);

    for (const Room& room : storey.rooms) {
        // The bathroom of the show flat keeps its ordinary tiles, outside the node of the show
        // flat's floor.
        const bool showFlat = storey.IsShowFlat(room) && room.use != Use::Bathroom;
        if (showFlat)
            walls.Into(floor["INT_SOL_TEMOIN"]).Floor({&Materials::kShowFlatFloor}, room.area, 0);
        else
            floors.Floor(FloorPaint(room.use), FlooredPart(storey, room), 0);
        SkinWalls(walls, AllSides(kPlaster), room.area, -kLiningThickness, kRoomHeight, storey.openings);
        CapWalls(walls, kWallCut, room.area, -kLiningThickness, kRoomHeight);
        Furnisher(furniture, room, random).Furnish(showFlat);
        if (room.use == Use::Lift)
            FitLiftDoors(walls, room);
    }
    for (const Opening& opening : storey.openings)
        if (opening.kind == OpeningKind::Door)
            HangDoor(walls, opening);

    if (storey.level != kRoof) {
        BuildStairs(walls, kOak, false);
        AddResidents(walls.Into(floor["PERSOS_HABITANTS"]), storey, random);
    }
    if (storey.level != kBasement) {
        // Lines the edge of the hole that the stairs leave in the slab, from the ceiling below up
        // to this floor. The basement has no such hole beneath it.
        const float slab = kStoreyHeight - kRoomHeight;
        SkinWalls(walls.At(Up(-slab)), AllSides(kPlaster), kStairWell.Grown(-kLiningThickness + 0.001f), -0.001f, slab,
                  {});
    }
    if (storey.level == kShowFlatLevel)
        FitShowFlat(floor, walls);
}

void BuildCeilings(Node& floorAbove, const Storey& storey) {
    const Sculptor slab = Sculptor(floorAbove["CACHE_DALLE"]).At(Up(storey.Elevation())).Indoors();
    for (const Room& room : storey.rooms) {
        for (const Area& ceiling : room.area.Without(kStairWell))
            slab.Ceiling(kWhite, ceiling, kRoomHeight);
        // The lamp strip is 8 cm wide and hangs 1.5 cm below the ceiling to stay clear of its
        // plane. It runs along z = 0, so a corridor has to lie across that line.
        if (room.use == Use::Corridor)
            slab.Ceiling(kLampShade, {room.area.west + 1, -0.04f, room.area.east - 1, 0.04f}, kRoomHeight - 0.015f);
    }
}

void HangCurtains(const Sculptor& sculptor, const Storey& storey, Random& random) {
    constexpr int kFolds = 5;
    for (const Opening& opening : storey.openings) {
        // Keeps windows that reach the floor, are at least 1.5 m wide and lie off the middle axis.
        // Skipped openings take no random draws.
        if (opening.kind != OpeningKind::Window || opening.sill > 0 || opening.width < 1.5f || opening.x == 0)
            continue;
        // Scaling by -1 or 1 puts the curtain at one end of the window or the other.
        const Sculptor window = sculptor.At(opening.Centre(), opening.yaw).Scaled({Sign(random.Range(-1, 1)), 1, 1});
        const float drawn = random.Range(0.45f, 0.9f);
        for (const float facing : {-1.0f, 1.0f}) {
            // Six columns zigzag in depth between -0.13 and -0.21 m. In a window 2 m wide with 0.6
            // m drawn, they run from x = 1.0 to 0.4. The sheet is made once for each facing, so
            // that it has normals for both sides.
            window.Surface(kLinen, kFolds + 1, 2, [&](int column, int row) {
                const float fold = column % 2 == 0 ? 1 : -1;
                return Vertex{{opening.width / 2 - drawn * float(column) / kFolds, 0.03f + 2.7f * float(row),
                               -0.17f + 0.04f * fold},
                              {0.5f * fold, 0, facing}};
            });
        }
    }
}

} // namespace Sample
