#pragma once

#include "Plan.h"

namespace Town {

/// The shortest ways along the streets from one point of the plan to all others.
class StreetGraph {
public:
    StreetGraph(const Plan& plan, Point start);

    /// The corners of the way, in the plan, from the start to the target.
    Path WayTo(Point target) const;
    /// A smooth ring, in the plan, around what lies within this many metres on foot.
    Polygon Reach(double distance) const;

private:
    struct Junction {
        Point position;
        std::vector<size_t> neighbours;
        double distance = 1e9;
        size_t previous = 0;
    };

    size_t JunctionAt(Point position);
    size_t NearestJunction(Point position) const;
    void AddStreet(const Plan& plan, Segment line);
    void MeasureFrom(size_t first);

    Point mStart;
    std::vector<Junction> mJunctions;
};

} // namespace Town
