/*
 * Holds one alpha value and changes it at once or over time, leaving to the subclass's ApplyAlpha
 * what the scene then shows. FadeTo starts the Fade routine, whose steps go through SetAlpha, and
 * that calls ApplyAlpha when the stored number has changed. The static helpers switch a material's
 * blend set-up and find its colour property, and UpdateVisibility turns renderers off at alpha 0.
 */
#include "morvana/render/fading/AFader.h"

#include "morvana/toolbox/ShaderKeyRemaps.h"

using namespace Engine;

namespace Morvana {

void AFader::SetAlpha(float alpha) {
    if (std::exchange(mAlpha, alpha) != alpha)
        ApplyAlpha();
}

void AFader::SetupUrpMaterialWithBlendModeFunction(Material& material, BlendMode mode) {
    if (mode < BlendMode::Opaque || mode > BlendMode::Transparent)
        return;
    const bool opaque = mode == BlendMode::Opaque;
    const bool cutout = mode == BlendMode::Cutout;
    // Cutout is neither opaque nor blended: it gets _AlphaClip 1, _Surface 1 and the tag
    // TransparentCutout, yet has its DepthOnly pass enabled.
    const bool blended = !opaque && !cutout;
    material.SetSurface(opaque ? Surface::Opaque : cutout ? Surface::Cutout : Surface::Transparent);
    if (mode == BlendMode::Transparent)
        material.SetFloat("_SrcBlend", 1);
    material.SetFloat("_AlphaClip", cutout);
    material.SetFloat("_Surface", !opaque);
    material.SetFloat("_BlendModePreserveSpecular", mode != BlendMode::Fade);
    material.SetKeyword("_ALPHAPREMULTIPLY_ON", !opaque);
    material.SetKeyword("_SURFACE_TYPE_TRANSPARENT", !opaque);
    material.SetPassEnabled("DepthOnly", !blended);
    material.SetTag("RenderType", opaque ? "Opaque" : cutout ? "TransparentCutout" : "Transparent");
}

void AFader::FadeTo(float alpha, std::function<void()> onFinish) {
    mFade.Stop();
    const RoutineHandle fade = Start(Fade(alpha, std::move(onFinish)));
    // One that ended at once may have started the next from its callback.
    if (fade)
        mFade = fade;
}

void AFader::UpdateVisibility(const std::vector<Ref<MeshRenderer>>& renderers) {
    const bool visible = ShownAlpha() != 0;
    // With disableRenderer off the exchange is not reached, so the remembered state stays as it
    // was.
    if (!disableRenderer || std::exchange(mRendererVisibility, visible) == visible)
        return;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer)
            renderer->SetEnabled(visible);
    }
}

std::string AFader::ColorProperty(const Material& material) {
    return UrpShaderKeyRemap::RemapStd2Urp("_Color", *material.GetShader());
}

Routine AFader::Fade(float target, std::function<void()> onFinish) {
    const float start = mAlpha;
    // The last step takes the target itself, because subclasses compare the shown alpha with
    // exactly 0 and 1.
    Routine fade = Over(AlphaTransitionTime, [&](float t) { SetAlpha(t < 1 ? SmoothStep(start, target, t) : target); });
    AWAIT(fade);
    // Cleared before the callback, so that a FadeTo made there neither stops this routine while it
    // still runs nor loses its new handle.
    mFade = {};
    if (onFinish)
        onFinish();
}

void AFader::Describe(Type<AFader>& type) {
    type.Setting("targets", &AFader::targets)
        .Setting("AlphaTransitionTime", &AFader::AlphaTransitionTime)
        .Setting("disableRenderer", &AFader::disableRenderer)
        .Property("Alpha", &AFader::Alpha, &AFader::SetAlpha)
        .Operation("SetAlphaAnimated", [](AFader& fader, float alpha) { fader.FadeTo(alpha); });
}

} // namespace Morvana
