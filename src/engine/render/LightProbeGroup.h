#pragma once

#include "engine/base/maths/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// The places where indirect light is sampled, in the local space of its object. Lighting is baked, so the drawing
/// does not read them at run time; they are kept, saved and loaded for the authoring tools.
class LightProbeGroup : public Component {
public:
    std::vector<Vector3> probePositions;

    static void Describe(Type<LightProbeGroup>& type);
};

} // namespace Engine
