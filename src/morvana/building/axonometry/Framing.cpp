/*
 * Fits a camera to a set of objects. The bounds overloads reduce the objects to one box, and the
 * one that takes a view gives that box in the view's axes, which is the form
 * `GetCameraFromPosition` expects before it turns the result back into the world. `FreeArea`
 * supplies the part of the picture that the box may fill. The last two functions turn a view into
 * orbiter angles and choose the nearer equivalent of an angle. Nothing is kept between calls.
 */
#include "morvana/building/axonometry/Framing.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

std::optional<Box> BoxAround(const std::vector<Vector3>& points, const Matrix4& transform) {
    // Without this, the infinite start values below would come out as the corners.
    if (points.empty())
        return std::nullopt;
    Vector3 low = kUnitScale * kInfinity;
    Vector3 high = -low;
    for (const Vector3& point : points) {
        const Vector3 placed = transform.TransformPoint(point);
        low = Min(low, placed);
        high = Max(high, placed);
    }
    return Box::FromCorners(low, high);
}

/// Merges the boxes that `measure` gives for the components of one class on the active objects.
template <class T, class Measure>
Box UnionOver(const FramedObjects& objects, Measure measure) {
    // Stays unset until a first box arrives: starting from `Box()` would stretch each union to the
    // origin.
    std::optional<Box> all;
    for (const Ref<Object>& object : objects) {
        if (!object || !object->IsActiveInHierarchy())
            continue;
        for (const T* component : object->GetAllInChildren<T>()) {
            const std::optional<Box> box = measure(*component);
            if (all && box)
                all->Enclose(*box);
            else if (box)
                all = box;
        }
    }
    return all.value_or(Box());
}

} // namespace

Box GetObjectsBounds(const FramedObjects& objects, const Matrix4& frame) {
    return UnionOver<MeshShape>(objects, [&](const MeshShape& shape) {
        // `LocalToWorld` applies first, then `frame`. A shape without a mesh adds nothing.
        return shape.mesh ? BoxAround(shape.mesh->Data().positions, frame * shape.GetObject().LocalToWorld())
                          : std::nullopt;
    });
}

Box GetObjectsBounds(const FramedObjects& objects, Quaternion view) {
    // A rotation alone, so the box is still measured from the world's origin.
    return GetObjectsBounds(objects, Matrix4::Compose({}, view.Inverse()));
}

Box GetObjectsBounds(const FramedObjects& objects) {
    return UnionOver<MeshRenderer>(objects, [](const MeshRenderer& renderer) { return renderer.Bounds(); });
}

Vector3 GetCameraFromPosition(const Box& box, float fieldOfView, float aspect, Quaternion view, float coverage,
                              const Rect& within) {
    // The part's middle and half sizes as tangents of their angles from the camera's axis.
    const float tanHigh = std::tan(fieldOfView / 2 * kDegreesToRadians);
    const Vector2 tangents(aspect * tanHigh, tanHigh);
    const Vector2 middle = (within.Center() * 2 - Vector2(1, 1)) * tangents;
    // `coverage` scales these angles, not the tangents. With a 60 degree field, the whole height
    // and coverage 0.5, the half angle of 30 degrees becomes 15, and a box of half height 1 has
    // its front 1 / tan 15 = 3.73 away.
    const float halfWidth = std::atan(within.width * tangents.x);
    const float halfHeight = std::atan(within.height * tangents.y);
    const float toFront =
        std::max(box.extents.x / std::tan(halfWidth * coverage), box.extents.y / std::tan(halfHeight * coverage));
    const float toMiddle = toFront + box.extents.z;
    // For a part right of the middle, `middle.x` is positive and the camera moves left, which puts
    // the box to the right in the picture.
    return view * (box.center - Vector3(middle.x * toMiddle, middle.y * toMiddle, toMiddle));
}

Rect FreeArea(const Rect& screen, const std::vector<Rect>& panels, float aspect) {
    // Every rectangle between the edges of the screen and of the panels is tried: a few panels make a few thousand.
    std::vector<float> xs{screen.x, screen.Max().x};
    std::vector<float> ys{screen.y, screen.Max().y};
    for (const Rect& panel : panels) {
        for (const float x : {panel.x, panel.Max().x})
            if (x > screen.x && x < screen.Max().x)
                xs.push_back(x);
        for (const float y : {panel.y, panel.Max().y})
            if (y > screen.y && y < screen.Max().y)
                ys.push_back(y);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    // A gap between two buttons is no place for a picture.
    const float narrowest = std::min(screen.width, screen.height) / 4;
    Rect best = screen;
    float bestSize = 0;
    // Repeated edges do no harm: they give a part of size 0, which never beats `bestSize`.
    for (size_t left = 0; left < xs.size(); ++left)
        for (size_t right = left + 1; right < xs.size(); ++right)
            for (size_t bottom = 0; bottom < ys.size(); ++bottom)
                for (size_t top = bottom + 1; top < ys.size(); ++top) {
                    const Rect part = Rect::FromCorners({xs[left], ys[bottom]}, {xs[right], ys[top]});
                    // Off the middle of the screen a picture looks lost: at its edge, by half.
                    const float offMiddle = std::abs(part.Center().x - screen.Center().x) / (screen.width / 2);
                    // On a 1600 by 900 screen with a panel over the left 400 and aspect 1, the
                    // part from 400 to 1600 has its centre 200 off, so `offMiddle` is 0.25 and the
                    // size is 900 * 0.875 = 787.5.
                    const float size = std::min(part.width, part.height * aspect) * (1 - offMiddle / 2);
                    if (size <= bestSize || std::min(part.width, part.height) < narrowest ||
                        std::ranges::any_of(panels, [&](const Rect& panel) { return panel.Overlaps(part); }))
                        continue;
                    best = part;
                    bestSize = size;
                }
    return best;
}

Vector2 OrbiterAnglesFor(Quaternion view) {
    const auto level = [](Vector3 direction) { return Vector3(direction.x, 0, direction.z).Normalized(); };
    const Vector3 forward = view * kForward;
    Vector3 heading = level(forward);
    // Looking straight up or down leaves no level direction. The view's up then gives the heading,
    // reversed when looking up because it points backwards there.
    if (heading == Vector3())
        heading = level(view * kUp) * (forward.y > 0 ? -1 : 1);
    return Vector2(SignedAngle(heading, -kRight, kUp), SignedAngle(heading, forward, view * kRight)) / 180;
}

float ShortWayRound(float current, float target) {
    // In half turns a full turn is 2. From 0.9 to -0.8 the turn is -1.7, so the result is 1.2, a
    // move of 0.3. It may lie outside -1 to 1, and one correction is enough for differences up to
    // 3.
    const float turn = target - current;
    return turn > 1 ? target - 2 : turn < -1 ? target + 2 : target;
}

} // namespace Morvana
