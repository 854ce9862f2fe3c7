#include "engine/render/Light.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

PerRun<std::vector<Ref<Light>>> enabledLights;

} // namespace

Ref<Light> Light::Sun() {
    if (!Runtime::IsRunning()) {
        // While authoring no component is woken: the sun is the last light that the scenes say would be enabled.
        std::vector<Light*> lights = Scenes::FindAll<Light>();
        std::erase_if(lights, [](const Light* light) { return !light->IsEnabled(); });
        return lights.empty() ? nullptr : Ref(lights.back());
    }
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
