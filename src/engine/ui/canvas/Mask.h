#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Clips the graphics below its object to the object's rectangle, for the eye and for pointers.
class Mask : public Component {
public:
    /// Rounds the corners; half the shorter side, or more, gives a disc or a pill.
    float radius = 0;

    static void Describe(Type<Mask>& type);
};

} // namespace Engine
