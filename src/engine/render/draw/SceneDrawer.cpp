/*
 * Draws one camera's view: Draw gathers what matters into lists, has them sorted, and then issues
 * the result. The Collect pair fills mItems with what is to be drawn, mQueue with sortable entries
 * that refer to mItems by index, and mCasters with what throws shadows. The shadow maps are
 * updated after collecting and before the target is cleared, and DrawQueue then walks the sorted
 * queue. The lists hold bare pointers to meshes, materials and matrices, so these must stay in
 * place until Draw returns.
 */
#include "engine/render/draw/SceneDrawer.h"

#include "engine/render/Environment.h"
#include "engine/render/draw/Frustum.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

constexpr std::string_view kSkyShader = "Sky";

Vector3 Radiance(Color color, float intensity = 1) {
    const Color linear = color.ToLinear();
    return Vector3(linear.r, linear.g, linear.b) * intensity;
}

void SetViewUniforms(const ShaderVariant& variant, const DrawView& view) {
    const Object& eye = view.camera->GetObject();
    variant.Set("uWorldToClip", view.worldToClip);
    // The rotation goes in without the position, so a clip point becomes an offset from the eye
    // along the world's axes.
    variant.Set("uClipToView", Matrix4::Compose({}, eye.Rotation()) * view.camera->Projection().Inverse());
    variant.Set("uCameraPosition", eye.Position());
    variant.Set("uViewportSize", Vector2(float(view.width), float(view.height)));
}

void SetLightUniforms(const ShaderVariant& variant, bool allowFog) {
    const Ref<Light> sun = Light::Sun();
    // Points towards the sun, against its light. Without a sun the colour below is black.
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
    // An empty or reversed range counts as no fog, which also keeps the division below from
    // dividing by zero. A start of 10 and an end of 60 send a scale of 1 / 50 = 0.02; no fog sends
    // 0.
    const bool fogged = allowFog && air.fog && air.fogEnd > air.fogStart;
    variant.Set("uFog", Vector2(air.fogStart, fogged ? 1 / (air.fogEnd - air.fogStart) : 0));
}

void Clear(const DrawView& view) {
    const Camera& camera = *view.camera;
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    // glClear ignores the viewport but heeds the scissor box, so a camera that has part of the
    // target clears that part alone.
    GlSwitch(GL_SCISSOR_TEST, camera.viewport != Rect(0, 0, 1, 1));
    // glClear writes no depth while the depth mask is off, and an earlier draw may have left it
    // off.
    glDepthMask(GL_TRUE);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
    glClear(GL_STENCIL_BUFFER_BIT | (camera.clear != ClearMode::Nothing ? GL_DEPTH_BUFFER_BIT : 0) |
            (camera.clear == ClearMode::Solid ? GL_COLOR_BUFFER_BIT : 0));
}

// Index 0 falls back to the environment's lightmap when the list is empty; any other index past
// the end gives none. The pointer returned owns nothing.
Texture* LightmapOf(const MeshRenderer& renderer, const Mesh& mesh) {
    if (renderer.lightmapIndex < 0 || mesh.Data().lightmapUvs.empty())
        return nullptr;
    const std::vector<Lightmap>& lightmaps = Rendering::Get().lightmaps;
    Shared<Texture> lightmap;
    if (renderer.lightmapIndex < std::ssize(lightmaps))
        lightmap = lightmaps[renderer.lightmapIndex].color;
    else if (renderer.lightmapIndex == 0)
        lightmap = Environment::Current().lightmap;
    if (lightmap)
        lightmap->filter = TextureFilter::Bilinear; // Mip maps would bleed between the charts of an atlas.
    return lightmap.Get();
}

unsigned FeaturesOf(const Mesh& mesh) {
    return mesh.Data().colors.empty() ? 0 : DrawFeature::kVertexColors;
}

} // namespace

SceneDrawer::SceneDrawer() : mSky(kSkyShader) {}

void SceneDrawer::Draw(const DrawView& view, RenderTarget& target, std::span<const MeshDraw> extras) {
    const Rendering& settings = Rendering::Get();
    const Quality& quality = kQualityLevels[settings.QualityLevel()];
    const Ref<Light> sun = Light::Sun();
    Collect(view, sun && sun->shadows != ShadowType::None && quality.shadowMapSize > 0 && settings.shadowDistance > 0,
            extras);

    unsigned shadowFeatures = 0;
    // Casters are gathered only when there is a sun, so `*sun` is valid here. With nothing to
    // draw, no shadow would be seen.
    if (!mCasters.empty() && !mItems.empty()) {
        mShadows.Update(*view.camera, *sun, mCasters, quality.shadowMapSize);
        const bool soft = quality.softShadows && sun->shadows == ShadowType::Soft;
        shadowFeatures = DrawFeature::kShadows | (soft ? DrawFeature::kSoftShadows : 0);
    }
    target.BeginScene();
    Clear(view);
    DrawQueue(view, shadowFeatures);
}

void SceneDrawer::Collect(const DrawView& view, bool withCasters, std::span<const MeshDraw> extras) {
    mItems.clear();
    mQueue.clear();
    mCasters.clear();
    mEye = view.camera->GetObject().Position();
    const Frustum frustum(view.worldToClip);
    const LayerMask mask = view.camera->cullingMask;

    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        // A mesh outside the frustum is still passed on, for its shadow may fall into view.
        if (mask.Contains(renderer->GetObject().GetLayer()) && renderer->GetMesh())
            Collect(*renderer, frustum.Touches(renderer->Bounds()), withCasters && renderer->castShadows);
    }
    for (const MeshDraw& extra : extras) {
        // Id 0 names no camera, and such an extra is drawn for any of them.
        const bool forThisCamera = extra.camera.Id() == 0 || extra.camera == view.camera;
        if (!forThisCamera || !mask.Contains(extra.layer) || !extra.mesh || !extra.material)
            continue;
        const Box bounds = extra.mesh->Bounds().Transformed(extra.objectToWorld);
        const MeshData::Part whole{0, std::uint32_t(extra.mesh->Data().indices.size())};
        if (frustum.Touches(bounds))
            Enqueue({extra.mesh.Get(), whole, extra.material.Get(), &extra.objectToWorld, FeaturesOf(*extra.mesh)},
                    bounds, 0);
    }
    if (view.camera->clear == ClearMode::Sky) {
        // Static, because the item keeps its address beyond this block.
        static constexpr Matrix4 kInPlace;
        // The highest batch in the last opaque queue puts the sky after the opaque meshes and
        // before the transparent ones.
        mQueue.push_back({RenderQueue::kLastOpaque, UINT64_MAX, 0, 0, mItems.size()});
        mItems.push_back({mQuad.Get(), mQuad->Data().parts[0], &mSky, &kInPlace});
    }
    // Entries compare by their members in order. The item index comes last and differs for each
    // entry, so there are no ties for the sort to settle.
    std::ranges::sort(mQueue);
}

void SceneDrawer::Collect(const MeshRenderer& renderer, bool visible, bool casts) {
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

    const std::vector<MeshData::Part>& parts = mesh.Data().parts;
    for (size_t slot = 0; slot < renderer.materials.size(); ++slot) {
        item.material = renderer.materials[slot].Get();
        // Materials beyond the parts draw the last part again: three materials on two parts take
        // parts 0, 1 and 1.
        item.part = parts[std::min(slot, parts.size() - 1)];
        if (!item.material)
            continue;
        if (visible)
            Enqueue(item, bounds, renderer.Id());
        // A mesh out of view is not queued but can still cast. Materials of the transparent queues
        // do not.
        if (casts && item.material->Queue() <= RenderQueue::kLastOpaque &&
            item.material->IsPassEnabled(Material::kShadowPass))
            mCasters.push_back({item, &bounds});
    }
}

void SceneDrawer::Enqueue(const DrawItem& item, const Box& bounds, std::uint64_t tieBreak) {
    // Opaque meshes go from front to back, so that what is hidden is not shaded.
    const int queue = item.material->Queue();
    const float distance = (bounds.center - mEye).SquaredLength();
    // NaN is neither less nor greater than any number, which would break the sort.
    const float order = std::isnan(distance) ? 0 : distance;
    // Opaque entries sort by material before distance, so front to back holds within one material.
    // Transparent ones get batch 0 and a negated distance: squared distances of 4 and 9 become -4
    // and -9, and the farther goes first.
    if (queue <= RenderQueue::kLastOpaque)
        mQueue.push_back({queue, item.material->Id(), order, tieBreak, mItems.size()});
    else
        mQueue.push_back({queue, 0, -order, tieBreak, mItems.size()});
    mItems.push_back(item);
}

void SceneDrawer::DrawQueue(const DrawView& view, unsigned shadowFeatures) {
    // Shadow uniforms are set only if mShadows was updated for this view. The lambda holds
    // references to the arguments, so it must not outlive this call.
    MeshDrawer drawer([&](const ShaderVariant& variant) {
        SetViewUniforms(variant, view);
        SetLightUniforms(variant, !view.camera->orthographic);
        if (shadowFeatures)
            mShadows.SetUniforms(variant);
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
