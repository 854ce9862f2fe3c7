#pragma once

#include "engine/render/CameraEffect.h"

namespace Morvana {

/// Shows, in place of its camera's picture, all that surrounds the camera unwrapped as one equirectangular image: each
/// frame a copy of the camera draws the six directions into a cube, which a shader unwraps into the output. The cube
/// and a second, equirectangular target are published as "_WorldCube" and "_Equirectangular" for other shaders.
class EquirectangularEffect : public Engine::CameraEffect {
public:
    static constexpr std::string_view kWorldCube = "_WorldCube";
    static constexpr std::string_view kEquirectangular = "_Equirectangular";
    static constexpr std::string_view kEquirectangularBlur = "_EquirectangularBlur";
    static constexpr std::string_view kRotation = "_Rotation";

    /// The cube's side, in pixels.
    int cubemapSize = 512;
    /// The height of the equirectangular target, which is twice as wide.
    int equirectangularSize = 1024;
    Engine::Shared<Engine::Shader> cubemapToEquirectangularSharder;
    Engine::Shared<Engine::Material> cubemapToEquirectangularMateral;
    Engine::Shared<Engine::CubeRenderTexture> rtex_Cubemap;
    Engine::Shared<Engine::RenderTexture> rtex_Equi;
    Engine::Ref<Engine::Camera> cam;

    /// Creates what is missing; false where the device draws no effect, which then switches this one off.
    bool CheckResources();
    /// The copy camera draws the faces of `faceMask` (bit i for face i) into the cube.
    void UpdateCubemap(int faceMask);

    void DrawEffect(Engine::RenderTexture& source, const Engine::EffectOutput& output) override;
    void AddTo(Engine::Fingerprint& print) const override;

    static void Describe(Engine::Type<EquirectangularEffect>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
