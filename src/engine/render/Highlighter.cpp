/*
 * Draws a pulsing outline by handing each enabled mesh renderer under the object to DrawOnce twice
 * a frame, first with the silhouette material and then with the outline one. StartFlashing must
 * come first, as it makes both materials.
 */
#include "engine/render/Highlighter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"

namespace Engine {

void Highlighter::StartFlashing(Color from, Color to, float frequency) {
    if (!mOutline) {
        mSilhouette = MakeAsset<Material>(Shaders::kOutlinePrePass);
        mOutline = MakeAsset<Material>(Shaders::kOutlinePostPass);
    }
    mFlashing = true;
    mFrom = from;
    mTo = to;
    mFrequency = frequency;
    mPhase = 0;
}

void Highlighter::OnLateFrame() {
    if (!mFlashing)
        return;
    // The cosine eases the blend: phase 0 gives mFrom, 0.25 the middle, 0.5 gives mTo, and towards
    // 1 it returns to mFrom.
    mOutline->SetMainColor(Lerp(mFrom, mTo, (1 - std::cos(2 * kPi * mPhase)) / 2));
    mOutline->SetFloat("_SeeThrough", seeThrough);
    mPhase = Repeat(mPhase + mFrequency * Time::UnscaledDelta(), 1);

    for (const MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        const Object& object = renderer->GetObject();
        for (const Shared<Material>& material : {mSilhouette, mOutline})
            Rendering::Get().DrawOnce({renderer->GetMesh(), object.LocalToWorld(), material, object.GetLayer()});
    }
}

void Highlighter::Describe(Type<Highlighter>& type) {
    type.Unique().Setting("seeThrough", &Highlighter::seeThrough).Property("flashing", &Highlighter::IsFlashing);
}

} // namespace Engine
