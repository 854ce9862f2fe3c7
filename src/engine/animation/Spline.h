#pragma once

#include "engine/base/Maths.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

/// A chain of cubic Bézier segments.
///
/// The parameter runs from 0 to 1 and gives every segment an equal share, whatever its length. Sums are made in double
/// precision and no tolerance is absolute, so the points may be metres as well as degrees of latitude.
class Spline {
public:
    /// A point that the curve passes through, with its two handles relative to it.
    struct Knot {
        Vector3 position;
        Vector3 tangentIn;
        Vector3 tangentOut;
    };

    /// A place on the curve. `tangent` and `up` have unit length, but for a curve of no length.
    struct Pose {
        Vector3 position;
        Vector3 tangent;
        Vector3 up;
    };

    Spline() = default;
    Spline(std::span<const Knot> knots, bool closed);

    /// Straight lines from point to point.
    static Spline Linear(std::span<const Vector3> points, bool closed = false);
    /// A Catmull-Rom curve through every point.
    static Spline Smooth(std::span<const Vector3> points, bool closed = false);

    bool IsEmpty() const { return mSegments.empty(); }
    double Length() const;

    Vector3 Position(double parameter) const;
    /// The positions at `count` evenly spaced parameters, both ends included.
    std::vector<Vector3> Sample(int count, double from = 0, double to = 1) const;
    /// The parameter reached after travelling `distance` from the start.
    double ParameterAt(double distance) const;
    /// The pose at a fraction of the length, so that even steps give an even speed.
    Pose PoseAt(double fraction) const;

private:
    using Point = std::array<double, 3>;
    using Segment = std::array<Point, 4>;

    /// Measured when first needed: a curve that is only sampled by its parameter, as one drawn afresh in every frame,
    /// never is. So a curve is read from one thread at a time until then.
    const std::vector<double>& Distances() const;
    Point Evaluate(double parameter) const;

    std::vector<Segment> mSegments;
    mutable std::vector<double> mDistances; // From the start, at evenly spaced parameters.
};

} // namespace Engine
