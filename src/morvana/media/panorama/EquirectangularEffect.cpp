/*
 * Replaces its camera's picture with a cube rendering unwrapped by a shader. Each DrawEffect first
 * calls CheckResources, which creates only what is missing, so whatever OnDisabled released is
 * made again at the next draw. UpdateCubemap then fills the cube through a child camera, and needs
 * both from CheckResources.
 */
#include "morvana/media/panorama/EquirectangularEffect.h"

#include "engine/assets/Content.h"
#include "engine/render/Rendering.h"

#include <cmath>

using namespace Engine;

namespace Morvana {

namespace {

constexpr std::string_view kBuiltInShader = "builtin/cube-to-equirectangular.shader";

} // namespace

bool EquirectangularEffect::CheckResources() {
    // The answer is only returned at the end: the targets and the copy camera are created even if
    // it is false.
    const bool supported = CheckSupport();
    if (!cubemapToEquirectangularSharder)
        cubemapToEquirectangularSharder = Content::Application().Load<Shader>(kBuiltInShader);
    cubemapToEquirectangularMateral =
        CheckShaderAndCreateMaterial(cubemapToEquirectangularSharder, cubemapToEquirectangularMateral);
    Rendering& rendering = Rendering::Get();
    if (!rtex_Cubemap) {
        rtex_Cubemap = MakeAsset<CubeRenderTexture>(cubemapSize);
        rendering.SetGlobalTexture(std::string(kWorldCube), rtex_Cubemap);
    }
    if (!cam) {
        Object& copy = Object::Create("CopyCam", &GetObject());
        copy.SetLocalPosition({});
        copy.SetLocalRotation({});
        // It draws only when asked.
        Camera& camera = copy.Add<Camera>([](Camera& added) { added.SetEnabled(false); });
        camera.CopyFrom(*Ref(Get<Camera>()));
        // Cleared after CopyFrom, so that no target taken over from the effect's own camera
        // remains.
        camera.target = {};
        cam = Ref(&camera);
    }
    if (!rtex_Equi) {
        rtex_Equi = MakeAsset<RenderTexture>(2 * equirectangularSize, equirectangularSize);
        rtex_Equi->wrap = TextureWrap::Repeat;
        rtex_Equi->filter = TextureFilter::Trilinear;
        rendering.SetGlobalTexture(std::string(kEquirectangular), rtex_Equi);
        // The logarithm is the natural one: for a height of 1024, log(2048) is about 7.62, which
        // rounds up to 8 and gives 9.
        rendering.SetGlobalFloat(std::string(kEquirectangularBlur),
                                 std::ceil(std::log(2.f * float(equirectangularSize))) + 1);
    }
    return supported;
}

void EquirectangularEffect::UpdateCubemap(int faceMask) {
    cam->RenderToCubemap(*rtex_Cubemap, faceMask);
}

void EquirectangularEffect::DrawEffect(RenderTexture& source, const EffectOutput& output) {
    // Without support or a material the source picture passes through unchanged.
    if (!CheckResources() || !cubemapToEquirectangularMateral)
        return CameraEffect::Copy(source, output);
    UpdateCubemap(CubeRenderTexture::kAllFaces);
    // The quarter turn stands on the right, so it applies before the camera's own rotation.
    const Quaternion turn = GetObject().Rotation() * Quaternion::Euler({0, -90, 0});
    cubemapToEquirectangularMateral->SetMatrix(kRotation, Matrix4::Compose({}, turn));
    // The camera's own picture is not used.
    CameraEffect::Blit(nullptr, output, *cubemapToEquirectangularMateral);
}

void EquirectangularEffect::AddTo(Fingerprint& print) const {
    // The cube is drawn anew with each frame.
    if (rtex_Cubemap)
        rtex_Cubemap->AddTo(print);
    // The rotation feeds the shader's matrix, so turning the camera changes the output by itself.
    print.Add(GetObject().Rotation());
}

// Brings an existing copy camera up to date. If there is none, CheckResources copies the settings
// when it creates one.
void EquirectangularEffect::OnEnabled() {
    if (cam)
        if (const Camera* own = Get<Camera>())
            cam->CopyFrom(*own);
}

// Dropping the targets also lets a changed cubemapSize or equirectangularSize take effect, since
// CheckResources never resizes existing ones. The shader is kept, and the copy camera goes with
// its whole object.
void EquirectangularEffect::OnDisabled() {
    rtex_Cubemap = {};
    rtex_Equi = {};
    cubemapToEquirectangularMateral = {};
    if (cam)
        cam->GetObject().Destroy();
    cam = {};
}

void EquirectangularEffect::Describe(Type<EquirectangularEffect>& type) {
    type.Inherits<CameraEffect>()
        .Requires<Camera>()
        .Setting("cubemapSize", &EquirectangularEffect::cubemapSize)
        .Setting("equirectangularSize", &EquirectangularEffect::equirectangularSize)
        .Setting("cubemapToEquirectangularSharder", &EquirectangularEffect::cubemapToEquirectangularSharder)
        .Operation("CheckResources", &EquirectangularEffect::CheckResources)
        .Operation("UpdateCubemap", &EquirectangularEffect::UpdateCubemap);
}

} // namespace Morvana
