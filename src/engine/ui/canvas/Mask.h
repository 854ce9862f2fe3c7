#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/canvas/UiRaycast.h"

namespace Engine {

/// Clips the graphics on and below its object to the object's rectangle, for the eye and for pointers.
class Mask final : public Component, public RaycastFilter {
public:
    /// Rounds the corners; half the shorter side, or more, gives a disc or a pill.
    float radius = 0;

    bool AcceptsHit(Vector2 screenPoint, const Camera* camera) override;

    static void Describe(Type<Mask>& type);
};

} // namespace Engine
