/*
 * Folds the lighting, the cameras and the meshes to be drawn into one fingerprint, so that two
 * states of the scene can be compared without drawing them. The lighting goes in first, then the
 * cameras, whose culling masks are united on the way, then the renderers on layers within that
 * union, and last the extra draws. Several assets go in with their contents as well as their id,
 * since an id alone does not tell of a change within.
 */
#include "engine/render/internal/draw/SceneFingerprint.h"

#include "engine/render/CameraEffect.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace Engine {
namespace {

/// A rewritten mesh keeps its id.
std::array<std::uint64_t, 2> MeshPrint(const Shared<Mesh>& mesh) {
    // No mesh counts as revision 0, so that a renderer without one can be printed too.
    return {mesh.Id(), mesh ? mesh->Revision() : 0u};
}

void AddLighting(Fingerprint& print) {
    const Rendering& settings = Rendering::Get();
    print.Add(settings.QualityLevel(), settings.shadowDistance);
    for (const Lightmap& lightmap : settings.lightmaps) {
        print.Add(lightmap.color.Id());
        if (lightmap.color)
            lightmap.color->AddTo(print);
    }
    if (const Ref<Light> sun = Light::Sun())
        print.Add(sun->GetObject().Rotation(), sun->color, sun->intensity, sun->shadows, sun->shadowStrength);
    for (const Ref<ReflectionProbe>& probe : ReflectionProbe::AllEnabled()) {
        if (const Shared<CubeRenderTexture>& cube = probe->Cube()) {
            cube->AddTo(print);
            print.Add(probe->Bounds(), probe->GetObject().Position(), probe->intensity, probe->boxProjection);
        }
    }
    const Atmosphere& air = Environment::Current();
    print.Add(air.zenithColor, air.horizonColor, air.groundColor, air.clouds, air.ambientSky, air.ambientGround,
              air.ambientIntensity, air.fog, air.fogStart, air.fogEnd, air.exposure, air.lightmap.Id());
}

} // namespace

Fingerprint FingerprintOfScene(std::span<const Ref<Camera>> cameras, std::span<const MeshDraw> extras) {
    Fingerprint print;
    AddLighting(print);
    LayerMask seen;
    for (const Ref<Camera>& camera : cameras) {
        print.Add(camera.Id(), camera->Projection(), camera->WorldToView(), camera->PixelRect(), camera->cullingMask,
                  camera->clear, camera->background, camera->presented.Id());
        if (camera->presented)
            camera->presented->AddTo(print);
        for (const CameraEffect* effect : CameraEffect::Of(*camera))
            effect->AddTo(print);
        // The union must be complete before the renderers are walked: one on a layer that no
        // camera shows is left out, and may change without changing the print.
        seen = seen | camera->cullingMask;
    }

    std::unordered_set<const Material*> materials;
    const auto addMaterial = [&](const Shared<Material>& material) {
        print.Add(material.Id());
        // The insertion succeeds only the first time: a material shared by 50 renderers adds its
        // id 50 times but its contents once.
        if (material && materials.insert(material.Get()).second)
            material->AddTo(print);
    };
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        const Object& object = renderer->GetObject();
        if (!seen.Contains(object.GetLayer()))
            continue;
        print.Add(object.LocalToWorld(), object.GetLayer(), MeshPrint(renderer->GetMesh()), renderer->lightmapIndex,
                  renderer->lightmapTiling,
                  std::array{renderer->castShadows, renderer->receiveShadows, renderer->staticBatch});
        std::ranges::for_each(renderer->materials, addMaterial);
    }
    // These are added whatever their layer, unlike the renderers.
    for (const MeshDraw& extra : extras) {
        print.Add(extra.objectToWorld, extra.layer, MeshPrint(extra.mesh), extra.camera.Id());
        addMaterial(extra.material);
    }
    return print;
}

} // namespace Engine
