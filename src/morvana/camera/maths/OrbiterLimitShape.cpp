/*
 * Converts between an orbiter's pose, two angles and a distance, and the camera's offset from the
 * centre. Limited keeps a pose in range, OffsetOf places the camera for it, PoseAt reads a pose
 * back from an offset, and Pinched changes the distance part alone. Nothing here keeps state
 * beyond the settings.
 */
#include "morvana/camera/maths/OrbiterLimitShape.h"

#include "engine/reflect/Type.h"

using namespace Engine;

namespace Morvana {

NomalizedVector3::NomalizedVector3(Vector3 vector) {
    // Equal factors do not stay at 1: (1, 1, 1) becomes about 0.577 on each axis.
    const Vector3 unit = vector.Normalized();
    x = unit.x;
    y = unit.y;
    z = unit.z;
}

void NomalizedVector3::Describe(Type<NomalizedVector3>& type) {
    type.Setting("x", &NomalizedVector3::x).Setting("y", &NomalizedVector3::y).Setting("z", &NomalizedVector3::z);
}

Vector3 OrbiterLimitShape::Limited(Vector3 pose, bool wrapsAround) const {
    return {wrapsAround ? horizontalLimit.Repeat(pose.x) : horizontalLimit.Clamp(pose.x), verticalLimit.Clamp(pose.y),
            Clamp01(pose.z)};
}

Vector3 OrbiterLimitShape::OffsetOf(Vector3 pose) const {
    const float horizontal = kPi * pose.x;
    // At 0.5 the cosine is 0 and the horizontal angle loses its effect. The default limit of 0.495
    // stops at 89.1 degrees, just short of that pole.
    const float vertical = kPi * pose.y;
    const Vector3 direction(std::cos(horizontal) * std::cos(vertical), std::sin(vertical),
                            std::sin(horizontal) * std::cos(vertical));
    return LerpUnclamped(direction * sizeMin * distanceLimit.min, direction * sizeMax * distanceLimit.max, pose.z);
}

Vector3 OrbiterLimitShape::PoseAt(Vector3 offset, float currentX) const {
    const Vector3 inwards = Vector3(-offset.x, 0, -offset.z).Normalized();
    float x = SignedAngle(inwards, -kRight, kUp) / 180;
    // Keeps the angle continuous across the seam at 1 and -1. From a current 0.9, a measured -0.95
    // becomes 1.05, a turn of 0.15 instead of 1.85 the other way.
    if (x - currentX > 1)
        x -= 2;
    else if (x - currentX < -1)
        x += 2;
    return {x, Angle(inwards, -offset) / 180, distanceLimit.InverseLerp(offset.Length())};
}

float OrbiterLimitShape::Pinched(float distance, float scale) const {
    // The scale acts on the real distance, not on the 0 to 1 share. With limits 1 and 10, a share
    // of 0.5 is 5.5; a spread of 1.1 makes it 4.95, a share of about 0.44.
    return distanceLimit.InverseLerp((2 - scale) * distanceLimit.Lerp(distance));
}

void OrbiterLimitShape::Describe(Type<OrbiterLimitShape>& type) {
    type.Setting("sizeMin", &OrbiterLimitShape::sizeMin)
        .Setting("sizeMax", &OrbiterLimitShape::sizeMax)
        .Setting("horizontalLimit", &OrbiterLimitShape::horizontalLimit)
        .Setting("verticalLimit", &OrbiterLimitShape::verticalLimit)
        .Setting("distanceLimit", &OrbiterLimitShape::distanceLimit);
}

} // namespace Morvana
