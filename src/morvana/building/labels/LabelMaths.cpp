/*
 * Geometry for placing labels: a pull towards a point, a shift back into an area, an overlap test
 * for scaled rectangles and a crossing test for segments. Nothing is stored or moved here; callers
 * get a vector or an answer. The segment test rests on pointOnLine, and both rest on the sign
 * given by orientation.
 */
#include "morvana/building/labels/LabelMaths.h"

using namespace Engine;

namespace Morvana {

Vector2 ForceToward(const Rect& label, Vector2 point, float radius, float least, float most) {
    const Vector2 way = point - label.Center();
    return way.Normalized() * Clamp(way.Length() - (label.Size().Length() + radius), least, most);
}

Vector2 ShiftInside(const Rect& label, const Rect& area, float margin) {
    const auto along = [margin](float low, float size, float areaLow, float areaSize) {
        const float room = areaSize - 2 * margin;
        // A label of 90 in an area of 100 with margin 10 has a room of 80, so it is centred: its
        // low edge goes to 5, inside the margin on both sides.
        if (size > room)
            return areaLow + areaSize / 2 - (low + size / 2);
        return Clamp(low, areaLow + margin, areaLow + margin + room - size) - low;
    };
    return {along(label.x, label.width, area.x, area.width), along(label.y, label.height, area.y, area.height)};
}

bool ScaleOverlapRect(const Rect& first, float firstScale, const Rect& second, float secondScale) {
    // Both sides are doubled: the distance between the centres, against the sum of the half sizes.
    return std::abs(2 * (first.x - second.x) + first.width - second.width) <
               first.width * firstScale + second.width * secondScale &&
           std::abs(2 * (first.y - second.y) + first.height - second.height) <
               first.height * firstScale + second.height * secondScale;
}

int orientation(Vector2 a, Vector2 b, Vector2 c) {
    const float turn = Cross(b - a, c - b);
    // Turns close to zero count as straight, so rounding does not give nearly aligned points a
    // side.
    return Approximately(turn, 0) ? 0 : turn > 0 ? 1 : -1;
}

bool pointOnLine(Vector2 a, Vector2 b, Vector2 c) {
    return orientation(a, b, c) == 0 && Max(Min(a, b), Min(c, Max(a, b))) == c;
}

bool segmentsIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    if (orientation(p1, p2, p3) != orientation(p1, p2, p4) && orientation(p3, p4, p1) != orientation(p3, p4, p2))
        return true;
    // Reached also by segments on one line, where the turns are all 0 and an end lying on the
    // other segment decides.
    return pointOnLine(p1, p2, p3) || pointOnLine(p1, p2, p4) || pointOnLine(p3, p4, p1) || pointOnLine(p3, p4, p2);
}

} // namespace Morvana
