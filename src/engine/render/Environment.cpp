/*
 * Chooses the atmosphere that the world is drawn with. Enabled environments stand in a list in the
 * order of their enabling, and Current takes the last of them, or a shared default when there is
 * none. Disabling the newest one therefore brings back the one enabled before it.
 */
#include "engine/render/Environment.h"

#include "engine/base/PerRun.h"

namespace Engine {
namespace {

PerRun<std::vector<Ref<Environment>>> enabledEnvironments;
PerRun<Atmosphere> defaultAtmosphere;

} // namespace

// The result refers to the component or the default itself, so changes made through it reach later
// callers.
Atmosphere& Environment::Current() {
    return enabledEnvironments->empty() ? *defaultAtmosphere : *enabledEnvironments->back();
}

void Environment::OnEnabled() {
    enabledEnvironments->push_back(this);
}

void Environment::OnDisabled() {
    std::erase(*enabledEnvironments, Ref(this));
}

void Environment::Describe(Type<Environment>& type) {
    type.Unique()
        .Setting("zenithColor", &Environment::zenithColor)
        .Setting("horizonColor", &Environment::horizonColor)
        .Setting("groundColor", &Environment::groundColor)
        .Setting("clouds", &Environment::clouds)
        .Setting("ambientSky", &Environment::ambientSky)
        .Setting("ambientGround", &Environment::ambientGround)
        .Setting("ambientIntensity", &Environment::ambientIntensity)
        .Setting("lightmap", &Environment::lightmap)
        .Setting("fog", &Environment::fog)
        .Setting("fogStart", &Environment::fogStart)
        .Setting("fogEnd", &Environment::fogEnd)
        .Setting("exposure", &Environment::exposure);
}

} // namespace Engine
