#pragma once

#include "engine/base/Background.h"
#include "engine/physics/navigation/NavigationMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Works out where agents can walk, from the colliders that are enabled when an agent first needs it.
class NavigationSurface : public Component, public NavigationMesh::Settings {
public:
    LayerMask layers = LayerMask::Everything();
    /// Of the box, around its object and along the world's axes, that the mesh covers. Zero for everything.
    Vector3 size;

    /// Starts on a worker thread, unless that was done before.
    void Build();
    /// For when the scenery has changed.
    void Rebuild();
    bool IsBuilding() const { return mIsBuilding; }
    /// None before the first build has ended, and after one that failed.
    const NavigationMesh* GetMesh() const { return mMesh.get(); }

    static void Describe(Type<NavigationSurface>& type);

private:
    Triangles GatherScenery(const Box& bounds) const;

    std::shared_ptr<const NavigationMesh> mMesh;
    int mBuildCount = 0;
    bool mIsBuilding = false;
};

} // namespace Engine
