#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds its object's mesh, for a `MeshRenderer` to draw and a collider to take its shape from.
class MeshShape : public Component {
public:
    Shared<Mesh> mesh;

    static void Describe(Type<MeshShape>& type);
};

/// Draws the mesh of the `MeshShape` beside it while it is enabled.
class MeshRenderer : public Component {
public:
    /// One for each part of the mesh, and shared with whoever else uses them. An empty slot draws nothing; slots beyond
    /// the last part draw that part again.
    std::vector<Shared<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Into `Rendering::lightmaps`; -1 for none.
    int lightmapIndex = -1;
    /// Scale (x, y) and offset (z, w) of the second UV set.
    Vector4 lightmapTiling{1, 1, 0, 0};
    /// Says that the mesh's second UV set already holds the tiling.
    bool staticBatch = false;

    /// Gives the object a shape and a renderer.
    static MeshRenderer& AddTo(Object& object, Shared<Mesh> mesh, std::vector<Shared<Material>> materials);

    /// Replaces each shared material by a copy that only this renderer uses, unless it is one already.
    const std::vector<Shared<Material>>& OwnMaterials();
    /// The first of `OwnMaterials`, or none.
    Shared<Material> OwnMaterial();

    // Lighting is baked, so no indirect light follows a change at run time: these two do nothing, and are there so
    // that a switch may ask for it wherever lighting would be live.
    void UpdateIndirectLightMaterials() {}
    void SetIndirectLightEmission(Color) {}

    /// None without a shape.
    const Shared<Mesh>& GetMesh() const;
    /// In the world; without a mesh, a point at the object.
    const Box& Bounds() const;

    /// In no particular order. While authoring, those that the scenes would enable.
    static const std::vector<MeshRenderer*>& AllEnabled();

    static void Describe(Type<MeshRenderer>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Ref<Material>> mOwnMaterials;
    size_t mPlaceInList = 0;
    mutable Ref<MeshShape> mShape;

    /// The world bounds, and what they were computed from.
    mutable struct {
        Matrix4 matrix;
        Box local;
        Box world;
    } mBounds;
};

} // namespace Engine
