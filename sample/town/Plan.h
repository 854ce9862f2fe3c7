#pragma once

#include "Shapes.h"

#include <string>

/// The invented town of Valmorin, which surrounds the residence.
///
/// It is planned with straight lines and convex blocks; `Bend` then gives every point its place on the ground.
namespace Town {

/// The side of the square that the map shows, in metres.
constexpr double kMapSide = 3000;
constexpr double kPlanEdge = 2100;

/// A strip from west to east that only avenues cross.
struct Corridor {
    double y;
    double halfWidth;

    Segment Line(double offset = 0) const { return {{-kPlanEdge, y + offset}, {kPlanEdge, y + offset}}; }
};

constexpr Corridor kRiver{-250, 66};
constexpr Corridor kRailway{520, 30};

enum class Road { Lane, Street, Avenue };

struct Street {
    Segment line;
    Road kind;
    std::string name;
};

enum class Use { Terraces, Flats, Houses, Works, School, Residence, Park, Field, Wood };

struct Block {
    Polygon outline;
    Use use;
};

struct Place {
    std::string name;
    std::string kind;
    Point position;
};

struct Park {
    std::string name;
    Polygon outline;
    /// A museum takes this corner of the block, which leaves the park concave; empty elsewhere.
    Polygon museum;
};

struct Line {
    std::string name;
    std::string color;
    Path path;
    std::vector<Place> stops;
};

struct Plan {
    std::vector<Street> streets;
    std::vector<Block> blocks;
    std::vector<Park> parks;
    std::vector<Place> schools;
    std::vector<Place> shops;
    std::vector<Place> quarters;
    std::vector<Line> trams;
    Point residence;
    Point station;
};

Plan MakePlan();

/// From the plan to the ground: the river meanders, and the streets follow it the less the further away they are.
Point Bend(Point point);
/// Adds the points that the path needs to follow the curves.
Path Bend(const Path& path);

} // namespace Town
