#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/internal/draw/SunShadows.h"

#include <memory>

namespace Engine {

/// Draws what one camera sees: shadow maps first, then opaque meshes, the sky and transparent meshes.
class SceneDrawer {
public:
    /// Where a view is seen from, whether a camera's or not.
    struct Eye {
        Vector3 position;
        Quaternion rotation;
        Matrix4 projection;
        LayerMask cullingMask = LayerMask::Everything();
        ClearMode clear = ClearMode::Sky;
        Color background = Colors::kBlack;
        bool orthographic = false;
        /// Null for a view that no camera draws: it then has no sun shadows and reflects no probe.
        const Camera* camera = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool wholeTarget = true;
        /// Meshes whose bounds look smaller than this, as their radius over their distance, are left out.
        float smallestSize = 0;
    };

    SceneDrawer();

    /// Leaves `target` ready for more drawing in the same view.
    void Draw(const DrawView& view, RenderTarget& target, std::span<const MeshDraw> extras);
    /// Into whatever framebuffer is bound: the whole view, or one of `slices` parts of its meshes, each drawn over
    /// what the ones before left, the first clearing.
    void Draw(const Eye& eye, std::span<const MeshDraw> extras, int slice = 0, int slices = 1);

private:
    struct Entry {
        int queue;
        std::uint64_t batch; ///< Keeps opaque items of one material together.
        float order;
        std::uint64_t tieBreak;
        size_t item;

        auto operator<=>(const Entry&) const = default;
    };

    /// The sun's maps of one camera: cameras that look at different places, such as an inset beside the main view,
    /// would otherwise move one set of maps to and fro and draw them whole at every frame.
    struct CameraShadows {
        std::uint64_t camera;
        long lastFrame;
        std::unique_ptr<SunShadows> shadows;
    };

    /// Frames after which the maps of a camera that has drawn none go.
    static constexpr long kForgetShadowsAfter = 30;

    unsigned PrepareShadows(const Eye& eye, const Matrix4& worldToClip, std::span<const MeshDraw> extras);
    SunShadows& ShadowsOf(const Camera& camera);
    void Collect(const Eye& eye, const Matrix4& worldToClip, bool withCasters, std::span<const MeshDraw> extras);
    /// `reflects` while there are probes; `showsProbes` unless the view makes their pictures.
    void Collect(const MeshRenderer& renderer, bool visible, bool casts, bool reflects, bool showsProbes);
    void Enqueue(const DrawItem& item, const Box& bounds, std::uint64_t tieBreak);
    /// With `shadowFeatures` and no `shadows`, the shaders that take them are told that there are none.
    void DrawQueue(const Eye& eye, const Matrix4& worldToClip, unsigned shadowFeatures, const SunShadows* shadows);

    std::vector<CameraShadows> mShadows;
    /// The maps of the view being drawn.
    SunShadows* mViewShadows = nullptr;
    Material mSky;
    Shared<Mesh> mQuad = Mesh::Quad();

    // Of the view being drawn; kept for their capacity.
    Vector3 mEye;
    std::vector<DrawItem> mItems;
    std::vector<Entry> mQueue;
    std::vector<ShadowCaster> mCasters;
};

} // namespace Engine
