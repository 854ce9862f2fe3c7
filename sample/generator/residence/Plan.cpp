/*
 * Lays out the storeys as lists of rooms and openings, with x to the east and z to the north.
 * Suites are written once for the east half, and AddWest mirrors them. PlanStorey fixes the
 * footprint first, because PlanFlats reads it to decide whether a wing ends in a corner flat or a
 * gable. The lot numbers given out here are also the columns of the status and night tables, so
 * footprints, numbering and tables have to change together.
 */
#include "Plan.h"

#include <fmt/format.h>

namespace Sample {
namespace {

using enum OpeningKind;

constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;
constexpr float kDoor = 1.1f; ///< Wider than in life, so that a walker gets through without aiming.
// The east corner flat, as PlanFlats numbers it.
constexpr int kShowFlatLot = 4;

/// Rooms that go together, as they lie in the east half of the building.
struct Suite {
    std::vector<Room> rooms;
    std::vector<Opening> openings;
};

const Suite kLifts{{{Use::Lift, {1.6f, 1, 3.6f, 3.2f}}}, {}};

// The outline, x 0 to 9 and z -7 to -1, meets the corridor on the north and the corner flat at x
// 9. Its mirror image meets it at x 0.
const Suite kGardenFlat{{{Use::Living, {0, -7, 5.4f, -1}},
                         {Use::Bedroom, {5.4f, -7, 9, -3.2f}, kEast},
                         {Use::Bathroom, {5.4f, -3.2f, 9, -1}}},
                        {{Door, 4.5f, -1, kSouth, kDoor},
                         {Door, 5.4f, -3.95f, kEast, kDoor},
                         {Door, 5.4f, -2.45f, kEast, kDoor},
                         {Window, 2.1f, -7, kSouth, 3.1f},
                         {Passage, 4.45f, -7, kSouth, kDoor},
                         {Window, 7.2f, -7, kSouth, 2}}};

const Suite kCornerFlat{{{Use::CornerLiving, {9, -7, 16, 1}},
                         {Use::Hall, {9, 1, 13.8f, 3.2f}},
                         {Use::Bathroom, {13.8f, 1, 16, 3.2f}},
                         {Use::Bedroom, {9, 3.2f, 12.4f, 7}, kWest},
                         {Use::Bedroom, {12.4f, 3.2f, 16, 7}, kEast}},
                        {{Door, 9, 0, kEast, kDoor},
                         {Passage, 10.2f, 1, kNorth, 1.4f},
                         {Door, 13.8f, 1.8f, kEast, kDoor},
                         {Door, 11.65f, 3.2f, kNorth, kDoor},
                         {Door, 13.1f, 3.2f, kNorth, kDoor},
                         {Passage, 10.3f, -7, kSouth, 1.2f},
                         {Window, 13.4f, -7, kSouth, 4.4f},
                         {Window, 16, -4.2f, kEast, 4.6f},
                         {Window, 16, -0.5f, kEast, 1},
                         {Window, 16, 2.1f, kEast, 1, 1.2f},
                         {Window, 10.9f, 7, kNorth, 2},
                         {Window, 14, 7, kNorth, 2}}};

/// Where a corner flat is left out, the corridor leads to the terrace on its roof.
const Suite kGable{{}, {{Passage, 9, 0, kEast, 1.3f}, {Window, 9, 5.6f, kEast, 1.8f}}};

const Suite kStudio{{{Use::Studio, {3.6f, 1, 9, 7}}, {Use::Bathroom, {1.6f, 3.2f, 3.6f, 7}}},
                    {{Door, 4.6f, 1, kNorth, kDoor},
                     {Door, 3.6f, 4, kWest, kDoor},
                     {Window, 6.3f, 7, kNorth, 3.6f},
                     {Window, 2.6f, 7, kNorth, 0.8f, 1.2f}}};

const Suite kLobbyFront{{}, {{Window, 5.1f, -7, kSouth, 6.8f}}};
const Suite kPlantRoom{{{Use::Store, {1.6f, 3.2f, 3.6f, 7}}}, {}};
const Suite kInnerCellar{{{Use::Store, {3.6f, 1, 9, 7}}}, {{Door, 5, 1, kNorth, kDoor}}};
const Suite kOuterCellar{{{Use::Store, {9, 1, 16, 7}}}, {{Door, 10.5f, 1, kNorth, kDoor}}};

void AddEast(Storey& storey, const Suite& suite, int lot = 0) {
    // The room is a copy, so the lot number doesn't end up in the shared suite.
    for (Room room : suite.rooms) {
        room.lot = lot;
        storey.rooms.push_back(room);
    }
    storey.openings.insert(storey.openings.end(), suite.openings.begin(), suite.openings.end());
}

// Takes the suite by value because it is mirrored in place before AddEast gets it. A window at x
// 16 with yaw 90 moves to x -16 with yaw -90, which is west; 180 becomes -180, still south.
void AddWest(Storey& storey, Suite suite, int lot = 0) {
    for (Room& room : suite.rooms)
        room.area = room.area.Mirrored();
    for (Opening& opening : suite.openings) {
        opening.x = -opening.x;
        opening.yaw = -opening.yaw;
    }
    AddEast(storey, suite, lot);
}

void AddPair(Storey& storey, const Suite& suite, int westLot = 0, int eastLot = 0) {
    AddWest(storey, suite, westLot);
    AddEast(storey, suite, eastLot);
}

// Levels up to 3 have the full width, level 4 loses the east corner and level 5 both. The roof
// keeps just the stairs, lifts and plant rooms. PlanStorey also asks for the level under the
// basement, which gets the full width.
Area FootprintOf(int level) {
    if (level == kRoof)
        return {-3.6f, 1, 3.6f, 7};
    return {level < 5 ? kFootprint.west : -9, kFootprint.south, level < 4 ? kFootprint.east : 9, kFootprint.north};
}

void PlanFlats(Storey& storey) {
    storey.rooms.push_back({Use::Corridor, {-9, -1, 9, 1}});
    // The 9 must match the line to which FootprintOf sets a wing back. A gable has no rooms, so
    // the lot number passed with it goes unused.
    AddWest(storey, storey.footprint.west < -9 ? kCornerFlat : kGable, 1);
    // On the ground floor the lobby takes the place of lots 2 and 3. The other lots keep their
    // numbers, and the tables have hyphens in the gap.
    if (storey.level == 0) {
        storey.rooms.push_back({Use::Lobby, {-9, -7, 9, -1}});
        storey.openings.push_back({Passage, 0, -7, kSouth, 2.4f});
        storey.openings.push_back({Passage, 0, -1, kNorth, 7});
        AddPair(storey, kLobbyFront);
    } else {
        AddPair(storey, kGardenFlat, 2, 3);
    }
    AddEast(storey, storey.footprint.east > 9 ? kCornerFlat : kGable, 4);
    AddPair(storey, kStudio, 5, 6);
}

Storey PlanStorey(int level) {
    // The slab is the footprint one level down: level 5 reaches from x -9 to 9 but its slab from
    // -16 to 9, which leaves a terrace in the west.
    Storey storey{level,
                  FootprintOf(level),
                  FootprintOf(level - 1),
                  {{Use::Stairs, kStaircase}},
                  {{Passage, 0, 1, kSouth, 2.6f}}};
    AddPair(storey, kLifts);
    if (level != kBasement)
        storey.openings.push_back({Window, 0, 7, kNorth, 2.4f});
    if (level == kBasement || level == kRoof)
        AddPair(storey, kPlantRoom);
    else
        PlanFlats(storey);
    if (level == kBasement) {
        storey.rooms.push_back({Use::Parking, {-16, -7, 16, 1}});
        // Inner cellars are 2 and 3 and outer ones 1 and 4, which keeps the count running from
        // west to east.
        AddPair(storey, kInnerCellar, 2, 3);
        AddPair(storey, kOuterCellar, 1, 4);
    }
    return storey;
}

/// One row per level from the basement up, one letter per lot.
char LetterOf(const std::array<std::string_view, 7>& table, int level, int lot) {
    // Level 1 and lot 4 read the letter at index 3 of row 2. `at` throws for a lot or level
    // outside the table, and the roof has no row.
    return table.at(level - kBasement).at(lot - 1);
}

} // namespace

std::string Storey::Code() const {
    return level == kBasement ? "SS1" : level == kRoof ? "TT" : fmt::format("R{}", level);
}

std::string Storey::NodeName(std::string_view family) const {
    return fmt::format("{}_{}{}", family, level == kBasement ? "A_" : "", Code());
}

Status Storey::StatusOf(int lot) const {
    // Must come before the lookup, since lot 0 has no letter.
    if (lot == 0)
        return Status::Common;
    const char letter = LetterOf({"SARA", "S--ARA", "RSAAAS", "ASRSRA", "SAARSA", "ARS-AR", "-AS-RA"}, level, lot);
    // Whatever is neither A nor R counts as sold, a hyphen too, so the answer means something only
    // for lots that the level has.
    return letter == 'A' ? Status::Available : letter == 'R' ? Status::Reserved : Status::Sold;
}

bool Storey::IsLitAtNight(int lot) const {
    // The test for lot 0 short-circuits the lookup, so shared rooms are lit on every level, the
    // roof included.
    return lot == 0 ||
           LetterOf({"****", "*--**.", "*.***.", ".**..*", "**.**.", "*.*-.*", "-**-*."}, level, lot) == '*';
}

bool Storey::IsShowFlat(const Room& room) const {
    return level == kShowFlatLevel && room.lot == kShowFlatLot;
}

std::vector<Storey> PlanStoreys() {
    std::vector<Storey> storeys;
    // A storey's index is its level + 1: the basement is at 0 and the roof at 7.
    for (int level = kBasement; level <= kRoof; ++level)
        storeys.push_back(PlanStorey(level));
    return storeys;
}

} // namespace Sample
