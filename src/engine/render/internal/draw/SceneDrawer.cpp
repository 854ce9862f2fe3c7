/*
 * Gathers the meshes of one view into items, sorts a queue of entries that point into them by
 * index, and passes them in that order to a MeshDrawer. A camera's view also collects casters and
 * updates that camera's shadow maps before its target is cleared; a view from a bare Eye skips the
 * maps and can be split into slices. Collect refills the shared lists for each view, and items
 * hold raw pointers to renderers, meshes and extras, so these must stay in place until DrawQueue
 * returns.
 */
#include "engine/render/internal/draw/SceneDrawer.h"

#include "engine/render/Environment.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/internal/draw/Frustum.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view kSkyShader = "Sky";

// Intensity scales the colour after its conversion to linear, so doubling it doubles the light.
// Alpha is dropped.
Vector3 Radiance(Color color, float intensity = 1) {
    const Color linear = color.ToLinear();
    return Vector3(linear.r, linear.g, linear.b) * intensity;
}

void SetViewUniforms(const ShaderVariant& variant, const SceneDrawer::Eye& eye, const Matrix4& worldToClip) {
    variant.Set("uWorldToClip", worldToClip);
    // Leaves out the eye's position: clip points become offsets from the eye along the world's
    // axes, which serve as view directions.
    variant.Set("uClipToView", Matrix4::Compose({}, eye.rotation) * eye.projection.Inverse());
    variant.Set("uCameraPosition", eye.position);
    variant.Set("uViewportSize", Vector2(float(eye.width), float(eye.height)));
}

void SetLightUniforms(const ShaderVariant& variant, bool allowFog) {
    const Ref<Light> sun = Light::Sun();
    // Without a sun the direction is still a valid unit vector, and the black colour removes its
    // light.
    variant.Set("uSunDirection", sun ? -sun->GetObject().Forward() : kUp);
    variant.Set("uSunColor", sun ? Radiance(sun->color, sun->intensity) : Vector3());

    const Atmosphere& air = Environment::Current();
    variant.Set("uZenithColor", Radiance(air.zenithColor));
    variant.Set("uHorizonColor", Radiance(air.horizonColor));
    variant.Set("uGroundColor", Radiance(air.groundColor));
    variant.Set("uClouds", air.clouds);
    variant.Set("uAmbientSky", Radiance(air.ambientSky, air.ambientIntensity));
    variant.Set("uAmbientGround", Radiance(air.ambientGround, air.ambientIntensity));
    variant.Set("uExposure", air.exposure);
    const bool fogged = allowFog && air.fog && air.fogEnd > air.fogStart;
    // The second value is the reciprocal of the fog's depth: a start of 50 and an end of 250 give
    // 0.005. Zero means no fog, and the test above keeps the divisor positive.
    variant.Set("uFog", Vector2(air.fogStart, fogged ? 1 / (air.fogEnd - air.fogStart) : 0));
}

void Clear(const SceneDrawer::Eye& eye) {
    glViewport(eye.x, eye.y, eye.width, eye.height);
    glScissor(eye.x, eye.y, eye.width, eye.height);
    // glClear heeds the scissor and the depth mask. The scissor keeps a partial view from wiping
    // its neighbours, and the mask must be on because the last material drawn may have left it
    // off, which would keep the old depth.
    GlSwitch(GL_SCISSOR_TEST, !eye.wholeTarget);
    glDepthMask(GL_TRUE);
    glClearColor(eye.background.r, eye.background.g, eye.background.b, eye.background.a);
    GlClear(GL_STENCIL_BUFFER_BIT | (eye.clear != ClearMode::Nothing ? GL_DEPTH_BUFFER_BIT : 0) |
            (eye.clear == ClearMode::Solid ? GL_COLOR_BUFFER_BIT : 0));
}

Texture* LightmapOf(const MeshRenderer& renderer, const Mesh& mesh) {
    if (renderer.lightmapIndex < 0 || !mesh.HasLightmapUvs())
        return nullptr;
    const std::vector<Lightmap>& lightmaps = Rendering::Get().lightmaps;
    Shared<Texture> lightmap;
    // The scene's list comes first. Index 0 reaches the environment's lightmap only when that list
    // is empty; any other index beyond the list gives none.
    if (renderer.lightmapIndex < std::ssize(lightmaps))
        lightmap = lightmaps[renderer.lightmapIndex].color;
    else if (renderer.lightmapIndex == 0)
        lightmap = Environment::Current().lightmap;
    if (lightmap)
        lightmap->filter = TextureFilter::Bilinear; // Mip maps would bleed between the charts of an atlas.
    return lightmap.Get();
}

unsigned FeaturesOf(const Mesh& mesh) {
    return mesh.HasColors() ? DrawFeature::kVertexColors : 0;
}

/// What the sun's shadows ask of the shaders that take them; none if the sun casts none.
unsigned SunShadowFeatures() {
    const Rendering& settings = Rendering::Get();
    const Quality& quality = kQualityLevels[settings.QualityLevel()];
    const Ref<Light> sun = Light::Sun();
    if (!sun || sun->shadows == ShadowType::None || quality.shadowMapSize <= 0 || settings.shadowDistance <= 0)
        return 0;
    return DrawFeature::kShadows |
           (quality.softShadows && sun->shadows == ShadowType::Soft ? DrawFeature::kSoftShadows : 0);
}

} // namespace

SceneDrawer::SceneDrawer() : mSky(kSkyShader) {}

void SceneDrawer::Draw(const DrawView& view, RenderTarget& target, std::span<const MeshDraw> extras) {
    const Camera& camera = *view.camera;
    const Eye eye{.position = camera.GetObject().Position(),
                  .rotation = camera.GetObject().Rotation(),
                  .projection = camera.Projection(),
                  .cullingMask = camera.cullingMask,
                  .clear = camera.clear,
                  .background = camera.background,
                  .orthographic = camera.orthographic,
                  .camera = &camera,
                  .x = view.x,
                  .y = view.y,
                  .width = view.width,
                  .height = view.height,
                  .wholeTarget = camera.viewport == Rect(0, 0, 1, 1)};
    // Also fills the queue that DrawQueue reads below, so it must run even when nothing casts a
    // shadow.
    const unsigned shadowFeatures = PrepareShadows(eye, view.worldToClip, extras);
    target.BeginScene();
    Clear(eye);
    // mViewShadows may still point to the maps of an earlier view, so it is passed on only if this
    // view has prepared its own.
    DrawQueue(eye, view.worldToClip, shadowFeatures, shadowFeatures ? mViewShadows : nullptr);
}

void SceneDrawer::Draw(const Eye& eye, std::span<const MeshDraw> extras, int slice, int slices) {
    // The inverse of the eye's placement, then its projection: an unrotated eye at (0, 2, 0) moves
    // the world by (0, -2, 0).
    const Matrix4 worldToClip =
        eye.projection * Matrix4::Compose(eye.rotation.Inverse() * -eye.position, eye.rotation.Inverse());
    Collect(eye, worldToClip, false, extras);
    if (slice == 0)
        Clear(eye);
    else
        glViewport(eye.x, eye.y, eye.width, eye.height);

    // Slices of about as many triangles each, in the order of the queue, so that each takes the depth of those before.
    std::int64_t total = 0;
    for (const Entry& entry : mQueue)
        total += mItems[entry.item].part.count;
    // The place in the queue where a slice starts, counted in indices. With items of 300, 600 and
    // 300 and two slices, boundary(1) wants 600 and stops after the second item, at 900; slice 0
    // gets two items and slice 1 the third. One slice's end is the next one's start, so none is
    // lost or drawn twice as long as the scene stays the same between calls. The last boundary
    // takes the whole queue, items without indices included.
    const auto boundary = [&](int index) {
        const std::int64_t wanted = total * index / std::max(slices, 1);
        std::int64_t sum = 0;
        size_t place = 0;
        while (place < mQueue.size() && (sum < wanted || index == slices)) {
            sum += mItems[mQueue[place].item].part.count;
            ++place;
        }
        return place;
    };
    const size_t first = boundary(slice);
    const size_t last = boundary(slice + 1);
    // The tail goes first, because erasing the front would shift `last`. mItems stays whole, since
    // entries refer to it by index.
    mQueue.erase(mQueue.begin() + std::ptrdiff_t(last), mQueue.end());
    mQueue.erase(mQueue.begin(), mQueue.begin() + std::ptrdiff_t(first));
    // Without maps, but with the programs of the views that have them, rather than as many of its own.
    DrawQueue(eye, worldToClip, SunShadowFeatures(), nullptr);
}

unsigned SceneDrawer::PrepareShadows(const Eye& eye, const Matrix4& worldToClip, std::span<const MeshDraw> extras) {
    const unsigned features = SunShadowFeatures();
    Collect(eye, worldToClip, features != 0, extras);
    // Casters are collected only when `features` is nonzero, which requires a sun, so Light::Sun()
    // is not null below.
    if (mCasters.empty() || mItems.empty())
        return 0;
    const Camera& camera = *eye.camera;
    const int mapSize =
        SunShadows::MapSize(kQualityLevels[Rendering::Get().QualityLevel()].shadowMapSize, eye.width, eye.height);
    mViewShadows = &ShadowsOf(camera);
    mViewShadows->Update(camera, *Light::Sun(), mCasters, mapSize);
    return features;
}

SunShadows& SceneDrawer::ShadowsOf(const Camera& camera) {
    const long frame = Time::FrameCount();
    // A camera last seen at frame 100 keeps its maps through frame 130 and loses them at 131, when
    // another camera asks. The asking camera keeps its own however long it paused.
    std::erase_if(mShadows, [&](const CameraShadows& each) {
        return each.camera != camera.Id() && frame - each.lastFrame > kForgetShadowsAfter;
    });
    auto found = std::ranges::find(mShadows, camera.Id(), &CameraShadows::camera);
    if (found == mShadows.end())
        found = mShadows.insert(mShadows.end(), {camera.Id(), frame, std::make_unique<SunShadows>()});
    found->lastFrame = frame;
    return *found->shadows;
}

void SceneDrawer::Collect(const Eye& eye, const Matrix4& worldToClip, bool withCasters,
                          std::span<const MeshDraw> extras) {
    mItems.clear();
    mQueue.clear();
    mCasters.clear();
    // Set before the loops, as both the size test and Enqueue measure distances from it.
    mEye = eye.position;
    const Frustum frustum(worldToClip);
    const LayerMask mask = eye.cullingMask;
    // A view that no camera draws makes the probes' pictures, and reflects none of them; but it draws with the
    // programs of the views that do, rather than with as many of its own.
    const bool reflects = !ReflectionProbe::AllEnabled().empty();
    const bool showsProbes = eye.camera != nullptr;

    const auto isTooSmall = [&](const Box& bounds) {
        // Compares squares to avoid roots. With a smallest size of 0.01, extents of length 0.5 are
        // too small at distance 100 (0.25 < 1) but not at 40 (0.25 > 0.16). Zero turns the test
        // off.
        return eye.smallestSize > 0 && bounds.extents.SquaredLength() <
                                           eye.smallestSize * eye.smallestSize * (bounds.center - mEye).SquaredLength();
    };
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        if (!mask.Contains(renderer->GetObject().GetLayer()) || !renderer->GetMesh())
            continue;
        const Box& bounds = renderer->Bounds();
        // A mesh out of view, or too small to show, can still throw a shadow into view, so it is
        // passed on as a caster.
        Collect(*renderer, frustum.Touches(bounds) && !isTooSmall(bounds), withCasters && renderer->castShadows,
                reflects, showsProbes);
    }
    for (const MeshDraw& extra : extras) {
        // An extra with no camera set, id 0, shows in every view whose mask has its layer.
        const bool forThisCamera = extra.camera.Id() == 0 || extra.camera.Get() == eye.camera;
        if (!forThisCamera || !mask.Contains(extra.layer) || !extra.mesh || !extra.material)
            continue;
        const Box bounds = extra.mesh->Bounds().Transformed(extra.objectToWorld);
        const MeshData::Part whole{0, std::uint32_t(extra.mesh->IndexCount())};
        // Extras get no shadow, lightmap or probe features and are not added to the casters.
        if (frustum.Touches(bounds))
            Enqueue({extra.mesh.Get(), whole, extra.material.Get(), &extra.objectToWorld, FeaturesOf(*extra.mesh)},
                    bounds, 0);
    }
    if (eye.clear == ClearMode::Sky) {
        static constexpr Matrix4 kInPlace;
        // The largest batch value puts the sky behind the opaque materials, and its queue number
        // puts it ahead of the transparent ones.
        mQueue.push_back({RenderQueue::kLastOpaque, UINT64_MAX, 0, 0, mItems.size()});
        mItems.push_back({mQuad.Get(), mQuad->Parts()[0], &mSky, &kInPlace});
    }
    // Compares queue, batch, order, tie-break and item index in turn. The index comes last, so
    // equal entries keep the order they were collected in and the result does not vary between
    // frames.
    std::ranges::sort(mQueue);
}

void SceneDrawer::Collect(const MeshRenderer& renderer, bool visible, bool casts, bool reflects, bool showsProbes) {
    if (!visible && !casts)
        return;
    Mesh& mesh = *renderer.GetMesh();
    const Box& bounds = renderer.Bounds();
    DrawItem item{.mesh = &mesh, .objectToWorld = &renderer.GetObject().LocalToWorld(), .features = FeaturesOf(mesh)};
    if (renderer.receiveShadows)
        item.features |= DrawFeature::kShadows;
    item.lightmap = LightmapOf(renderer, mesh);
    if (item.lightmap) {
        item.features |= DrawFeature::kLightmap;
        item.lightmapTiling = renderer.staticBatch ? Vector4(1, 1, 0, 0) : renderer.lightmapTiling;
    }
    // The feature is set even when the probe itself is withheld; MeshDrawer then calls SetNoProbe
    // on the variant.
    if (ReflectionProbe* probe = reflects && visible ? ReflectionProbe::Around(bounds.center) : nullptr) {
        item.features |= DrawFeature::kReflections;
        item.probe = showsProbes ? probe : nullptr;
    }

    const std::vector<MeshData::Part>& parts = mesh.Parts();
    for (size_t slot = 0; slot < renderer.materials.size(); ++slot) {
        item.material = renderer.materials[slot].Get();
        // Materials beyond the last part draw that part again: three materials on two parts give
        // parts 0, 1 and 1. Parts without a material are not drawn. The mesh must have at least
        // one part.
        item.part = parts[std::min(slot, parts.size() - 1)];
        if (!item.material)
            continue;
        if (visible)
            Enqueue(item, bounds, renderer.Id());
        // Transparent materials cast no shadow. The renderer's id and the slot together tell one
        // caster from another.
        if (casts && item.material->Queue() <= RenderQueue::kLastOpaque &&
            item.material->IsPassEnabled(Material::kShadowPass))
            mCasters.push_back({item, &bounds, {renderer.Id(), std::uint32_t(slot)}});
    }
}

void SceneDrawer::Enqueue(const DrawItem& item, const Box& bounds, std::uint64_t tieBreak) {
    // Opaque meshes go from front to back, so that what is hidden is not shaded.
    const int queue = item.material->Queue();
    const float distance = (bounds.center - mEye).SquaredLength();
    // A NaN compares as neither less nor greater than other numbers, which would break the
    // ordering that the sort relies on.
    const float order = std::isnan(distance) ? 0 : distance;
    // Material comes before distance here, so front to back holds within one material. Transparent
    // items have no batch and a negated distance, to blend from back to front: squared distances 4
    // and 25 become -4 and -25, and the farther one is drawn first.
    if (queue <= RenderQueue::kLastOpaque)
        mQueue.push_back({queue, item.material->Id(), order, tieBreak, mItems.size()});
    else
        mQueue.push_back({queue, 0, -order, tieBreak, mItems.size()});
    // Must follow the entry, which took the list's size as this item's index.
    mItems.push_back(item);
}

void SceneDrawer::DrawQueue(const Eye& eye, const Matrix4& worldToClip, unsigned shadowFeatures,
                            const SunShadows* shadows) {
    // MeshDrawer calls this whenever it switches programs, so the captured references must outlive
    // the loop below.
    MeshDrawer drawer([&](const ShaderVariant& variant) {
        SetViewUniforms(variant, eye, worldToClip);
        SetLightUniforms(variant, !eye.orthographic);
        if (shadows)
            shadows->SetUniforms(variant);
        else if (shadowFeatures)
            SunShadows::SetNone(variant);
    });
    for (const Entry& entry : mQueue) {
        DrawItem& item = mItems[entry.item];
        // Until now the bit only said that the item would take shadows.
        if (item.features & DrawFeature::kShadows)
            item.features = (item.features & ~DrawFeature::kShadows) | shadowFeatures;
        drawer.Draw(item);
    }
}

} // namespace Engine
