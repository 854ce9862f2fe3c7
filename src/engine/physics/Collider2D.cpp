/*
 * Finds which enabled 2D colliders overlap and tells listeners when a pair begins or ceases to do
 * so. `StepColliders2D` takes the world shape of each enabled collider, tests them pair by pair
 * and compares the result with the set kept from the step before. `Report` passes the differences
 * to trigger or collision listeners. The list and the set in `colliders` are shared with
 * `OnEnabled` and `OnDisabled`, which may run while listeners are being told.
 */
#include "engine/physics/Collider2D.h"

#include "engine/base/PerRun.h"

#include <set>

namespace Engine {

namespace {

struct Colliders2D {
    std::vector<Ref<Collider2D>> enabled;
    /// The one made first first.
    std::set<std::pair<Ref<Collider2D>, Ref<Collider2D>>> overlapping;
};

PerRun<Colliders2D> colliders;

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

/// The extent of a polygon along an axis.
std::pair<float, float> Project(const Polygon2D& polygon, Vector2 axis) {
    // Corners at 1, 4 and 2 along the axis give {1, 4}. The axis need not have unit length, so an
    // extent compares only with others along the same axis.
    float low = kInfinity;
    float high = -kInfinity;
    for (const Vector2 corner : polygon.corners) {
        const float along = Dot(corner, axis);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return {low, high};
}

/// Whether some edge of `edges` separates the two polygons.
bool Separates(const Polygon2D& edges, const Polygon2D& first, const Polygon2D& second) {
    // A separating axis test, which holds for convex outlines only: if two of them lie apart, the
    // normal of some edge shows a gap between their extents. {0, 2} and {3, 5} leave a gap, while
    // {0, 2} and {2, 4} touch and so count as meeting.
    const std::size_t count = edges.corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Vector2 edge = edges.corners[(index + 1) % count] - edges.corners[index];
        const Vector2 axis{-edge.y, edge.x};
        // An edge without length, as in a box of zero width, has no normal to project on.
        if (axis.SquaredLength() == 0)
            continue;
        const auto [firstLow, firstHigh] = Project(first, axis);
        const auto [secondLow, secondHigh] = Project(second, axis);
        if (firstHigh < secondLow || secondHigh < firstLow)
            return true;
    }
    return false;
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float squared = along.SquaredLength();
    // Clamping keeps the nearest point on the segment. For the point (5, 3) and a segment from (0,
    // 0) to (4, 0), 20 / 16 becomes 1, and the distance is taken to (4, 0). A segment without
    // length would divide by zero, so its start is used.
    const float t = squared == 0 ? 0 : std::clamp(Dot(point - from, along) / squared, 0.f, 1.f);
    return (point - (from + along * t)).Length();
}

bool Inside(Vector2 point, const Polygon2D& polygon) {
    // Convex, in either winding: the point is on one side of every edge.
    int sides = 0;
    const std::size_t count = polygon.corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const float side =
            Cross(polygon.corners[(index + 1) % count] - polygon.corners[index], point - polygon.corners[index]);
        // Bit 1 records a positive side and bit 2 a negative one; a point in line with an edge
        // adds neither. Both together make 3, which means outside.
        sides |= side > 0 ? 1 : side < 0 ? 2 : 0;
    }
    return sides != 3;
}

bool Meet(const Polygon2D& first, const Polygon2D& second) {
    // The edges of both are tried, since the axis that separates them may belong to just one.
    return !Separates(first, first, second) && !Separates(second, first, second);
}

bool Meet(const Circle2D& first, const Circle2D& second) {
    return Distance(first.center, second.center) <= first.radius + second.radius;
}

bool Meet(const Polygon2D& polygon, const Circle2D& circle) {
    // A small circle deep inside the polygon reaches no edge, so the edges alone would miss it.
    if (Inside(circle.center, polygon))
        return true;
    const std::size_t count = polygon.corners.size();
    for (std::size_t index = 0; index < count; ++index)
        if (DistanceToSegment(circle.center, polygon.corners[index], polygon.corners[(index + 1) % count]) <=
            circle.radius)
            return true;
    return false;
}

// `std::visit` in `Overlaps` needs a `Meet` for either order of the two types.
bool Meet(const Circle2D& circle, const Polygon2D& polygon) {
    return Meet(polygon, circle);
}

template <class Listener, class Callback>
void Tell(const Ref<Collider2D>& told, const Ref<Collider2D>& other, Callback callback) {
    // A callback told earlier in the step may have destroyed either collider. The loop below tests
    // `other` again before each call for the same reason.
    if (!told || !other)
        return;
    for (Listener* listener : told->GetObject().GetAll<Listener>())
        if (other)
            dynamic_cast<Component&>(*listener).Guarded([&] { (listener->*callback)(*other); });
}

void Report(const Ref<Collider2D>& first, const Ref<Collider2D>& second, bool begins) {
    if (!first || !second)
        return;
    if (first->isTrigger || second->isTrigger) {
        const auto callback = begins ? &TriggerListener2D::OnTriggerEnter2D : &TriggerListener2D::OnTriggerExit2D;
        Tell<TriggerListener2D>(first, second, callback);
        Tell<TriggerListener2D>(second, first, callback);
    } else {
        const auto callback =
            begins ? &CollisionListener2D::OnCollisionEnter2D : &CollisionListener2D::OnCollisionExit2D;
        Tell<CollisionListener2D>(first, second, callback);
        Tell<CollisionListener2D>(second, first, callback);
    }
}

} // namespace

bool Overlaps(const Shape2D& first, const Shape2D& second) {
    return std::visit([](const auto& one, const auto& other) { return Meet(one, other); }, first, second);
}

void Collider2D::OnEnabled() {
    colliders->enabled.emplace_back(this);
}

void Collider2D::OnDisabled() {
    std::erase(colliders->enabled, this);
    // With its pairs gone from the set, the next step finds no difference to report as an exit.
    std::erase_if(colliders->overlapping,
                  [this](const auto& pair) { return pair.first == this || pair.second == this; });
}

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Setting("isTrigger", &Collider2D::isTrigger).Setting("offset", &Collider2D::offset);
}

Shape2D BoxCollider2D::WorldShape() const {
    const Vector2 half = size / 2;
    Polygon2D box;
    // The corners run around the box, so the outline stays convex however the object is turned. A
    // mirrored object reverses the winding, which the tests above accept.
    for (const Vector2 corner :
         {Vector2(-half.x, -half.y), Vector2(half.x, -half.y), Vector2(half.x, half.y), Vector2(-half.x, half.y)})
        box.corners.push_back(Flat(GetObject().TransformPoint(Vector3(offset + corner, 0))));
    return box;
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Inherits<Collider2D>().Setting("size", &BoxCollider2D::size);
}

Shape2D CircleCollider2D::WorldShape() const {
    // The radius is scaled by hand: a radius of 0.5 at scale (2, -3) becomes 1.5.
    const Vector3 scale = GetObject().WorldScale();
    return Circle2D{Flat(GetObject().TransformPoint(Vector3(offset, 0))),
                    radius * std::max(std::abs(scale.x), std::abs(scale.y))};
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Inherits<Collider2D>().Setting("radius", &CircleCollider2D::radius);
}

void StepColliders2D() {
    // Each shape is worked out once per step rather than once per pair.
    std::vector<std::pair<Ref<Collider2D>, Shape2D>> shapes;
    for (const Ref<Collider2D>& collider : colliders->enabled)
        shapes.emplace_back(collider, collider->WorldShape());
    std::set<std::pair<Ref<Collider2D>, Ref<Collider2D>>> overlapping;
    for (std::size_t first = 0; first < shapes.size(); ++first)
        for (std::size_t second = first + 1; second < shapes.size(); ++second) {
            Ref<Collider2D> one = shapes[first].first;
            Ref<Collider2D> other = shapes[second].first;
            if (&one->GetObject() == &other->GetObject() || (one->isTrigger && other->isTrigger) ||
                !Overlaps(shapes[first].second, shapes[second].second))
                continue;
            // A pair is stored one way round whatever the order of the enabled list, so that it
            // compares equal from step to step.
            if (one->Id() > other->Id())
                std::swap(one, other);
            overlapping.emplace(one, other);
        }

    // The new set is stored before any listener runs, because a callback may disable a collider,
    // and `OnDisabled` then edits the stored set. The loops below go over local copies.
    const auto before = std::exchange(colliders->overlapping, overlapping);
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> begun;
    // `set_difference` needs both ranges sorted alike, which the sets are. If the pairs were AB
    // and BC and are now BC and CD, AB has ended and CD has begun.
    std::ranges::set_difference(before, overlapping, std::back_inserter(ended));
    std::ranges::set_difference(overlapping, before, std::back_inserter(begun));
    for (const auto& [first, second] : ended)
        Report(first, second, false);
    for (const auto& [first, second] : begun)
        Report(first, second, true);
}

} // namespace Engine
