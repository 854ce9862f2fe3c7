#include "engine/render/internal/draw/SunShadows.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/internal/draw/Frustum.h"

#include <deque>

namespace Engine {
namespace {

constexpr std::string_view kCasterShader = "Shadow Caster";
/// The maps' depth range ends on multiples of this many metres, so that it seldom changes.
constexpr float kDepthStep = 64;

} // namespace

SunShadows::SunShadows() : mSolid(kCasterShader) {}

SunShadows::~SunShadows() {
    if (!mMaps)
        return;
    glDeleteTextures(1, &mMaps);
    glDeleteFramebuffers(1, &mFramebuffer);
}

void SunShadows::Update(const Camera& camera, const Light& sun, const std::vector<ShadowCaster>& casters, int mapSize) {
    if (!mMaps) {
        glGenTextures(1, &mMaps);
        glGenFramebuffers(1, &mFramebuffer);
    }
    glActiveTexture(GL_TEXTURE0 + ShaderVariant::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, mMaps);
    if (mapSize != mMapSize)
        Allocate(mapSize);
    Fit(camera, sun, casters);
    for (int layer = 0; layer < std::ssize(mCascades); ++layer)
        UpdateMap(layer, casters);
}

void SunShadows::SetUniforms(const ShaderVariant& variant) const {
    // A cascade that is not in use lies far from everything.
    std::array<Vector3, kMaxCascades> cascades;
    cascades.fill({1e9f, 1e9f, 1});
    std::ranges::transform(mCascades, cascades.begin(),
                           [](const Cascade& cascade) { return Vector3(cascade.center, 1 / cascade.side); });
    variant.Set("uCascades", cascades);
    variant.Set("uWorldToSun", mWorldToSun);
    variant.Set("uShadow", Vector3(1.f / mMapSize, mInverseDistance, mStrength));
}

void SunShadows::SetNone(const ShaderVariant& variant) {
    variant.Set("uShadow", Vector3(0, 0, 0));
}

void SunShadows::Allocate(int mapSize) {
    mMapSize = mapSize;
    mContents = {};
    // 16 bits part the depth range, a multiple of 64 m, into steps of 1 mm for each 64 m: finer than a texel of the
    // finest map, at half the memory of floats.
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT16, mapSize, mapSize, kMaxCascades, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    mGpuBytes.Set(kMaxCascades * ImageBytes(mapSize, mapSize, 2));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SunShadows::Fit(const Camera& camera, const Light& sun, const std::vector<ShadowCaster>& casters) {
    const Matrix4 turn = Matrix4::Compose({}, sun.GetObject().Rotation().Inverse());
    Box world = *casters.front().bounds;
    for (const ShadowCaster& caster : casters)
        world.Enclose(*caster.bounds);
    const Box bounds = world.Transformed(turn);
    const Rect area(bounds.Min().XY(), bounds.Size().XY());

    const float near = (std::ceil(bounds.Min().z / kDepthStep) - 1) * kDepthStep;
    const float far = (std::floor(bounds.Max().z / kDepthStep) + 1) * kDepthStep;
    mWorldToSun = Matrix4::Compose({0, 0, -near / (far - near)}, {}, {1, 1, 1 / (far - near)}) * turn;
    mStrength = Clamp01(sun.shadowStrength);

    const Vector3 eye = turn.TransformPoint(camera.GetObject().Position());
    const Vector3 forward = turn.TransformVector(camera.GetObject().Forward());
    if (camera.orthographic) {
        // All of its picture has the same scale, however far away: one map serves.
        const Vector3 focus = eye + forward * Dot(bounds.center - eye, forward);
        const float radius = std::abs(camera.orthographicSize) * std::hypot(1.f, camera.Aspect());
        mCascades = {FitCascade(focus.XY(), 2 * radius, area)};
        mInverseDistance = 0;
    } else {
        mCascades = FitCascades(eye, forward, Rendering::Get().shadowDistance, area);
        mInverseDistance = 1 / Rendering::Get().shadowDistance;
    }
}

void SunShadows::UpdateMap(int layer, const std::vector<ShadowCaster>& casters) {
    const Vector2 half = Vector2(1, 1) * mCascades[layer].side / 2;
    const Vector2 min = mCascades[layer].center - half;
    const Vector2 max = mCascades[layer].center + half;
    const Matrix4 worldToClip = Matrix4::Orthographic(min.x, max.x, min.y, max.y, 0, 1) * mWorldToSun;
    const Frustum frustum(worldToClip);

    std::vector<DrawItem> items;
    Fingerprint content;
    content.Add(worldToClip);
    for (const auto& [item, bounds] : casters) {
        if (!frustum.Touches(*bounds))
            continue;
        items.push_back({item.mesh, item.part, item.material, item.objectToWorld});
        content.Add(*item.objectToWorld, item.mesh->Id(), item.mesh->Revision(), item.part);
        if (item.material->HasKeyword(Material::kAlphaTestKeyword))
            item.material->AddTo(content);
    }
    if (std::exchange(mContents[layer], content) != content)
        DrawMap(layer, worldToClip, items);
}

void SunShadows::DrawMap(int layer, const Matrix4& worldToClip, const std::vector<DrawItem>& items) {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, mMaps, 0, layer);
    glViewport(0, 0, mMapSize, mMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    GlClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // One step of the 16 bits, beside the slope.
    glPolygonOffset(1, 1);

    std::deque<Material> cutouts;
    MeshDrawer drawer([&](const ShaderVariant& variant) { variant.Set("uWorldToClip", worldToClip); });
    for (DrawItem item : items) {
        const Material& original = *std::exchange(item.material, &mSolid);
        if (original.HasKeyword(Material::kAlphaTestKeyword)) {
            item.material = &cutouts.emplace_back(mSolid.GetShader());
            item.material->SetMainTexture(original.MainTexture());
            item.material->SetVector("_Tiling", original.GetVector("_Tiling"));
            item.material->SetFloat("_Cutoff", original.GetFloat("_Cutoff"));
        }
        drawer.Draw(item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace Engine
