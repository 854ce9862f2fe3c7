/*
 * Registers the probe positions as a setting of the component.
 */
#include "engine/render/LightProbeGroup.h"

namespace Engine {

void LightProbeGroup::Describe(Type<LightProbeGroup>& type) {
    type.Unique().Setting("probePositions", &LightProbeGroup::probePositions);
}

} // namespace Engine
