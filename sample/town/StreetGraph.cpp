/*
 * Turns the streets of a plan into a graph of junctions and finds the shortest ways from one
 * start. The constructor first links all the streets and then runs `MeasureFrom`, which stores a
 * distance and a predecessor in the junctions. `WayTo` and `Reach` just read these results.
 * Positions stay in the plan, while the links are measured on the ground through `Bend`.
 */
#include "StreetGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>

namespace Town {

namespace {

// Points nearer than this share a junction, which is how crossing streets become connected.
constexpr double kSamePlace = 0.2;
/// Streets get a junction at least this often, so that every door has one nearby.
constexpr double kLongestStep = 25;

// Drops a point that lies within 1 m of the line from the last kept corner to the next point. A
// path of one point comes out as two equal points.
Path WithoutStraightCorners(const Path& path) {
    Path corners{path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i)
        if (Segment{corners.back(), path[i + 1]}.DistanceTo(path[i]) > 1)
            corners.push_back(path[i]);
    corners.push_back(path.back());
    return corners;
}

} // namespace

StreetGraph::StreetGraph(const Plan& plan, Point start) : mStart(start) {
    for (const Street& street : plan.streets)
        AddStreet(plan, street.line);
    // Needs at least one street, because `MeasureFrom` indexes the junction it is given.
    MeasureFrom(NearestJunction(start));
}

size_t StreetGraph::NearestJunction(Point position) const {
    const auto distance = [&](const Junction& junction) {
        return glm::dot(junction.position - position, junction.position - position);
    };
    // Squared distances give the same order without a root. With no junctions yet the result is 0,
    // which equals the size, and `JunctionAt` tests for that.
    return static_cast<size_t>(std::ranges::min_element(mJunctions, {}, distance) - mJunctions.begin());
}

size_t StreetGraph::JunctionAt(Point position) {
    const size_t nearest = NearestJunction(position);
    if (nearest < mJunctions.size() && glm::distance(mJunctions[nearest].position, position) < kSamePlace)
        return nearest;
    mJunctions.push_back({position, {}});
    return mJunctions.size() - 1;
}

void StreetGraph::AddStreet(const Plan& plan, Segment line) {
    Path stops{line.from, line.to};
    for (const Street& other : plan.streets) {
        const auto meeting = Meeting(line, other.line);
        // `Meeting` treats both streets as endless lines, so the point must also lie on both
        // segments. The street meets itself as a parallel and adds nothing.
        if (meeting && line.DistanceTo(*meeting) < kSamePlace && other.line.DistanceTo(*meeting) < kSamePlace)
            stops.push_back(*meeting);
    }
    // Crossings arrive in the order of the plan and must be sorted before neighbours are linked. A
    // 60 m street crossed at 40 m gets junctions at 0, 20, 40 and 60.
    std::ranges::sort(stops, {}, [&](Point stop) { return glm::distance(stop, line.from); });
    size_t previous = JunctionAt(line.from);
    for (Point stop : Subdivide(stops, kLongestStep)) {
        const size_t next = JunctionAt(stop);
        // The first stop is `line.from` again, which links a junction to itself; `MeasureFrom`
        // passes over that link because it shortens nothing.
        mJunctions[previous].neighbours.push_back(next);
        mJunctions[next].neighbours.push_back(previous);
        previous = next;
    }
}

// Dijkstra's algorithm, with the nearest open junction on top of the queue.
void StreetGraph::MeasureFrom(size_t first) {
    using Visit = std::pair<double, size_t>;
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> visits;
    mJunctions[first].distance = glm::distance(mStart, mJunctions[first].position);
    // Being its own predecessor marks the first junction, and `WayTo` stops there.
    mJunctions[first].previous = first;
    visits.emplace(mJunctions[first].distance, first);
    while (!visits.empty()) {
        const auto [distance, index] = visits.top();
        visits.pop();
        // A junction is queued again when its distance shrinks, so older, longer entries are
        // skipped here.
        if (distance > mJunctions[index].distance)
            continue;
        for (size_t next : mJunctions[index].neighbours) {
            const double total =
                distance + glm::distance(Bend(mJunctions[index].position), Bend(mJunctions[next].position));
            if (total >= mJunctions[next].distance)
                continue;
            mJunctions[next].distance = total;
            mJunctions[next].previous = index;
            visits.emplace(total, next);
        }
    }
}

Path StreetGraph::WayTo(Point target) const {
    Path way{target};
    // Follows the predecessors from the target back to the start, hence the reversal at the end.
    for (size_t index = NearestJunction(target);; index = mJunctions[index].previous) {
        if (glm::distance(way.back(), mJunctions[index].position) > kSamePlace)
            way.push_back(mJunctions[index].position);
        if (mJunctions[index].previous == index)
            break;
    }
    if (glm::distance(way.back(), mStart) > kSamePlace)
        way.push_back(mStart);
    std::ranges::reverse(way);
    return WithoutStraightCorners(way);
}

Polygon StreetGraph::Reach(double distance) const {
    constexpr size_t kSectors = 120;
    const auto heading = [](size_t sector) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(sector) / kSectors;
        return Point{std::cos(angle), std::sin(angle)};
    };
    std::vector<double> radii(kSectors);
    for (const Junction& junction : mJunctions) {
        if (junction.distance > distance)
            continue;
        const Point offset = junction.position - mStart;
        // The cross product is the distance sideways from the ray, so a junction pushes out all
        // the rays that pass within 45 m. At 300 m, straight along one heading, that includes two
        // more on either side, 3 degrees apart. Junctions behind give a negative length and change
        // nothing.
        for (size_t sector = 0; sector < kSectors; ++sector)
            if (std::abs(Cross(heading(sector), offset)) < 45)
                radii[sector] = std::max(radii[sector], glm::dot(heading(sector), offset));
    }
    for (int pass = 0; pass < 6; ++pass) {
        // Averaging reads a copy so that new radii do not leak into their neighbours within a
        // pass. Adding `kSectors - 1` steps back one sector without an unsigned value falling
        // below zero.
        const std::vector<double> rough = radii;
        for (size_t i = 0; i < kSectors; ++i)
            radii[i] = (rough[(i + kSectors - 1) % kSectors] + rough[i] + rough[(i + 1) % kSectors]) / 3;
    }
    Polygon ring;
    for (size_t sector = 0; sector < kSectors; ++sector)
        ring.push_back(mStart + heading(sector) * radii[sector]);
    return ring;
}

} // namespace Town
