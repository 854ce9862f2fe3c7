/*
 * Fades a set of renderers by giving them transparent material copies while the shown alpha
 * differs from 1, and the originals at exactly 1. The first ApplyAlpha builds the copies; each
 * call rewrites their colours from the recorded originals and then chooses the list to show. Alpha
 * can also follow a variable, which is listened to between OnEnabled and OnDisabled. Disabling
 * puts the originals back but keeps alpha and the copies for the next enable.
 */
#include "morvana/render/fading/FadeObjects.h"

using namespace Engine;

namespace Morvana {

void FadeObjects::Buildlist() {
    // Otherwise the copies would be taken for the originals.
    SetAlphaMode(false);
    // Makes the ApplyAlpha below run Build again, whatever the alpha.
    mIsInit = false;
    ApplyAlpha();
}

void FadeObjects::OnEnabled() {
    if (floatVariableSync) {
        floatVariableSync->onChanged.Add(this, &FadeObjects::OnAlphaVariableChanged);
        SetAlpha(floatVariableSync->Value());
    }
    // Needed even after SetAlpha, which does nothing when the variable still holds the stored
    // alpha, although the last disable has put the originals back.
    ApplyAlpha();
    if (syncMaterialColor)
        syncMaterialColor->onChanged.Add(this, &FadeObjects::OnColorSyncChanged);
}

void FadeObjects::OnDisabled() {
    if (floatVariableSync)
        floatVariableSync->onChanged.RemoveAll(this);
    if (syncMaterialColor)
        syncMaterialColor->onChanged.RemoveAll(this);
    // Both outlive a disable, and would swap the copies back in at their next step.
    StopFade();
    mColorSync.Stop();
    SetAlphaMode(false);
}

void FadeObjects::ApplyAlpha() {
    if (!std::exchange(mIsInit, true))
        Build();
    for (const auto& [renderer, data] : mRendererDataMap) {
        for (size_t slot = 0; slot < data.copyMaterials.size(); ++slot) {
            Material* copy = data.copyMaterials[slot].Get();
            // Starts from the colour recorded in Build, so 0.8 at alpha 0.5 is 0.4 however often
            // this runs.
            const Color original = data.originalColors[slot];
            if (copy && copy->Has(ColorProperty(*copy)))
                copy->SetColor(ColorProperty(*copy), original.WithAlpha(original.a * ShownAlpha()));
        }
    }
    SetAlphaMode(ShownAlpha() != 1);
    UpdateVisibility(mRenderers);
}

void FadeObjects::Build() {
    mRendererDataMap.clear();
    mRenderers =
        RenderersUnder(targets, ignoreTargets, includeRendererInactive ? Search::IncludeInactive : Search::ActiveOnly);
    for (const Ref<MeshRenderer>& renderer : mRenderers) {
        RendererData& data = mRendererDataMap[renderer] = {renderer->materials};
        for (const Shared<Material>& original : data.originalMaterials) {
            // A null original still fills its slot in both lists, so that one index fits
            // materials, copies and colours.
            const Shared<Material>& copy = data.copyMaterials.emplace_back(original ? original->Copy() : nullptr);
            data.originalColors.push_back(original ? original->GetColor(ColorProperty(*original)) : Colors::kClear);
            if (!copy)
                continue;
            copy->SetName(copy->Name() + " FadeObjectsCopy");
            SetupUrpMaterialWithBlendModeFunction(*copy, BlendMode::Fade);
        }
    }
}

void FadeObjects::SetAlphaMode(bool showCopies) {
    if (std::exchange(mAlphaMode, showCopies) == showCopies)
        return;
    for (const auto& [renderer, data] : mRendererDataMap) {
        if (renderer)
            renderer->materials = showCopies ? data.copyMaterials : data.originalMaterials;
    }
}

void FadeObjects::OnAlphaVariableChanged() {
    if (syncWithAnimation)
        FadeTo(floatVariableSync->Value());
    else
        SetAlpha(floatVariableSync->Value());
}

void FadeObjects::OnColorSyncChanged() {
    if (!syncMaterialColor->Value()) {
        mColorSync.Stop();
        ApplyAlpha();
    } else if (!mColorSync) {
        // Reached only with no loop running, so that repeated notices of true do not start a
        // second one.
        mColorSync = Start(SyncColors());
    }
}

Routine FadeObjects::SyncColors() {
    // Has no end of its own: it runs until mColorSync is stopped.
    while (true) {
        ApplyAlpha();
        AWAIT(Wait::NextFrame());
    }
}

void FadeObjects::Describe(Type<FadeObjects>& type) {
    type.Inherits<AFader>()
        .Setting("ignoreTargets", &FadeObjects::ignoreTargets)
        .Setting("floatVariableSync", &FadeObjects::floatVariableSync)
        .Setting("syncWithAnimation", &FadeObjects::syncWithAnimation)
        .Setting("includeRendererInactive", &FadeObjects::includeRendererInactive)
        .Setting("syncMaterialColor", &FadeObjects::syncMaterialColor)
        .Operation("Buildlist", &FadeObjects::Buildlist);
}

} // namespace Morvana
