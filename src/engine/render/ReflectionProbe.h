#pragma once

#include "engine/base/maths/Shapes.h"
#include "engine/render/CubeRenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Takes a picture of all that is around its object into a cube, which lit surfaces within its box reflect.
///
/// It draws only when asked to, with `RenderProbe`: at once, or with `timeSlicing` half a face a frame, so that a
/// refresh never costs much more than a frame. Its picture has no sun shadows, leaves out what would look smaller than
/// two pixels, and sees no other probe.
class ReflectionProbe : public Component {
public:
    /// Pixels along a side of each face.
    int resolution = 128;
    /// The box, in world-aligned metres about the object and `center`, whose surfaces reflect this probe. Of several
    /// boxes that hold a surface's middle, the smallest wins.
    Vector3 size{10, 10, 10};
    Vector3 center;
    /// Reflections as seen from the surface, not from the probe, as though the box were a room's walls.
    bool boxProjection = false;
    float intensity = 1;
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask cullingMask = LayerMask::Everything();
    /// A render draws half a face a frame, over twelve frames.
    bool timeSlicing = false;
    static constexpr int kSlicesPerFace = 2;

    /// Starts a render and gives its id, always above 0. A render that comes while a time-sliced one runs starts that
    /// one afresh under the new id.
    int RenderProbe();
    /// Whether the render of that id is done; true of any older id too.
    bool IsFinishedRendering(int renderId) const;
    /// The id of the last render done, 0 before any.
    int FinishedRenderId() const { return mFinishedId; }

    /// In the world.
    Box Bounds() const;
    /// None until a render has drawn its first face.
    const Shared<CubeRenderTexture>& Cube() const { return mCube; }

    /// Of those enabled, the one whose box holds the point and is the smallest; none if no box does.
    static ReflectionProbe* Around(Vector3 point);
    static const std::vector<Ref<ReflectionProbe>>& AllEnabled();
    /// Draws the next half face of the oldest time-sliced render, once a frame.
    static void DrawStaggeredFace();

    static void Describe(Type<ReflectionProbe>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void DrawFace(int face, int slice = 0, int slices = 1);

    Shared<CubeRenderTexture> mCube;
    int mLastId = 0;
    int mFinishedId = 0;
    int mNextSlice = 0; ///< Of the time-sliced render under way, counting the slices of all faces.
};

} // namespace Engine
