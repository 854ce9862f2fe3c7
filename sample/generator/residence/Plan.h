#pragma once

#include "kit/Area.h"

#include <string>

namespace Sample {

constexpr float kStoreyHeight = 3.2f;
constexpr float kRoomHeight = 2.85f;
constexpr float kLiningThickness = 0.07f; ///< Half of an inner wall: each room lines its own side.
constexpr float kFacadeThickness = 0.2f;
constexpr int kBasement = -1;
constexpr int kRoof = 6;
constexpr int kShowFlatLevel = 1;

constexpr Area kFootprint{-16, -7, 16, 7};
constexpr Area kStaircase{-1.6f, 1, 1.6f, 7};
constexpr Area kStairWell{-1.6f, 2.2f, 1.6f, 7}; ///< The staircase without the landing at each floor.

enum class Use { Corridor, Stairs, Lift, Lobby, Parking, Store, CornerLiving, Living, Studio, Bedroom, Bathroom, Hall };
enum class Status { Common, Available, Reserved, Sold };

struct Room {
    Use use;
    Area area;
    float yaw = 0; ///< Bedrooms: the way from the bed's foot to its head.
    int lot = 0;   ///< Numbered from west to east and south to north; 0 for what everyone shares.

    bool IsWest() const { return area.east <= 0; }
};

enum class OpeningKind { Passage, Door, Window };

/// A hole in the walls on both sides of a line between rooms.
struct Opening {
    OpeningKind kind;
    float x;
    float z;
    float yaw; ///< Outwards for a window; the way that a door swings.
    float width;
    float sill = 0;

    Engine::Vector3 Centre() const { return {x, 0, z}; }
    float Head() const { return kind == OpeningKind::Door ? 2.2f : 2.6f; }
};

/// One level of the building, with its floor at height 0.
struct Storey {
    int level = 0;
    Area footprint;
    Area slab; ///< The footprint, or that of the storey below where this one is set back.
    std::vector<Room> rooms;
    std::vector<Opening> openings;

    float Elevation() const { return float(level) * kStoreyHeight; }
    /// "SS1", "R0" to "R5", "TT".
    std::string Code() const;
    /// "FAMILY_R1"; the naming rules want a basement's code third, after a wing: "FAMILY_A_SS1".
    std::string NodeName(std::string_view family) const;

    Status StatusOf(int lot) const;
    bool IsLitAtNight(int lot) const;
    bool IsShowFlat(const Room& room) const;
};

/// From the basement to the roof.
std::vector<Storey> PlanStoreys();

} // namespace Sample
