#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Engine {

/// What an effect draws into: a target, and the pixels of it that are the camera's.
struct EffectOutput {
    RenderTarget& target;
    Rect pixels;
};

/// A component beside a camera that draws the camera's picture anew. The camera then draws into a picture of its own,
/// which each enabled effect of its object, in their order, draws into the next and the last into the camera's output.
class CameraEffect : public Component {
public:
    /// The active and enabled effects of the camera's object, in their order.
    static std::vector<CameraEffect*> Of(const Camera& camera);

    /// Draws into `output`; `source` holds what the camera drew.
    virtual void DrawEffect(RenderTexture& source, const EffectOutput& output) = 0;
    /// For the screen's kept picture: adds all that the effect's drawing depends on.
    virtual void AddTo(Fingerprint& print) const { (void)print; }

    /// Directs drawing to the output and covers its pixels with a quad of `material`, whose main texture becomes
    /// `source` when one is given. The material's vertex shader places the quad's corners at twice their position.
    static void Blit(Texture* source, const EffectOutput& output, Material& material);
    /// Stretches `source` over the output as it is.
    static void Copy(Texture& source, const EffectOutput& output);

    static void Describe(Type<CameraEffect>& type) { (void)type; }

protected:
    /// Whether this device draws effects at all; if not, says so once, switches the effect off and gives false.
    bool CheckSupport();
    /// `material` while it is made of `shader`, else a new material of it; none without a shader.
    static Shared<Material> CheckShaderAndCreateMaterial(const Shared<Shader>& shader, Shared<Material> material);
};

} // namespace Engine
