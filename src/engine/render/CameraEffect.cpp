/*
 * Gathers the effects that stand beside a camera and gives them the shared means to draw one
 * picture into another. Copy wraps its source in a material of the "Copy" shader and hands it to
 * Blit, which binds the output and draws a single quad over its pixels.
 */
#include "engine/render/CameraEffect.h"

#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/internal/draw/MeshDrawer.h"

namespace Engine {

std::vector<CameraEffect*> CameraEffect::Of(const Camera& camera) {
    std::vector<CameraEffect*> effects;
    for (Component* component : camera.GetObject().Components())
        if (auto* effect = dynamic_cast<CameraEffect*>(component); effect && effect->IsActiveAndEnabled())
            effects.push_back(effect);
    return effects;
}

void CameraEffect::Blit(Texture* source, const EffectOutput& output, Material& material) {
    static constexpr Matrix4 kInPlace;
    // Without a source the material keeps the main texture it already has.
    if (source)
        material.SetMainTexture(Shared<Texture>(source));
    output.target.BeginScene();
    glViewport(int(output.pixels.x), int(output.pixels.y), int(output.pixels.width), int(output.pixels.height));
    // A scissor rectangle left on by earlier drawing would cut the quad off.
    glDisable(GL_SCISSOR_TEST);
    const Shared<Mesh> quad = Mesh::Quad();
    MeshDrawer([](const ShaderVariant&) {}).Draw({quad.Get(), quad->Parts()[0], &material, &kInPlace});
}

void CameraEffect::Copy(Texture& source, const EffectOutput& output) {
    static constexpr std::string_view kCopyShader = "Copy";
    Material copy(kCopyShader);
    Blit(&source, output, copy);
}

bool CameraEffect::CheckSupport() {
    if (Rendering::Get().effectsSupported)
        return true;
    Log::Warning("{}: this device draws no camera effect, so the effect is switched off", Address());
    // Once disabled, the effect fails the test in Of and is no longer gathered for its camera.
    SetEnabled(false);
    return false;
}

Shared<Material> CameraEffect::CheckShaderAndCreateMaterial(const Shared<Shader>& shader, Shared<Material> material) {
    if (!shader)
        return {};
    if (material && material->GetShader() == shader)
        return material;
    return MakeAsset<Material>(shader);
}

} // namespace Engine
