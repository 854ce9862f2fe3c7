/*
 * Pairs a component that holds a mesh with one that draws it, and keeps a per-run list of the
 * enabled renderers. While running, `OnEnabled` and `OnDisabled` maintain that list, with each
 * renderer remembering its own index in it; while authoring, `AllEnabled` rebuilds it on every
 * call. The shape lookup and the world bounds are cached inside const getters, so reading them may
 * write the mutable fields.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

PerRun<std::vector<MeshRenderer*>> enabledRenderers;

} // namespace

void MeshShape::Describe(Type<MeshShape>& type) {
    type.Unique().Setting("mesh", &MeshShape::mesh);
}

MeshRenderer& MeshRenderer::AddTo(Object& object, Shared<Mesh> mesh, std::vector<Shared<Material>> materials) {
    object.GetOrAdd<MeshShape>().mesh = std::move(mesh);
    MeshRenderer& renderer = object.GetOrAdd<MeshRenderer>();
    renderer.materials = std::move(materials);
    return renderer;
}

const std::vector<Shared<Material>>& MeshRenderer::OwnMaterials() {
    // References to materials that are gone are dropped first, so the list does not keep growing
    // as slots are given new materials.
    std::erase_if(mOwnMaterials, [](const Ref<Material>& material) { return !material; });
    for (Shared<Material>& material : materials) {
        // A copy made by an earlier call is found in the list and kept, so repeated calls return
        // the same materials. One shared material in two slots becomes two separate copies.
        if (!material || std::ranges::count(mOwnMaterials, Ref(material.Get())) > 0)
            continue;
        material = material->Copy();
        material->SetName(material->Name() + " (own)");
        mOwnMaterials.emplace_back(material.Get());
    }
    return materials;
}

Shared<Material> MeshRenderer::OwnMaterial() {
    return materials.empty() ? nullptr : OwnMaterials().front();
}

const Shared<Mesh>& MeshRenderer::GetMesh() const {
    static const Shared<Mesh> kNone;
    if (!mShape)
        mShape = Get<MeshShape>();
    return mShape ? mShape->mesh : kNone;
}

const Box& MeshRenderer::Bounds() const {
    const Box local = GetMesh() ? GetMesh()->Bounds() : Box();
    const Matrix4& matrix = GetObject().LocalToWorld();
    // The world box is worked out again only when the mesh's box or the object's matrix differs
    // from those it was computed from.
    if (local != mBounds.local || matrix != mBounds.matrix)
        mBounds = {matrix, local, local.Transformed(matrix)};
    return mBounds.world;
}

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() {
    if (Runtime::IsRunning())
        return *enabledRenderers;
    // While authoring no component is woken: what a camera draws is what the scenes say would be enabled.
    *enabledRenderers = Scenes::FindAll<MeshRenderer>();
    std::erase_if(*enabledRenderers, [](const MeshRenderer* renderer) { return !renderer->IsEnabled(); });
    return *enabledRenderers;
}

void MeshRenderer::OnEnabled() {
    mPlaceInList = enabledRenderers->size();
    enabledRenderers->push_back(this);
}

void MeshRenderer::OnDisabled() {
    // The last renderer takes over the freed place, which makes removal cheap but changes the
    // order: disabling A in [A, B, C] gives C place 0 and leaves [C, B]. When this is the last
    // one, it is written onto itself and then popped.
    enabledRenderers->back()->mPlaceInList = mPlaceInList;
    (*enabledRenderers)[mPlaceInList] = enabledRenderers->back();
    enabledRenderers->pop_back();
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Unique()
        .Setting("materials", &MeshRenderer::materials)
        .Setting("castShadows", &MeshRenderer::castShadows)
        .Setting("receiveShadows", &MeshRenderer::receiveShadows)
        .Setting("lightmapIndex", &MeshRenderer::lightmapIndex)
        .Setting("lightmapTiling", &MeshRenderer::lightmapTiling)
        .Setting("staticBatch", &MeshRenderer::staticBatch);
}

} // namespace Engine
