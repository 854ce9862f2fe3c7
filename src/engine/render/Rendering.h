#pragma once

#include "engine/base/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/CubeRenderTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>
#include <functional>
#include <map>

namespace Engine {

class SceneDrawer;
class ScreenPicture;

/// Baked light. `color` takes the place of the ambient light, at twice its value; the others are only kept.
struct Lightmap {
    Shared<Texture> color;
    Shared<Texture> direction;
    Shared<Texture> shadowMask;
};

enum class LightmapMode { NonDirectional, Directional };

/// What a quality level stands for.
struct Quality {
    std::string_view name;
    int samples;
    int shadowMapSize; ///< 0 for no shadows.
    bool softShadows;
    float shadowDistance;
};

inline constexpr std::array<Quality, 6> kQualityLevels{{{"Very Low", 1, 0, false, 0},
                                                        {"Low", 1, 1024, false, 100},
                                                        {"Medium", 1, 1024, true, 150},
                                                        {"High", 4, 1024, true, 200},
                                                        {"Very High", 4, 1536, true, 250},
                                                        {"Ultra", 4, 2048, true, 250}}};

/// Where a pass draws. The GL viewport is set; the depth test, depth writes, culling and the scissor are off, and
/// blending expects premultiplied colours. A pass may change all that.
struct DrawView {
    Ref<Camera> camera;  ///< Empty for the overlay.
    Matrix4 worldToClip; ///< For the overlay, from pixels counted from the bottom left.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A mesh to draw in this frame only. It casts no shadow.
struct MeshDraw {
    Shared<Mesh> mesh;
    Matrix4 objectToWorld;
    Shared<Material> material;
    int layer = 0;
    Ref<Camera> camera; ///< When set, no other camera draws it.
};

/// Where a face of a cube is drawn from. Faces have no sun shadows, no reflections and no passes.
struct CubeView {
    Vector3 position;
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask cullingMask = LayerMask::Everything();
};

struct RenderStats {
    // Of the last frame drawn; a picture that was kept counts as it did when it was drawn.
    int drawCalls = 0;
    std::int64_t triangles = 0;
    // That exist now.
    int textures = 0;
    int meshes = 0;
    /// What the GPU holds of them, by their formats and sizes: pictures and their mip maps, what cameras draw into
    /// (with each sample, and the depth buffers), reflection cubes, the sun's shadow maps and the glyph atlas; and the
    /// vertex and index buffers.
    std::int64_t textureBytes = 0;
    std::int64_t meshBytes = 0;
};

/// Draws the frames, and holds the settings that all cameras share. Nothing needs GL until something is drawn.
class Rendering {
public:
    using Pass = std::function<void(const DrawView&)>;
    using PassFingerprint = std::function<void(const Camera&, Fingerprint&)>;

    std::vector<Lightmap> lightmaps;
    LightmapMode lightmapMode = LightmapMode::NonDirectional;
    /// Baked probes, coefficient k of channel c at c * 9 + k. They are only kept.
    std::vector<std::array<float, 27>> lightProbes;
    float shadowDistance = kQualityLevels.back().shadowDistance;
    /// Raised with each camera just before it draws, so that what it sees can turn towards it.
    Event<Camera&> beforeCameraDraws;
    /// Whether cameras draw through their effects; a device that cannot draw into textures says no.
    bool effectsSupported = true;

    Rendering();
    ~Rendering();
    static Rendering& Get();

    int QualityLevel() const { return mQualityLevel; }
    /// Clamps the level, and resets `shadowDistance` to that of the level.
    void SetQualityLevel(int level);

    void DrawOnce(MeshDraw draw) { mFrameDraws.push_back(std::move(draw)); }
    /// Runs for each camera after its meshes, with its depth buffer still there. The cameras' picture is kept while
    /// nothing changes, so `fingerprint` must add all that the pass's drawing depends on.
    void AddCameraPass(Pass pass, PassFingerprint fingerprint);
    /// Runs after all cameras.
    void AddOverlayPass(Pass pass) { mOverlayPasses.push_back(std::move(pass)); }
    /// For passes to report a draw call.
    void CountDraw(std::int64_t triangles);

    // Drawing throws `GraphicsError` when there is no GL context to be had.

    /// Draws every enabled camera and the overlay, at the device's screen size. A screen without area draws nothing.
    void DrawFrame() { Draw(true); }
    void DrawCamera(Camera& camera);
    /// Draws one face now, turned by `CubeRenderTexture::FaceRotation`, under the sky; or one of `slices` parts of its
    /// meshes, in order, the first clearing the face.
    void DrawCubeFace(const CubeView& view, CubeRenderTexture& cube, int face, int slice = 0, int slices = 1);
    /// Draws the camera as it stands into one face of the cube.
    void DrawCameraFace(Camera& camera, CubeRenderTexture& cube, int face);
    /// Draws the frame at its best and gives its pixels, all opaque.
    Bitmap ReadScreen();
    void CopyScreenToWindow(int width, int height);
    /// Values that shaders find by name when neither their material nor their own defaults have it.
    void SetGlobalTexture(const std::string& name, Shared<Texture> texture);
    void SetGlobalFloat(const std::string& name, float value);
    /// None, or 0, when not set.
    Shared<Texture> GlobalTexture(std::string_view name) const;
    float GlobalFloat(std::string_view name) const;

    /// Forgets what was to be drawn once; the frame loop calls it.
    void BeginFrame() { mFrameDraws.clear(); }

    RenderStats Stats() const;

private:
    /// What a camera drew into its texture last, so that a view that stands still is not drawn again.
    struct KeptTarget {
        Fingerprint scene;
        /// The texture as that drawing left it: another drawing there since changes it.
        Fingerprint target;
        RenderStats stats;
    };
    using KeptTargets = std::map<Ref<Camera>, KeptTarget>;

    /// False while the screen has no area.
    bool FitScreen();
    void Draw(bool allowDraft);
    /// Draws a camera into its texture unless the texture still holds what it would draw.
    void DrawTarget(const Ref<Camera>& camera, KeptTargets& kept);
    void ShowCameras(const std::vector<Ref<Camera>>& cameras, bool allowDraft);
    /// Stretches the pictures of cameras that draw no scene straight over the screen.
    void PresentCameras(const std::vector<Ref<Camera>>& cameras);
    void DrawCamera(Camera& camera, RenderTarget& target, Rect pixels);
    void DrawScene(Camera& camera, RenderTarget& target, Rect pixels);

    int mQualityLevel = int(kQualityLevels.size()) - 1;
    std::vector<MeshDraw> mFrameDraws;
    std::vector<Pass> mCameraPasses;
    std::vector<PassFingerprint> mPassFingerprints;
    std::vector<Pass> mOverlayPasses;
    Shared<RenderTexture> mScreen;
    std::unique_ptr<SceneDrawer> mSceneDrawer;
    /// Apart from the cameras' own, whose shadow maps fit their view.
    std::unique_ptr<SceneDrawer> mCubeDrawer;
    std::unique_ptr<ScreenPicture> mPicture;
    KeptTargets mKeptTargets;
    /// What a camera with effects draws into, kept for its size.
    Shared<RenderTexture> mEffectSource;
    std::map<std::string, Shared<Texture>, std::less<>> mGlobalTextures;
    std::map<std::string, float, std::less<>> mGlobalFloats;
    RenderStats mStats;
    RenderStats mPictureStats;
    /// `Scenes::Detail::Activations` at the last frame drawn.
    std::uint64_t mScenesDrawn = 0;
};

} // namespace Engine
