/*
 * Works out how labels are pulled, kept inside an area, moved off other rectangles and tested for
 * overlap, and whether line segments cross. The functions keep no state and return a shift or an
 * answer, which the caller has to apply. ShiftOutside and ShiftClear build on the same helpers:
 * grow the area by the margin, list the four straight ways off it, and take the shortest that
 * stays in the room. ShiftClear adds a second step for labels that land on another area.
 */
#include "morvana/building/internal/labels/LabelMaths.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

using namespace Engine;

namespace Morvana {

// A 30 by 40 label has a diagonal of 50. With a radius of 10 and a point 100 away the strength is
// 40, before the limits. A push needs a negative `least`; with zero or more, a label that is too
// near is not pushed away.
Vector2 ForceToward(const Rect& label, Vector2 point, float radius, float least, float most) {
    const Vector2 way = point - label.Center();
    return way.Normalized() * Clamp(way.Length() - (label.Size().Length() + radius), least, most);
}

Vector2 ShiftInside(const Rect& label, const Rect& area, float margin) {
    const auto along = [margin](float low, float size, float areaLow, float areaSize) {
        const float room = areaSize - 2 * margin;
        // This case must come first, because the limits of the clamp below would cross for a label
        // larger than the room.
        if (size > room)
            return areaLow + areaSize / 2 - (low + size / 2);
        // The low edge may go from the margin to the last place where the far edge still fits. In
        // an area from 0 to 100 with margin 10, a label of size 20 may start from 10 to 70, so one
        // at -5 shifts by 15.
        return Clamp(low, areaLow + margin, areaLow + margin + room - size) - low;
    };
    return {along(label.x, label.width, area.x, area.width), along(label.y, label.height, area.y, area.height)};
}

namespace {

Rect Grown(const Rect& area, float margin) {
    return Rect::FromCorners(area.Min() - Vector2(margin, margin), area.Max() + Vector2(margin, margin));
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// Left, right, down and up: the shifts that take `label` just off `keptOff`.
std::array<Vector2, 4> WaysOff(const Rect& label, const Rect& keptOff) {
    // If the label spans 2 to 6 and the area 0 to 10 along x, the way left is 0 - 6 = -6 and the
    // way right is 10 - 2 = 8.
    return {Vector2(keptOff.x - label.Max().x, 0), Vector2(keptOff.Max().x - label.x, 0),
            Vector2(0, keptOff.y - label.Max().y), Vector2(0, keptOff.Max().y - label.y)};
}

Rect Shifted(const Rect& rect, Vector2 shift) {
    return {rect.Min() + shift, rect.Size()};
}

} // namespace

Vector2 ShiftOutside(const Rect& label, const Rect& area, float margin, const Rect& room) {
    const Rect keptOff = Grown(area, margin);
    if (!keptOff.Overlaps(label))
        return {};
    std::optional<Vector2> best;
    // The comparison is strict, so of two equally short ways the earlier in the order left, right,
    // down, up is kept.
    for (const Vector2 way : WaysOff(label, keptOff))
        if (IsWithin(Shifted(label, way), room) && (!best || way.SquaredLength() < best->SquaredLength()))
            best = way;
    return best.value_or(Vector2());
}

Vector2 ShiftClear(const Rect& label, const std::vector<Rect>& areas, float margin, const Rect& room) {
    // Gives the first area in list order that the shifted label would overlap, not the nearest
    // one, or null when it is clear.
    const auto landsOn = [&](Vector2 shift) -> const Rect* {
        const Rect moved = Shifted(label, shift);
        for (const Rect& area : areas)
            if (Grown(area, margin).Overlaps(moved))
                return &area;
        return nullptr;
    };
    // Buried under more than a few, it is not worth a search: it will be dimmed.
    constexpr int kMostInTheWay = 4;
    const auto inTheWay =
        std::ranges::count_if(areas, [&](const Rect& area) { return Grown(area, margin).Overlaps(label); });
    if (inTheWay == 0 || inTheWay > kMostInTheWay)
        return {};
    // The ways off each area that it lies on, then off whatever each of those lands on: one of them is the shortest
    // way out, unless the areas leave a gap narrower than the label, or wall it in.
    std::vector<Vector2> ways;
    // `from` is a copy because push_back may move the storage of `ways`, from which it can come.
    // The stored shift is the whole way from the label's first place, not just the second step.
    const auto addWaysOff = [&](Vector2 from, const Rect& area) {
        for (const Vector2 way : WaysOff(Shifted(label, from), Grown(area, margin)))
            ways.push_back(from + way);
    };
    const auto shortestClear = [&](std::span<const Vector2> tried) -> std::optional<Vector2> {
        std::vector<Vector2> sorted(tried.begin(), tried.end());
        std::ranges::sort(sorted, {}, &Vector2::SquaredLength);
        for (const Vector2 way : sorted)
            if (IsWithin(Shifted(label, way), room) && !landsOn(way))
                return way;
        return std::nullopt;
    };
    for (const Rect& area : areas)
        if (Grown(area, margin).Overlaps(label))
            addWaysOff({}, area);
    if (const std::optional<Vector2> way = shortestClear(ways))
        return *way;
    // The count is fixed before the loop, which appends to the same vector; otherwise second steps
    // would be extended in turn. A first way that lands on nothing has left the room, or it would
    // have been returned above, so it gets no second step.
    const size_t firstWays = ways.size();
    for (size_t index = 0; index < firstWays; ++index)
        if (const Rect* next = landsOn(ways[index]))
            addWaysOff(Vector2(ways[index]), *next);
    // Just the two-step ways are tried here, as the first ones have all failed.
    return shortestClear(std::span(ways).subspan(firstWays)).value_or(Vector2());
}

// Widths of 10 at x 0 and 12 give a doubled distance of 24. At scale 1 the sum is 20, so they are
// apart; at scale 1.5 it is 30, so they overlap along x. Both axes must overlap.
bool ScaleOverlapRect(const Rect& first, float firstScale, const Rect& second, float secondScale) {
    // Both sides are doubled: the distance between the centres, against the sum of the half sizes.
    return std::abs(2 * (first.x - second.x) + first.width - second.width) <
               first.width * firstScale + second.width * secondScale &&
           std::abs(2 * (first.y - second.y) + first.height - second.height) <
               first.height * firstScale + second.height * secondScale;
}

int orientation(Vector2 a, Vector2 b, Vector2 c) {
    const float turn = Cross(b - a, c - b);
    return Approximately(turn, 0) ? 0 : turn > 0 ? 1 : -1;
}

// Being in line is not enough, so `c` is also clamped to the box around the segment and must come
// out unchanged. For a segment from (0, 0) to (4, 4), the point (5, 5) is clamped to (4, 4) and
// fails.
bool pointOnLine(Vector2 a, Vector2 b, Vector2 c) {
    return orientation(a, b, c) == 0 && Max(Min(a, b), Min(c, Max(a, b))) == c;
}

// Segments cross when each has its ends on different sides of the other. Segments on one line have
// no sides: for (0, 0)-(4, 0) and (2, 0)-(6, 0) all the turns are 0, and the end (2, 0) lying on
// the first segment gives the answer.
bool segmentsIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    if (orientation(p1, p2, p3) != orientation(p1, p2, p4) && orientation(p3, p4, p1) != orientation(p3, p4, p2))
        return true;
    return pointOnLine(p1, p2, p3) || pointOnLine(p1, p2, p4) || pointOnLine(p3, p4, p1) || pointOnLine(p3, p4, p2);
}

} // namespace Morvana
