/*
 * Paints a list of materials in the colour of a variable, at once or by a routine that blends over
 * time. A new colour first ends the running blend, so at most one paints at a time. The flag
 * variable is raised when a blend begins and lowered through one common method, whether the blend
 * finishes or is cut short.
 */
#include "morvana/bindings/relays/MaterialsColorBinding.h"

using namespace Engine;

namespace Morvana {

void MaterialsColorBinding::OnEnabled() {
    Follow(color, &MaterialsColorBinding::Color_Variable_onChanged);
    if (color && syncOnEnable)
        Color_Variable_onChanged();
}

void MaterialsColorBinding::OnDisabled() {
    // The order matters: with following stopped, no further change can begin a blend, and with the
    // blend ended, none can paint over the restored default.
    StopFollowing();
    EndTransition();
    if (restoreOnDisable)
        ResetValue();
}

void MaterialsColorBinding::SetColor(Color target) {
    EndTransition();
    // Without an active object the colour is painted directly, not through a routine.
    if (useCoroutine && GetObject().IsActiveInHierarchy())
        mTransition = Start(Transition(target));
    else
        Paint(target);
}

void MaterialsColorBinding::ResetValue() {
    if (color)
        Paint(color->defaultValue);
}

void MaterialsColorBinding::Paint(Color value) const {
    for (const Shared<Material>& material : m_Materials)
        if (material)
            SetMaterialColor(*material, value);
}

Routine MaterialsColorBinding::Transition(Color target) {
    mIsInTransition = true;
    if (isLerping)
        isLerping->Set(true);
    // The first material sets the start for all, so the others jump to its colour. If it is
    // missing, start equals target and the rest get the final colour from the first step.
    const Color start = !m_Materials.empty() && m_Materials.front() ? GetMaterialColor(*m_Materials.front()) : target;
    Routine paint = Over(transitionTime, [&](float t) { Paint(t < 1 ? Lerp(start, target, t) : target); });
    AWAIT(paint);
    EndTransition();
}

void MaterialsColorBinding::EndTransition() {
    mTransition.Stop();
    // The exchange lowers the flag variable once per transition, so calls without one leave it
    // untouched.
    if (std::exchange(mIsInTransition, false) && isLerping)
        isLerping->Set(false);
}

void MaterialsColorBinding::Describe(Type<MaterialsColorBinding>& type) {
    using Self = MaterialsColorBinding;
    type.Setting("m_Materials", &Self::m_Materials)
        .Setting("color", &Self::color)
        .Setting("useCoroutine", &Self::useCoroutine)
        .Setting("transitionTime", &Self::transitionTime)
        .Setting("syncOnEnable", &Self::syncOnEnable)
        .Setting("restoreOnDisable", &Self::restoreOnDisable)
        .Setting("isLerping", &Self::isLerping)
        .Operation("SetColor", &Self::SetColor)
        .Operation("ResetValue", &Self::ResetValue);
}

} // namespace Morvana
