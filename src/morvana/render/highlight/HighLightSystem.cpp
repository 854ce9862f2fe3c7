/*
 * Draws meshes a second time for one separate camera. An enabled HighLightSystemObject looks up
 * the HighLightSystemCamera in the scene, and in each late frame submits its renderers' meshes
 * with its own material to the camera named there. The static list holds the objects between their
 * enable and disable.
 */
#include "morvana/render/highlight/HighLightSystem.h"

#include "engine/base/PerRun.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

#include <bit>

using namespace Engine;

namespace Morvana {
namespace {

PerRun<std::vector<Ref<HighLightSystemObject>>> objectsList;

} // namespace

void HighLightSystemCamera::OnFirstFrame() {
    mCamera->CopyFrom(*Ref(Get<Camera>()));
}

void HighLightSystemCamera::Describe(Type<HighLightSystemCamera>& type) {
    type.Requires<Camera>()
        .Setting("objectMask", &HighLightSystemCamera::objectMask)
        .Setting("mCamera", &HighLightSystemCamera::mCamera);
}

const std::vector<Ref<HighLightSystemObject>>& HighLightSystemObject::ObjectsList() {
    return *objectsList;
}

void HighLightSystemObject::Init() {
    mRenderers = RenderersUnder({GetObject()});
    mIsInit = true;
}

void HighLightSystemObject::OnEnabled() {
    // Renderers are collected at the first enable; children added later are drawn after another
    // Init.
    if (!mIsInit)
        Init();
    objectsList->push_back(this);
    mRestoreLayer = GetObject().GetLayer();
    // When none is found, OnLateFrame draws nothing until a later enable finds one.
    mHighLightCamera = Scenes::FindFirst<HighLightSystemCamera>();
}

void HighLightSystemObject::OnLateFrame() {
    if (!mHighLightCamera)
        return;
    const std::uint32_t mask = mHighLightCamera->objectMask.bits;
    // The lowest set bit is the layer: mask 40 (bits 3 and 5) gives 3. An empty mask would count
    // 32 zeros, so it is turned into 0.
    const int layer = mask ? std::countr_zero(mask) : 0;
    for (const Ref<MeshRenderer>& renderer : mRenderers) {
        if (renderer)
            Rendering::Get().DrawOnce(
                {renderer->GetMesh(), renderer->GetObject().LocalToWorld(), mat, layer, mHighLightCamera->mCamera});
    }
}

void HighLightSystemObject::OnDisabled() {
    std::erase(*objectsList, Ref(this));
    GetObject().SetLayer(mRestoreLayer);
}

void HighLightSystemObject::Describe(Type<HighLightSystemObject>& type) {
    type.Setting("mat", &HighLightSystemObject::mat).Operation("Init", &HighLightSystemObject::Init);
}

} // namespace Morvana
