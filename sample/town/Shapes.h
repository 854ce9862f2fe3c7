#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace Town {

/// Metres east and north of the residence.
using Point = glm::dvec2;
using Path = std::vector<Point>;
/// Anticlockwise, without a repeated first point.
using Polygon = std::vector<Point>;

struct Segment {
    Point from;
    Point to;

    double Length() const { return glm::distance(from, to); }
    Point Direction() const { return glm::normalize(to - from); }
    Point At(double fraction) const { return from + (to - from) * fraction; }
    Point Nearest(Point point) const;
    double DistanceTo(Point point) const { return glm::distance(point, Nearest(point)); }
};

/// The vector turned a quarter to the left.
inline Point Left(Point vector) {
    return {-vector.y, vector.x};
}
inline double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Segment> Edges(const Polygon& polygon);
Segment LongestEdge(const Polygon& polygon);
double Area(const Polygon& polygon);
Point Middle(const Polygon& polygon);
double Length(const Path& path);
/// The point of the path after this many metres.
Point Along(const Path& path, double distance);
/// The same path with no step longer than `step`.
Path Subdivide(const Path& path, double step);
Path Closed(Polygon polygon);
/// Stands on `base`, to its left.
Polygon Rectangle(Segment base, double depth);
/// Where the lines through two segments meet.
std::optional<Point> Meeting(Segment a, Segment b);

// These take convex polygons only.
bool Contains(const Polygon& polygon, Point point);
/// The part on the left of the line through the segment.
Polygon KeepLeft(const Polygon& polygon, Segment line);
/// The piece of the line through the segment that lies in the polygon.
std::optional<Segment> Chord(const Polygon& polygon, Segment line);
Polygon Overlap(Polygon polygon, const Polygon& other);
Polygon Inset(const Polygon& polygon, double distance);

} // namespace Town
