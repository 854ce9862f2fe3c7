#pragma once

#include "engine/base/LiveBytes.h"
#include "engine/render/Light.h"
#include "engine/render/internal/draw/Cascades.h"
#include "engine/render/internal/draw/MeshDrawer.h"

namespace Engine {

struct ShadowCaster {
    DrawItem item;
    const Box* bounds;
};

/// The sun's shadow maps. A map is drawn again only when its square, the sun or a caster within it has changed.
class SunShadows {
public:
    SunShadows();
    SunShadows(const SunShadows&) = delete;
    ~SunShadows();

    /// There must be a caster. Changes the framebuffer and the viewport.
    void Update(const Camera& camera, const Light& sun, const std::vector<ShadowCaster>& casters, int mapSize);
    void SetUniforms(const ShaderVariant& variant) const;
    /// For a variant that takes shadows, drawing a view that has none.
    static void SetNone(const ShaderVariant& variant);

private:
    void Allocate(int mapSize);
    void Fit(const Camera& camera, const Light& sun, const std::vector<ShadowCaster>& casters);
    void UpdateMap(int layer, const std::vector<ShadowCaster>& casters);
    void DrawMap(int layer, const Matrix4& worldToClip, const std::vector<DrawItem>& items);

    Material mSolid;
    unsigned mMaps = 0;
    unsigned mFramebuffer = 0;
    int mMapSize = 0;
    Matrix4 mWorldToSun;
    std::vector<Cascade> mCascades;
    std::array<Fingerprint, kMaxCascades> mContents{};
    float mInverseDistance = 0;
    float mStrength = 1;
    /// The maps count among the textures in the statistics.
    LiveBytes<Texture> mGpuBytes;
};

} // namespace Engine
