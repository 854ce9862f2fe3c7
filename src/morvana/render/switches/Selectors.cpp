#include "morvana/render/switches/Selectors.h"

using namespace Engine;

namespace Morvana {
namespace {

MeshRenderer* FindRenderer(Ref<MeshRenderer>& renderer, const Component& owner) {
    if (!renderer)
        renderer = owner.Get<MeshRenderer>();
    if (!renderer)
        Log::Error("[{}] Renderer component not found", owner.GetObject().Name());
    return renderer.Get();
}

} // namespace

std::optional<int> SteppedIndex(int index, int count, int step, bool loop) {
    const int next = index + step;
    if (next >= 0 && next < count)
        return next;
    if (!loop || count == 0)
        return std::nullopt;
    return step > 0 ? 0 : count - 1;
}

void ChangeMaterial::SetMaterialValue(int index) {
    Initialise();
    if (index < 0 || index >= std::ssize(materialList))
        return;
    mId = index;
    std::vector<Shared<Material>> slots = targetRenderer->OwnMaterials();
    slots.at(rendererMaterialId) = materialList[index].mat;
    targetRenderer->materials = std::move(slots);
    if (updateDynamicGiMaterial)
        targetRenderer->UpdateIndirectLightMaterials();
    for (const Ref<ReflectionProbe>& probe : reflectionProbeList)
        probe->RenderProbe();
    onMaterialChange.Raise(materialList[index].materialName);
    onMaterialChangeID.Raise(index);
}

void ChangeMaterial::Next(bool loop) {
    if (const std::optional<int> next = SteppedIndex(mId, int(materialList.size()), 1, loop))
        SetMaterialValue(*next);
}

void ChangeMaterial::Previous(bool loop) {
    if (const std::optional<int> previous = SteppedIndex(mId, int(materialList.size()), -1, loop))
        SetMaterialValue(*previous);
}

void ChangeMaterial::SetFromList() {
    materialList.clear();
    for (const Shared<Material>& material : mList)
        materialList.push_back({material ? material->Name() : "", material});
}

void ChangeMaterial::Initialise() {
    if (std::exchange(mInitialised, true))
        return;
    if (FindRenderer(targetRenderer, *this) && setDefaultMaterial >= 0)
        SetMaterialValue(setDefaultMaterial);
}

void ChangeMaterial::OnEnabled() {
    Initialise();
}

void ChangeMaterial::MaterialEntry::Describe(Type<MaterialEntry>& type) {
    type.Setting("materialName", &MaterialEntry::materialName).Setting("mat", &MaterialEntry::mat);
}

void ChangeMaterial::Describe(Type<ChangeMaterial>& type) {
    using Engine::Overload;
    type.Setting("targetRenderer", &ChangeMaterial::targetRenderer)
        .Setting("rendererMaterialId", &ChangeMaterial::rendererMaterialId)
        .Setting("updateDynamicGiMaterial", &ChangeMaterial::updateDynamicGiMaterial)
        .Setting("reflectionProbeList", &ChangeMaterial::reflectionProbeList)
        .Setting("setDefaultMaterial", &ChangeMaterial::setDefaultMaterial)
        .Setting("onMaterialChange", &ChangeMaterial::onMaterialChange)
        .Setting("onMaterialChangeID", &ChangeMaterial::onMaterialChangeID)
        .Setting("mList", &ChangeMaterial::mList)
        .Setting("materialList", &ChangeMaterial::materialList)
        .Property("materialValue", &ChangeMaterial::materialValue, &ChangeMaterial::SetMaterialValue)
        .Operation("SetMaterialValue", &ChangeMaterial::SetMaterialValue)
        .Operation("Next", &ChangeMaterial::Next)
        .Operation("Previous", &ChangeMaterial::Previous)
        .Operation("NextLoop", &ChangeMaterial::NextLoop)
        .Operation("PreviousLoop", &ChangeMaterial::PreviousLoop)
        .Operation("SetFromList", &ChangeMaterial::SetFromList);
}

void ChangeEmissive::SetCurrentValue(int index) {
    if (index < 0 || index >= std::ssize(emissiveList))
        return;
    MeshRenderer& renderer = Renderer();
    changeId = index;
    const EmissiveEntry& entry = emissiveList[index];
    if (updateDynamicGiEmissive) {
        renderer.SetIndirectLightEmission(entry.color);
    } else {
        std::vector<Shared<Material>> slots = renderer.OwnMaterials();
        slots.at(rendererMaterialId)->SetColor(emissiveMaterialPropertyName, entry.color);
        renderer.materials = std::move(slots);
    }
    onEmissiveChange.Raise(entry.name);
}

void ChangeEmissive::Next(bool loop) {
    if (const std::optional<int> next = SteppedIndex(changeId, int(emissiveList.size()), 1, loop))
        SetCurrentValue(*next);
}

void ChangeEmissive::Previous(bool loop) {
    if (const std::optional<int> previous = SteppedIndex(changeId, int(emissiveList.size()), -1, loop))
        SetCurrentValue(*previous);
}

MeshRenderer& ChangeEmissive::Renderer() {
    if (!targetRenderer)
        targetRenderer = Get<MeshRenderer>();
    return *targetRenderer;
}

void ChangeEmissive::OnEnabled() {
    FindRenderer(targetRenderer, *this);
}

void ChangeEmissive::EmissiveEntry::Describe(Type<EmissiveEntry>& type) {
    type.Setting("name", &EmissiveEntry::name).Setting("color", &EmissiveEntry::color);
}

void ChangeEmissive::Describe(Type<ChangeEmissive>& type) {
    type.Setting("targetRenderer", &ChangeEmissive::targetRenderer)
        .Setting("rendererMaterialId", &ChangeEmissive::rendererMaterialId)
        .Setting("emissiveMaterialPropertyName", &ChangeEmissive::emissiveMaterialPropertyName)
        .Setting("updateDynamicGiEmissive", &ChangeEmissive::updateDynamicGiEmissive)
        .Setting("onEmissiveChange", &ChangeEmissive::onEmissiveChange)
        .Setting("emissiveList", &ChangeEmissive::emissiveList)
        .Property("CurrentValue", &ChangeEmissive::CurrentValue, &ChangeEmissive::SetCurrentValue)
        .Operation("Next", &ChangeEmissive::Next)
        .Operation("Previous", &ChangeEmissive::Previous)
        .Operation("NextLoop", &ChangeEmissive::NextLoop)
        .Operation("PreviousLoop", &ChangeEmissive::PreviousLoop);
}

void UpdateReflectionProbes::UpdateProbes() {
    if (!useCoroutine)
        RenderAll();
    else if (!mPass)
        mPass = Start(Pass());
}

void UpdateReflectionProbes::UpdateProbe(Ref<ReflectionProbe> probe) {
    RenderId = probe->RenderProbe();
}

void UpdateReflectionProbes::RenderAll() {
    for (const Ref<ReflectionProbe>& probe : probes)
        RenderId = probe->RenderProbe();
}

Routine UpdateReflectionProbes::Pass() {
    RenderId = -1;
    for (size_t index = 0; index < probes.size(); ++index) {
        RenderId = probes[index]->RenderProbe();
        const Wait pause = Wait::Seconds(delayBetweenProbeUpdating);
        AWAIT(pause);
    }
}

void UpdateReflectionProbes::OnEnabled() {
    if (updateOnEnable)
        UpdateProbes();
    if (repeatUpdate)
        mTimer = CallEvery(startTime, repeatTime, [this] { UpdateProbes(); });
}

void UpdateReflectionProbes::OnDisabled() {
    mTimer.Stop();
    // A pass stopped here would never clear itself, and a new one could not start on an object going inactive.
    mPass.Stop();
    mPass = {};
    if (updateOnDisable)
        RenderAll();
}

void UpdateReflectionProbes::Describe(Type<UpdateReflectionProbes>& type) {
    type.Setting("repeatUpdate", &UpdateReflectionProbes::repeatUpdate)
        .Setting("updateOnEnable", &UpdateReflectionProbes::updateOnEnable)
        .Setting("updateOnDisable", &UpdateReflectionProbes::updateOnDisable)
        .Setting("startTime", &UpdateReflectionProbes::startTime)
        .Setting("repeatTime", &UpdateReflectionProbes::repeatTime)
        .Setting("probes", &UpdateReflectionProbes::probes)
        .Setting("useCoroutine", &UpdateReflectionProbes::useCoroutine)
        .Setting("delayBetweenProbeUpdating", &UpdateReflectionProbes::delayBetweenProbeUpdating)
        .Property("RenderId", &UpdateReflectionProbes::RenderId)
        .Operation("UpdateProbes", &UpdateReflectionProbes::UpdateProbes)
        .Operation("UpdateProbe", &UpdateReflectionProbes::UpdateProbe);
}

} // namespace Morvana
