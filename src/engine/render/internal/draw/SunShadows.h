#pragma once

#include "engine/base/LiveBytes.h"
#include "engine/render/Light.h"
#include "engine/render/internal/draw/Cascades.h"
#include "engine/render/internal/draw/MeshDrawer.h"

#include <optional>
#include <unordered_map>

namespace Engine {

struct ShadowCaster {
    /// One material slot of one renderer: what stays the same while the caster lives.
    struct Key {
        std::uint64_t renderer;
        std::uint32_t slot;

        bool operator==(const Key&) const = default;
    };

    DrawItem item;
    const Box* bounds;
    Key key;
};

/// The sun's shadow maps. A map is drawn again only when its square, the sun or a caster within it has changed.
///
/// Casters that have stayed the same for a while are still; the others move. Where both are in a map, the still ones'
/// depth is kept apart and drawn again only when they or the map's square change: a frame in which only moving casters
/// changed copies it into the map and draws the moving ones over it.
class SunShadows {
public:
    /// Updates after which a caster that has not changed counts as still, and after which a map that has had no use
    /// for its still depth lets it go.
    static constexpr int kSettlingUpdates = 8;

    /// Of the maps of a view of so many pixels: the quality's, or fewer for a small view such as an inset, some two
    /// texels for each of its pixels across.
    static int MapSize(int qualitySize, int width, int height);

    SunShadows();
    SunShadows(const SunShadows&) = delete;
    ~SunShadows();

    /// There must be a caster. Changes the framebuffer and the viewport.
    void Update(const Camera& camera, const Light& sun, const std::vector<ShadowCaster>& casters, int mapSize);
    void SetUniforms(const ShaderVariant& variant) const;
    /// For a variant that takes shadows, drawing a view that has none.
    static void SetNone(const ShaderVariant& variant);

private:
    using Key = ShadowCaster::Key;
    struct KeyHash {
        size_t operator()(const Key& key) const { return std::hash<std::uint64_t>()(key.renderer * 64 + key.slot); }
    };

    /// What is known of a caster from the updates before.
    struct History {
        Fingerprint print;
        int unchanged = 0;
        std::uint64_t seen = 0;
    };

    /// The depth of a map's still casters, kept while the map has moving ones too.
    struct StillDepth {
        unsigned depth = 0;
        unsigned framebuffer = 0;
        /// Of what `depth` holds; none while it holds nothing.
        std::optional<Fingerprint> content;
        int unused = 0;
        LiveBytes<Texture> gpuBytes;
    };

    void Allocate(int mapSize);
    void Fit(const Camera& camera, const Light& sun, const std::vector<ShadowCaster>& casters);
    void Classify(const std::vector<ShadowCaster>& casters);
    void UpdateMap(int layer, const std::vector<ShadowCaster>& casters);
    void DrawStill(int layer, const Matrix4& worldToClip, const Fingerprint& content,
                   const std::vector<DrawItem>& items);
    void DrawMap(int layer, const Matrix4& worldToClip, const std::vector<DrawItem>& items, bool clear = true);
    void DrawCasters(const Matrix4& worldToClip, const std::vector<DrawItem>& items);
    /// Lets the still depth go once it has had no use for `kSettlingUpdates` updates.
    void Age(StillDepth& still, bool used);
    void Release(StillDepth& still);

    Material mSolid;
    unsigned mMaps = 0;
    unsigned mFramebuffer = 0;
    int mMapSize = 0;
    Matrix4 mWorldToSun;
    std::vector<Cascade> mCascades;
    std::array<Fingerprint, kMaxCascades> mContents{};
    std::array<StillDepth, kMaxCascades> mStill{};
    float mInverseDistance = 0;
    float mStrength = 1;
    /// The maps count among the textures in the statistics.
    LiveBytes<Texture> mGpuBytes;

    // Of the casters, by update.
    std::uint64_t mUpdates = 0;
    std::unordered_map<Key, History, KeyHash> mHistories;
    /// Parallel to the casters of the update.
    std::vector<Fingerprint> mPrints;
    std::vector<char> mMoving;
};

} // namespace Engine
