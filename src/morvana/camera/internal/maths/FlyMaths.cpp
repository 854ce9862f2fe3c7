/*
 * Stateless geometry for a flying camera: where a ray crosses a height, how far two finger moves
 * agree, and how to turn about a pivot.
 */
#include "morvana/camera/internal/maths/FlyMaths.h"

using namespace Engine;

namespace Morvana {

Vector3 PointAtHeight(const Ray& ray, float height) {
    return ray.PointAt(Plane::Through(kUp * height, kUp).Intersect(ray).value_or(0));
}

float FingerAgreement(Vector2 firstMove, Vector2 secondMove) {
    return Dot(firstMove.Normalized(), secondMove.Normalized());
}

Vector3 SwingMove(Vector3 toPivot, Quaternion rotation, float pitchChange, float yawChange) {
    // The pitch is applied first, about the camera's own right axis, then the yaw about the
    // world's up.
    const Quaternion swing =
        Quaternion::AngleAxis(yawChange, kUp) * Quaternion::AngleAxis(pitchChange, rotation * kRight);
    // With the pivot 10 ahead, a yaw of 180 degrees gives a move of 20, to the pivot's far side.
    return toPivot - swing * toPivot;
}

} // namespace Morvana
