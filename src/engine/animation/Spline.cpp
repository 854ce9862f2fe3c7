/*
 * Builds curves as chains of cubic Bézier segments and reads them by parameter or by distance. The
 * constructor, `Linear` and `Smooth` differ in how they place the two handles of a segment; after
 * that, points on the curve are computed in `Evaluate` alone. Reading by distance needs a table of
 * lengths, which `Distances` fills once and `ParameterAt` searches; `PoseAt` builds on both.
 */
#include "engine/animation/Spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

using Point = std::array<double, 3>;

// The exactness of `Length` and `ParameterAt` hangs on this: three segments make 96 chords and 97
// table entries.
constexpr std::size_t kStepsPerSegment = 32;

Point Widen(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 Narrow(const Point& p) {
    return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

/// `origin` + (`to` - `from`) × `factor`.
Point Offset(const Point& origin, const Point& from, const Point& to, double factor) {
    Point result;
    for (std::size_t axis = 0; axis < result.size(); ++axis)
        result[axis] = origin[axis] + (to[axis] - from[axis]) * factor;
    return result;
}

Point Mix(const Point& from, const Point& to, double factor) {
    return Offset(from, from, to, factor);
}

double Gap(const Point& a, const Point& b) {
    return std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
}

/// A single point still makes one segment, of no length.
std::size_t SegmentCount(std::size_t points, bool closed) {
    return closed || points < 2 ? points : points - 1;
}

} // namespace

Spline::Spline(std::span<const Knot> knots, bool closed) {
    for (std::size_t i = 0; i < SegmentCount(knots.size(), closed); ++i) {
        const Knot& from = knots[i];
        const Knot& to = knots[(i + 1) % knots.size()];
        mSegments.push_back({Widen(from.position), Widen(from.position + from.tangentOut),
                             Widen(to.position + to.tangentIn), Widen(to.position)});
    }
}

Spline Spline::Linear(std::span<const Vector3> points, bool closed) {
    Spline spline;
    for (std::size_t i = 0; i < SegmentCount(points.size(), closed); ++i) {
        const Point from = Widen(points[i]);
        const Point to = Widen(points[(i + 1) % points.size()]);
        spline.mSegments.push_back({from, Mix(from, to, 1.0 / 3), Mix(from, to, 2.0 / 3), to});
    }
    return spline;
}

Spline Spline::Smooth(std::span<const Vector3> points, bool closed) {
    const auto count = std::ssize(points);
    const auto at = [&](std::ptrdiff_t i) {
        // Indices run from -1 to count + 1: a closed curve wraps around, an open one repeats its
        // end points. With no points the loop below makes no call, so the remainder never divides
        // by 0.
        return Widen(points[closed ? (i + count) % count : std::clamp<std::ptrdiff_t>(i, 0, count - 1)]);
    };
    Spline spline;
    // A Catmull-Rom tangent is half the difference of the two neighbours, and a Bézier handle is a
    // third of the tangent: hence 1/6.
    for (std::ptrdiff_t i = 0; std::cmp_less(i, SegmentCount(points.size(), closed)); ++i)
        spline.mSegments.push_back({at(i), Offset(at(i), at(i - 1), at(i + 1), 1.0 / 6),
                                    Offset(at(i + 1), at(i + 2), at(i), 1.0 / 6), at(i + 1)});
    return spline;
}

double Spline::Length() const {
    const std::vector<double>& distances = Distances();
    return distances.empty() ? 0 : distances.back();
}

const std::vector<double>& Spline::Distances() const {
    // Segments are added only while a curve is built, before it is first measured, so the table
    // never has to be cleared.
    if (IsEmpty() || !mDistances.empty())
        return mDistances;
    const std::size_t steps = mSegments.size() * kStepsPerSegment;
    mDistances.reserve(steps + 1);
    mDistances.push_back(0);
    Point previous = Evaluate(0);
    for (std::size_t step = 1; step <= steps; ++step) {
        const Point point = Evaluate(static_cast<double>(step) / static_cast<double>(steps));
        mDistances.push_back(mDistances.back() + Gap(previous, point));
        previous = point;
    }
    return mDistances;
}

Spline::Point Spline::Evaluate(double parameter) const {
    if (IsEmpty())
        return {};
    // Not a number fails the comparison and counts as 0. With three segments, 0.5 gives 1.5, the
    // middle of segment 1; 1 gives 3, which the next line brings back to segment 2, with t = 1.
    const double along = (parameter > 0 ? std::min(parameter, 1.0) : 0) * static_cast<double>(mSegments.size());
    const std::size_t index = std::min(static_cast<std::size_t>(along), mSegments.size() - 1);
    const double t = along - static_cast<double>(index);

    const auto& [start, startHandle, endHandle, end] = mSegments[index];
    const Point middle = Mix(startHandle, endHandle, t);
    return Mix(Mix(Mix(start, startHandle, t), middle, t), Mix(middle, Mix(endHandle, end, t), t), t);
}

Vector3 Spline::Position(double parameter) const {
    return Narrow(Evaluate(parameter));
}

std::vector<Vector3> Spline::Sample(int count, double from, double to) const {
    std::vector<Vector3> samples;
    for (int i = 0; i < count && !IsEmpty(); ++i)
        samples.push_back(Position(std::lerp(from, to, count > 1 ? i / (count - 1.0) : 0.0)));
    return samples;
}

double Spline::ParameterAt(double distance) const {
    if (!(distance > 0) || !(Length() > 0))
        return 0;
    if (distance >= Length())
        return 1;
    const std::vector<double>& distances = Distances();
    // The distance lies strictly between 0 and the length here, so `after` is neither the first
    // entry nor the end, and `*after` is greater than `*before` even where entries repeat. Entries
    // 0, 1, 3 and distance 2 give step 1.5 of 2, thus 0.75.
    const auto after = std::ranges::upper_bound(distances, distance);
    const auto before = after - 1;
    const double step = static_cast<double>(before - distances.begin()) + (distance - *before) / (*after - *before);
    return step / static_cast<double>(distances.size() - 1);
}

Spline::Pose Spline::PoseAt(double fraction) const {
    // A short chord still has a direction where the derivative vanishes, as at a knot without handles.
    constexpr double kHalfChord = 1e-6;
    const double parameter = ParameterAt(fraction * Length());
    // `Evaluate` clamps, so at either end of the curve the chord is one-sided; dividing by its
    // measured length still gives a unit tangent.
    const Point behind = Evaluate(parameter - kHalfChord);
    const Point ahead = Evaluate(parameter + kHalfChord);
    const double chord = Gap(behind, ahead);
    const Vector3 tangent = chord > 0 ? Narrow(Offset({}, behind, ahead, 1 / chord)) : Vector3{};

    // Takes the tangent's share out of the upward direction. A vertical tangent leaves nothing,
    // and the fallback is then -z when climbing and +z when descending.
    const Vector3 up = (kUp - tangent * tangent.y).Normalized();
    return {Position(parameter), tangent, up == Vector3{} ? Vector3{0, 0, -tangent.y} : up};
}

} // namespace Engine
