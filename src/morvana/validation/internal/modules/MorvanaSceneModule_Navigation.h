#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"

namespace Morvana {

/// Turns the collider meshes of the building and its environment into invisible ground for the cameras to walk on.
class MorvanaSceneModule_Navigation : public AMorvanaSceneModule {
public:
    MorvanaSceneModule_Navigation();

    /// Without an environment it does not look at the building either.
    void Test() override;
    /// Works on the nodes that the last `Test` found.
    void Process() override;

    /// Destroys the object's renderer, and gives it a mesh collider on the layer "Floor".
    static void SetNavigationCollider(Engine::Object* target);

private:
    using Node = Engine::Ref<Engine::Object>;

    struct Findings {
        std::vector<Node> grounds; ///< Of pedestrians, of the surroundings and of the project; some may be missing.
        std::vector<Node> buildingMeshes;
    };

    void TestEnvironment();
    void TestBuilding();
    /// Tells whether there were any nodes, and all of them were there.
    static bool SetNavigationColliders(std::span<const Node> nodes);

    Findings mFound;
};

} // namespace Morvana
