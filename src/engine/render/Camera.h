#pragma once

#include "engine/base/Color.h"
#include "engine/render/CubeRenderTexture.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

/// What a camera's picture starts from; `Depth` and `Nothing` keep what earlier cameras drew.
enum class ClearMode { Sky, Solid, Depth, Nothing };

/// All that one camera can take over from another.
struct CameraSettings {
    float fieldOfView = 60; ///< Vertical.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Cameras draw by rising depth.
    float depth = 0;
    /// In fractions of the screen or the target, from the bottom left.
    Rect viewport{0, 0, 1, 1};
    LayerMask cullingMask = LayerMask::Everything();
    ClearMode clear = ClearMode::Sky;
    Color background = Colors::kBlack;
    /// Drawn into in place of the screen.
    Shared<RenderTexture> target;
    /// In place of the viewport's own.
    std::optional<float> customAspect;
    /// In place of the one that the settings above give; see `Matrix4::Perspective`.
    std::optional<Matrix4> customProjection;
};

/// Points side by side by coordinate, as a loop over many of them reads them best.
struct PointColumns {
    std::vector<float> x, y, z;

    std::size_t Size() const { return x.size(); }
    void Resize(std::size_t size) {
        x.resize(size);
        y.resize(size);
        z.resize(size);
    }
    Vector3 operator[](std::size_t index) const { return {x[index], y[index], z[index]}; }
    void Set(std::size_t index, Vector3 point) {
        x[index] = point.x;
        y[index] = point.y;
        z[index] = point.z;
    }
};

/// A camera's projection as it stands at one moment, for projecting many points at the cost of one.
struct CameraProjection {
    Matrix4 worldToView;
    Matrix4 projection;
    Rect pixels;

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const;
    /// Each of `points` exactly as `WorldToScreen` gives it, into `onScreen`, several at a time.
    void WorldToScreen(const PointColumns& points, PointColumns& onScreen) const;
    Vector2 ScreenToViewport(Vector2 point) const;
};

/// Draws the scene each frame as seen along its object's +Z.
///
/// Viewport points run from 0 to 1 across the camera's picture and screen points are pixels, both from the bottom left;
/// their z is the depth in front of the camera. Behind it, x and y come out mirrored.
class Camera : public Component, public CameraSettings {
public:
    /// When set, the camera draws none of the scene: it stretches this picture over its viewport instead, with the
    /// picture's own filter, and runs no camera pass.
    Shared<Texture> presented;
    /// The camera that shows this one's target on the screen, if any: screen points are then that camera's.
    Ref<Camera> presentedBy;

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled ones, by rising depth and then in the order in which they were enabled.
    static std::vector<Ref<Camera>> AllEnabled();
    /// The first of those whose culling mask holds the layer, or none.
    static Camera* FirstSeeing(int layer);

    /// Takes over the other's settings and its place in the world.
    void CopyFrom(const Camera& other);

    /// Of what it draws into.
    Rect PixelRect() const;
    /// Where its picture stands on the screen: its own pixels, or those of the camera that presents it.
    Rect ScreenRect() const;
    float Aspect() const;
    Matrix4 Projection() const;
    Matrix4 WorldToView() const;

    /// Valid until the camera, its object or the screen changes.
    CameraProjection Snapshot() const;
    Vector3 WorldToViewport(Vector3 point) const { return Snapshot().WorldToViewport(point); }
    Vector3 WorldToScreen(Vector3 point) const { return Snapshot().WorldToScreen(point); }
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    Vector2 ScreenToViewport(Vector2 point) const {
        return CameraProjection{.pixels = ScreenRect()}.ScreenToViewport(point);
    }
    /// Rays start on the near plane.
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 point) const { return ViewportRay(ScreenToViewport(point)); }

    /// Draws now, enabled or not.
    void Render();
    /// Draws now into a picture of its own, and leaves `target` as it was.
    Bitmap RenderToBitmap(int width, int height, int samples = 4);
    /// Draws the faces of the cube in `faceMask` (bit i for face i) from where it stands, along the world's axes, then
    /// the cube's mip maps, and leaves its settings and its turn as they were.
    void RenderToCubemap(CubeRenderTexture& cube, int faceMask = CubeRenderTexture::kAllFaces);
    /// Likewise, all that is around it: an equirectangular picture, half as high as wide, centred on its forward axis.
    Bitmap RenderPanorama(int width);

    static void Describe(Type<Camera>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
