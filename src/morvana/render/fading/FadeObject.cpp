/*
 * Counts which objects are inside a trigger and turns that into two states, faded and not. The
 * first entry calls Buildlist, which gives the renderers materials of their own, and fades to 0;
 * when mInsideMap empties, a fade to 1 runs and its callback puts the shared materials back. Alpha
 * changes reach ApplyAlpha, which writes colours, switches the blend set-up and updates renderers
 * and colliders. OnFrame drops objects that went away without an exit.
 */
#include "morvana/render/fading/FadeObject.h"

#include "engine/base/text/Text.h"

using namespace Engine;

namespace Morvana {

void FadeObject::Buildlist() {
    // The fade under way must end first: a fade back to 1 would otherwise call
    // RestoredSharedMaterials at its end and take away the copies made below.
    StopFade();
    if (mShowsCopies)
        RestoredSharedMaterials();
    mMaterialsItem.clear();
    mOriginalMaterials.clear();
    mRenderers = RenderersUnder(targets.empty() ? ObjectList{GetObject()} : targets);
    for (const Ref<MeshRenderer>& renderer : mRenderers) {
        // Noted before OwnMaterials is called, as these are what RestoredSharedMaterials hands
        // back.
        mOriginalMaterials[renderer] = renderer->materials;
        for (const Shared<Material>& material : renderer->OwnMaterials())
            Collect(material);
    }
    mShowsCopies = true;
    // The copies are not in the transparent set-up, whatever those before them were.
    mAlphaMode = false;
    ApplyAlpha();
}

void FadeObject::RestoredSharedMaterials() {
    mShowsCopies = false;
    for (const auto& [renderer, materials] : mOriginalMaterials) {
        if (renderer)
            renderer->materials = materials;
    }
}

void FadeObject::SetupMaterialWithBlendMode(Material& material, BlendMode mode) {
    material.SetFloat("_Mode", float(mode));
    if (mode < BlendMode::Opaque || mode > BlendMode::Transparent)
        return;
    const bool cutout = mode == BlendMode::Cutout;
    const bool blended = mode >= BlendMode::Fade;
    material.SetFloat("_SrcBlend", mode == BlendMode::Fade ? 5 : 1);
    material.SetFloat("_DstBlend", blended ? 10 : 0);
    material.SetFloat("_ZWrite", !blended);
    material.SetKeyword(Material::kAlphaTestKeyword, cutout);
    material.SetKeyword("_ALPHABLEND_ON", mode == BlendMode::Fade);
    material.SetKeyword("_ALPHAPREMULTIPLY_ON", mode == BlendMode::Transparent);
    material.SetQueue(blended ? RenderQueue::kTransparent : cutout ? RenderQueue::kCutout : -1);
}

void FadeObject::OnTriggerEnter(Collider& other) {
    if (!Counts(other))
        return;
    // A count, not a flag: an object with two colliders goes to 1 and 2 on the way in, and after
    // the first exit it still stands at 1, so the fade back waits for the second.
    ++mInsideMap[other.GetObject()];
    SetState(true);
}

void FadeObject::OnTriggerExit(Collider& other) {
    if (!Counts(other))
        return;
    if (const auto entry = mInsideMap.find(other.GetObject()); entry != mInsideMap.end() && --entry->second == 0)
        mInsideMap.erase(entry);
    SetState(!mInsideMap.empty());
}

void FadeObject::OnFrame() {
    // No exit is reported for what is deactivated or destroyed inside.
    if (std::erase_if(mInsideMap,
                      [](const auto& entry) { return !entry.first || !entry.first->IsActiveInHierarchy(); }))
        SetState(!mInsideMap.empty());
}

void FadeObject::ApplyAlpha() {
    const bool alphaMode = ShownAlpha() != 1;
    // The blend set-up is rewritten just when alpha leaves or reaches 1; the steps between change
    // colours alone.
    const bool modeChanged = std::exchange(mAlphaMode, alphaMode) != alphaMode;
    for (const auto& [material, initialAlpha, bmode] : mMaterialsItem) {
        // Scales the alpha noted in Collect, not the current one, so that steps do not add up: 0.8
        // at alpha 0.5 gives 0.4 each time.
        material->SetColor(ColorProperty(*material), material->MainColor().WithAlpha(initialAlpha * ShownAlpha()));
        if (modeChanged)
            SetupUrpMaterialWithBlendModeFunction(*material, alphaMode ? BlendMode::Fade : bmode);
    }
    UpdateVisibility(mRenderers);
    UpdateColliders();
}

bool FadeObject::Counts(const Collider& collider) const {
    return colliderTagList.empty() || std::ranges::count(colliderTagList, collider.GetObject().Tag()) > 0;
}

void FadeObject::SetState(bool faded) {
    if (std::exchange(mState, faded) == faded)
        return;
    if (faded) {
        Buildlist();
        FadeTo(0);
    } else {
        FadeTo(1, [this] { RestoredSharedMaterials(); });
    }
}

void FadeObject::Collect(const Shared<Material>& material) {
    // A null material yields an empty name and returns at the check below, before anything
    // dereferences it.
    const std::string shader = material ? Text::ToLower(material->ShaderName()) : "";
    const auto mentions = [&](std::string_view word) { return shader.find(word) != std::string::npos; };
    if (!mentions("urp"))
        return;
    FadeMaterialItem item{material, material->MainColor().a};
    // For these shaders the mode to go back to is read from _Mode, so 1.0 becomes Cutout; the
    // others go back to Opaque.
    if (mentions("standard") || mentions("hdrp"))
        item.bmode = BlendMode(TruncateToInt(material->GetFloat("_Mode")));
    mMaterialsItem.push_back(std::move(item));
}

void FadeObject::UpdateColliders() {
    const bool solid = ShownAlpha() != 0;
    if (!disableRendererCollider || std::exchange(mColliderState, solid) == solid)
        return;
    for (const Ref<MeshRenderer>& renderer : mRenderers) {
        if (Collider* collider = renderer ? renderer->Get<Collider>() : nullptr)
            collider->SetEnabled(solid);
    }
}

void FadeObject::Describe(Type<FadeObject>& type) {
    type.Inherits<AFader>()
        .Setting("colliderTagList", &FadeObject::colliderTagList)
        .Setting("disableRendererCollider", &FadeObject::disableRendererCollider)
        .Operation("Buildlist", &FadeObject::Buildlist)
        .Operation("RestoredSharedMaterials", &FadeObject::RestoredSharedMaterials);
}

} // namespace Morvana
