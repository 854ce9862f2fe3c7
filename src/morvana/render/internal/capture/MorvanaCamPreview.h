#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "morvana/render/Targets.h"

/// Draws preview pictures of objects and materials, from cameras placed to frame them.
namespace Morvana::MorvanaCamPreview {

enum class MaterialPreviewType { Quad };

struct PreviewOptions {
    int width = 256;
    int height = 256;
    Engine::ClearMode clear = Engine::ClearMode::Solid;
    Engine::Color background{1, 1, 1, 0};
    /// At 1 the objects' bounds touch the picture's edges; less leaves a margin.
    float viewportCoverage = 1;
    int antiAliasing = 4;
    /// When set, the objects are moved to this layer for the drawing, and only it and `extraMask` are drawn.
    std::optional<int> isolationLayer;
    Engine::LayerMask extraMask;
};

Engine::Shared<Engine::Texture> Preview(const ObjectList& objects, Engine::Quaternion rotation, float fieldOfView,
                                        const PreviewOptions& options = {});
/// A grid of views, filled from the top left; each is three Euler angles and a field of view. With no view or no
/// column it logs an error and gives nothing.
Engine::Shared<Engine::Texture> Preview(const ObjectList& objects, const std::vector<Engine::Vector4>& views,
                                        int viewsPerRow, const PreviewOptions& options = {});
Engine::Shared<Engine::Texture> Preview(const Engine::Shared<Engine::Material>& material, MaterialPreviewType type,
                                        int width, int height);
Engine::Shared<Engine::Texture> MaterialPreviewQuad(const Engine::Shared<Engine::Material>& material, int width,
                                                    int height);

/// A new object, "PreviewCam", which the caller destroys.
Engine::Camera& CreatePreviewCamera(const ObjectList& objects, Engine::Quaternion rotation, float fieldOfView,
                                    const PreviewOptions& options);
Engine::Shared<Engine::Texture> RenderToTexture(Engine::Camera& camera, int width, int height, int antiAliasing);

// With nothing to measure, both give an empty box at the origin.

/// Of the renderers, in the world.
Engine::Box GetObjectsBounds(const ObjectList& objects);
/// Of the meshes' vertices, taken from the world through `matrix`.
Engine::Box GetObjectsBounds(const ObjectList& objects, const Engine::Matrix4& matrix);

} // namespace Morvana::MorvanaCamPreview
