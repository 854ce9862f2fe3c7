/*
 * Plane geometry for the town plan: measuring paths and polygons, and cutting convex shapes with
 * straight lines. Polygons run anticlockwise, so their inside lies on the left of each edge, where
 * `SideOf` is zero or more. `Edges` feeds the polygon functions, and `Crossing` serves both
 * `KeepLeft` and `Chord`. `Overlap` and `Inset` are repeated calls of `KeepLeft`.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace Town {

namespace {

double SideOf(Segment line, Point point) {
    return Cross(line.Direction(), point - line.from);
}

// Zero counts as left, so a line through a corner is not found on both edges when it passes from
// one side to the other there. Signed distances 3 and -1 give the fraction 3 / 4 of the edge.
std::optional<Point> Crossing(Segment edge, Segment line) {
    const double from = SideOf(line, edge.from);
    const double to = SideOf(line, edge.to);
    if ((from >= 0) == (to >= 0))
        return std::nullopt;
    return edge.At(from / (from - to));
}

} // namespace

Point Segment::Nearest(Point point) const {
    const Point span = to - from;
    return At(std::clamp(glm::dot(point - from, span) / glm::dot(span, span), 0.0, 1.0));
}

std::vector<Segment> Edges(const Polygon& polygon) {
    std::vector<Segment> edges;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Segment edge{polygon[i], polygon[(i + 1) % polygon.size()]};
        // Dropping tiny edges keeps `Direction` from normalising a zero vector.
        if (edge.Length() > 1e-6)
            edges.push_back(edge);
    }
    return edges;
}

Segment LongestEdge(const Polygon& polygon) {
    // Needs a polygon with at least one edge left by `Edges`.
    return std::ranges::max(Edges(polygon), {}, &Segment::Length);
}

double Area(const Polygon& polygon) {
    double area = 0;
    // The signed sum is positive for an anticlockwise outline and negative for a clockwise one.
    for (const Segment& edge : Edges(polygon))
        area += Cross(edge.from, edge.to) / 2;
    return area;
}

Point Middle(const Polygon& polygon) {
    Point sum{0};
    for (const Segment& edge : Edges(polygon))
        sum += (edge.from + edge.to) * Cross(edge.from, edge.to);
    // The sign of the area cancels that of the sum, so the direction of the outline does not
    // matter, but the area must not be zero.
    return sum / (6 * Area(polygon));
}

double Length(const Path& path) {
    double length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

Point Along(const Path& path, double distance) {
    for (size_t i = 1; i < path.size(); ++i) {
        const Segment step{path[i - 1], path[i]};
        if (distance < step.Length())
            return step.At(distance / step.Length());
        distance -= step.Length();
    }
    // A distance beyond the end gives the last point, so the path must not be empty.
    return path.back();
}

Path Subdivide(const Path& path, double step) {
    Path result{path.front()};
    for (size_t i = 1; i < path.size(); ++i) {
        const Segment segment{path[i - 1], path[i]};
        // A step of 60 with a limit of 25 becomes 3 pieces of 20. A step of no length gives 0
        // pieces, which removes repeated points.
        const double pieces = std::ceil(segment.Length() / step);
        for (int piece = 1; piece <= pieces; ++piece)
            result.push_back(segment.At(piece / pieces));
    }
    return result;
}

Path Closed(Polygon polygon) {
    polygon.push_back(polygon.front());
    return polygon;
}

Polygon Rectangle(Segment base, double depth) {
    const Point inwards = Left(base.Direction()) * depth;
    return {base.from, base.to, base.to + inwards, base.from + inwards};
}

std::optional<Point> Meeting(Segment a, Segment b) {
    const double turn = Cross(a.Direction(), b.Direction());
    // `turn` is the sine of the angle between the lines, so nearly parallel ones have no meeting.
    // The result may lie beyond the ends of both segments.
    if (std::abs(turn) < 1e-6)
        return std::nullopt;
    return a.from + a.Direction() * (Cross(b.from - a.from, b.Direction()) / turn);
}

bool Contains(const Polygon& polygon, Point point) {
    // Without the size check, an empty polygon would contain every point. The border counts as
    // inside.
    return polygon.size() >= 3 &&
           std::ranges::all_of(Edges(polygon), [&](Segment edge) { return SideOf(edge, point) >= 0; });
}

Polygon KeepLeft(const Polygon& polygon, Segment line) {
    Polygon kept;
    // Adding the start of an edge before its crossing keeps the outline in order. A shape wholly
    // on the right comes out empty.
    for (const Segment& edge : Edges(polygon)) {
        if (SideOf(line, edge.from) >= 0)
            kept.push_back(edge.from);
        if (const auto crossing = Crossing(edge, line))
            kept.push_back(*crossing);
    }
    return kept;
}

std::optional<Segment> Chord(const Polygon& polygon, Segment line) {
    Path ends;
    for (const Segment& edge : Edges(polygon))
        if (const auto crossing = Crossing(edge, line))
            ends.push_back(*crossing);
    if (ends.size() != 2 || glm::distance(ends[0], ends[1]) < 1)
        return std::nullopt;
    // The ends are found in outline order, so they are swapped where needed to run the way of
    // `line`.
    if (glm::dot(ends[1] - ends[0], line.Direction()) < 0)
        std::swap(ends[0], ends[1]);
    return Segment{ends[0], ends[1]};
}

Polygon Overlap(Polygon polygon, const Polygon& other) {
    for (const Segment& edge : Edges(other))
        polygon = KeepLeft(polygon, edge);
    return polygon;
}

Polygon Inset(const Polygon& polygon, double distance) {
    Polygon result = polygon;
    // The cuts come from the original edges, and a distance too large for the shape leaves it
    // empty.
    for (const Segment& edge : Edges(polygon)) {
        const Point inwards = Left(edge.Direction()) * distance;
        result = KeepLeft(result, {edge.from + inwards, edge.to + inwards});
    }
    return result;
}

} // namespace Town
