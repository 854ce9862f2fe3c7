#pragma once

#include "morvana/render/Targets.h"

namespace Morvana {

/// Copies of other objects' meshes, each drawn with one material and kept lying over its source.
class MeshCopies {
public:
    /// The copy is a child of `parent`, named `prefix` and then as its source.
    void Add(Engine::Object& source, Engine::Object& parent, std::string_view prefix,
             const Engine::Shared<Engine::Material>& material);
    /// Hides the copies whose source is gone, and shows the others where their sources are.
    void Align();
    void Hide();
    void Destroy();

private:
    struct Copy {
        Engine::Ref<Engine::Object> source;
        Engine::Ref<Engine::Object> object;
    };

    std::vector<Copy> mCopies;
};

/// Lays a highlight material over everything under its targets while it is enabled.
class MorvanaHightSystemV2 : public Engine::Component {
public:
    ObjectList targets;
    ObjectList ignoreTargets;
    Engine::Shared<Engine::Material> highLightMaterial;

    static void Describe(Engine::Type<MorvanaHightSystemV2>& type);

private:
    void OnEnabled() override;
    void OnLateFrame() override { mCopies.Align(); }
    void OnDisabled() override { mCopies.Destroy(); }

    MeshCopies mCopies;
};

/// Outlines the meshes that its targets have at its first enable, by drawing each twice more.
class OutlinedBehaviour : public Engine::Component {
public:
    /// Its label in a list of outlined items.
    std::string outlinedName;
    /// Takes every mesh under the targets, not only their own.
    bool scanMeshFilter = true;
    ObjectList targets;
    Engine::Shared<Engine::Material> outlinedMaterialPrePass;
    Engine::Shared<Engine::Material> outlinedMaterialPostPass;

    static void Describe(Engine::Type<OutlinedBehaviour>& type);

private:
    void OnEnabled() override;
    void OnLateFrame() override { mCopies.Align(); }
    void OnDisabled() override { mCopies.Hide(); }
    void MakeCopies();

    MeshCopies mCopies;
    bool mIsInit = false;
};

} // namespace Morvana
