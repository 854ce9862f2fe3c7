#include "engine/render/Light.h"

#include "engine/base/PerRun.h"

namespace Engine {
namespace {

PerRun<std::vector<Ref<Light>>> enabledLights;

} // namespace

Ref<Light> Light::Sun() {
    return enabledLights->empty() ? nullptr : enabledLights->back();
}

void Light::OnEnabled() {
    enabledLights->push_back(this);
}

void Light::OnDisabled() {
    std::erase(*enabledLights, Ref(this));
}

void Light::Describe(Type<Light>& type) {
    type.Unique()
        .Setting("color", &Light::color)
        .Setting("intensity", &Light::intensity)
        .Setting("shadows", &Light::shadows)
        .Setting("shadowStrength", &Light::shadowStrength);
}

} // namespace Engine
