#pragma once

#include "engine/render/Rendering.h"
#include "engine/render/draw/ShaderVariant.h"

namespace Engine {

/// One part of one mesh, with all that is needed to draw it. Lives no longer than the drawing of a view.
struct DrawItem {
    Mesh* mesh;
    MeshData::Part part;
    Material* material;
    const Matrix4* objectToWorld;
    unsigned features = 0;
    Texture* lightmap = nullptr;
    Vector4 lightmapTiling;
    ReflectionProbe* probe = nullptr; ///< With a cube drawn.
};

/// Draws items one after the other into one view, changing only the GL state that differs between them.
class MeshDrawer {
public:
    /// Gives a program the uniforms that hold for the whole view.
    using ViewUniforms = std::function<void(const ShaderVariant&)>;

    explicit MeshDrawer(ViewUniforms viewUniforms);
    MeshDrawer(const MeshDrawer&) = delete;
    ~MeshDrawer();

    void Draw(const DrawItem& item);

private:
    void UseMaterial(Material& material, unsigned features);

    ViewUniforms mViewUniforms;
    Rendering& mRendering = Rendering::Get();
    Material* mMaterial = nullptr;
    unsigned mFeatures = 0;
    ShaderVariant* mVariant = nullptr;
    Mesh* mMesh = nullptr;
    Texture* mLightmap = nullptr;
    bool mMirrored = false;
};

} // namespace Engine
