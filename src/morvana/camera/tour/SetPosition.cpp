/*
 * Puts its object at another object's position and rotation in one step, with no movement in
 * between.
 */
#include "morvana/camera/tour/SetPosition.h"

using namespace Engine;

namespace Morvana {

void SetPosition::ForcePosition(const Object& place) {
    GetObject().SetPosition(place.Position());
    GetObject().SetRotation(place.Rotation());
}

void SetPosition::Describe(Type<SetPosition>& type) {
    type.Operation("ForcePosition", &SetPosition::ForcePosition);
}

} // namespace Morvana
