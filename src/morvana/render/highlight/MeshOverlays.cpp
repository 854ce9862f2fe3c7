/*
 * Lays extra meshes over existing ones: MeshCopies creates the objects, and Align moves them after
 * their sources. Two components each own such a set and call Align at enable and in every late
 * frame. MorvanaHightSystemV2 makes its copies at each enable and destroys them at disable,
 * whereas OutlinedBehaviour makes them once and afterwards hides and shows them.
 */
#include "morvana/render/highlight/MeshOverlays.h"

using namespace Engine;

namespace Morvana {

void MeshCopies::Add(Object& source, Object& parent, std::string_view prefix, const Shared<Material>& material) {
    Object& copy = Object::Create(std::string(prefix) + source.Name(), &parent);
    if (const MeshShape* shape = source.Get<MeshShape>())
        copy.Add<MeshShape>().mesh = shape->mesh;
    const MeshRenderer* original = source.Get<MeshRenderer>();
    // One entry for each material slot of the source, so three slots give the same material three
    // times; a source without a renderer gets none.
    copy.Add<MeshRenderer>().materials.assign(original ? original->materials.size() : 0, material);
    mCopies.push_back({source, copy});
}

void MeshCopies::Align() {
    for (const auto& [source, copy] : mCopies) {
        if (!copy)
            continue;
        // Also brings back what Hide switched off, which is how a re-enabled OutlinedBehaviour
        // shows its copies.
        copy->SetActive(bool(source));
        if (!source)
            continue;
        copy->SetPosition(source->Position());
        copy->SetRotation(source->Rotation());
        // Divided by the parent's scale so that the world scales match: a source of 2 under a
        // parent of 4 gets 0.5.
        copy->SetLocalScale(source->WorldScale() / (copy->Parent() ? copy->Parent()->WorldScale() : kUnitScale));
    }
}

void MeshCopies::Hide() {
    for (const Copy& copy : mCopies) {
        if (copy.object)
            copy.object->SetActive(false);
    }
}

void MeshCopies::Destroy() {
    // Hidden first, so that an enable within this frame does not take them for sources.
    Hide();
    for (const Copy& copy : std::exchange(mCopies, {})) {
        if (copy.object)
            copy.object->Destroy();
    }
}

void MorvanaHightSystemV2::OnEnabled() {
    // The renderers are gathered before the first Add, so the new copies, which have renderers
    // too, are not copied in turn.
    for (const Ref<MeshRenderer>& renderer : RenderersUnder(targets, ignoreTargets))
        mCopies.Add(renderer->GetObject(), GetObject(), "HL_Copy_", highLightMaterial);
    mCopies.Align();
}

void MorvanaHightSystemV2::Describe(Type<MorvanaHightSystemV2>& type) {
    type.Setting("targets", &MorvanaHightSystemV2::targets)
        .Setting("ignoreTargets", &MorvanaHightSystemV2::ignoreTargets)
        .Setting("highLightMaterial", &MorvanaHightSystemV2::highLightMaterial);
}

void OutlinedBehaviour::OnEnabled() {
    if (!std::exchange(mIsInit, true))
        MakeCopies();
    mCopies.Align();
}

void OutlinedBehaviour::MakeCopies() {
    // Gathered in full first, since the copies carry mesh shapes as well and could lie under a
    // target.
    std::vector<MeshShape*> shapes;
    for (const Ref<Object>& target : targets) {
        if (target)
            std::ranges::copy(scanMeshFilter ? target->GetAllInChildren<MeshShape>() : target->GetAll<MeshShape>(),
                              std::back_inserter(shapes));
    }
    for (const MeshShape* shape : shapes) {
        mCopies.Add(shape->GetObject(), GetObject(), "0utlinedPrePass_", outlinedMaterialPrePass);
        mCopies.Add(shape->GetObject(), GetObject(), "0utlinedPostPass_", outlinedMaterialPostPass);
    }
}

void OutlinedBehaviour::Describe(Type<OutlinedBehaviour>& type) {
    type.Setting("outlinedName", &OutlinedBehaviour::outlinedName)
        .Setting("scanMeshFilter", &OutlinedBehaviour::scanMeshFilter)
        .Setting("targets", &OutlinedBehaviour::targets)
        .Setting("outlinedMaterialPrePass", &OutlinedBehaviour::outlinedMaterialPrePass)
        .Setting("outlinedMaterialPostPass", &OutlinedBehaviour::outlinedMaterialPostPass);
}

} // namespace Morvana
