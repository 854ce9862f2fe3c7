#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/draw/SunShadows.h"

namespace Engine {

/// Draws what one camera sees: shadow maps first, then opaque meshes, the sky and transparent meshes.
class SceneDrawer {
public:
    SceneDrawer();

    /// Leaves `target` ready for more drawing in the same view.
    void Draw(const DrawView& view, RenderTarget& target, std::span<const MeshDraw> extras);

private:
    struct Entry {
        int queue;
        std::uint64_t batch; ///< Keeps opaque items of one material together.
        float order;
        std::uint64_t tieBreak;
        size_t item;

        auto operator<=>(const Entry&) const = default;
    };

    void Collect(const DrawView& view, bool withCasters, std::span<const MeshDraw> extras);
    void Collect(const MeshRenderer& renderer, bool visible, bool casts);
    void Enqueue(const DrawItem& item, const Box& bounds, std::uint64_t tieBreak);
    void DrawQueue(const DrawView& view, unsigned shadowFeatures);

    SunShadows mShadows;
    Material mSky;
    Shared<Mesh> mQuad = Mesh::Quad();

    // Of the view being drawn; kept for their capacity.
    Vector3 mEye;
    std::vector<DrawItem> mItems;
    std::vector<Entry> mQueue;
    std::vector<ShadowCaster> mCasters;
};

} // namespace Engine
