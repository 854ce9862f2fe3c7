#include "morvana/building/axonometry/Framing.h"

#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace Morvana {

namespace {

std::optional<Box> BoxAround(const std::vector<Vector3>& points, const Matrix4& transform) {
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
        return shape.mesh ? BoxAround(shape.mesh->Data().positions, frame * shape.GetObject().LocalToWorld())
                          : std::nullopt;
    });
}

Box GetObjectsBounds(const FramedObjects& objects, Quaternion view) {
    return GetObjectsBounds(objects, Matrix4::Compose({}, view.Inverse()));
}

Box GetObjectsBounds(const FramedObjects& objects) {
    return UnionOver<MeshRenderer>(objects, [](const MeshRenderer& renderer) { return renderer.Bounds(); });
}

Vector3 GetCameraFromPosition(const Box& box, float fieldOfView, float aspect, Quaternion view, float coverage) {
    const float halfHeight = fieldOfView / 2 * kDegreesToRadians;
    const float halfWidth = std::atan(aspect * std::tan(halfHeight));
    const float toFront =
        std::max(box.extents.x / std::tan(halfWidth * coverage), box.extents.y / std::tan(halfHeight * coverage));
    return view * (box.center - kForward * (toFront + box.extents.z));
}

Vector2 OrbiterAnglesFor(Quaternion view) {
    const auto level = [](Vector3 direction) { return Vector3(direction.x, 0, direction.z).Normalized(); };
    const Vector3 forward = view * kForward;
    Vector3 heading = level(forward);
    if (heading == Vector3())
        heading = level(view * kUp) * (forward.y > 0 ? -1 : 1);
    return Vector2(SignedAngle(heading, -kRight, kUp), SignedAngle(heading, forward, view * kRight)) / 180;
}

float ShortWayRound(float current, float target) {
    const float turn = target - current;
    return turn > 1 ? target - 2 : turn < -1 ? target + 2 : target;
}

} // namespace Morvana
