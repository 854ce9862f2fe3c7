/*
 * Collects the triangles of colliders that stay in place and has a NavigationMesh built from them
 * in the background. The worker and the completion step share only an Outcome, which holds either
 * a mesh or an error text. Builds are numbered, so that only the latest one sets the mesh and ends
 * the building state.
 */
#include "engine/physics/navigation/NavigationSurface.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/bullet/PhysicsScene.h"

namespace Engine {

void NavigationSurface::Build() {
    // Tests the count, not the mesh, so a build that is running or has failed is not started again
    // from here.
    if (mBuildCount == 0)
        Rebuild();
}

void NavigationSurface::Rebuild() {
    struct Outcome {
        std::shared_ptr<const NavigationMesh> mesh;
        std::string error;
    };
    // The box takes half sizes: a size of 20 reaches 10 to either side, and a negative one counts
    // like a positive one.
    const Box bounds{GetObject().Position(), size == Vector3() ? kUnitScale * 1e6f : Abs(size) / 2};
    const auto outcome = std::make_shared<Outcome>();
    mIsBuilding = true;
    // The captures are evaluated before Run is called, so the colliders are read on the calling
    // thread and the worker sees copies.
    Background::Run(
        [outcome, scenery = GatherScenery(bounds), settings = Settings(*this), bounds] {
            try {
                outcome->mesh = std::make_shared<NavigationMesh>(scenery, settings, bounds);
            } catch (const std::exception& error) {
                outcome->error = error.what();
            }
        },
        [outcome, self = Ref(this), build = ++mBuildCount] {
            // After two quick calls of Rebuild, the first outcome carries 1 while the count is 2:
            // it is dropped, and the surface stays in its building state until the second arrives.
            if (!self || self->mBuildCount != build)
                return;
            self->mIsBuilding = false;
            // A failed build also replaces the former mesh, leaving none.
            self->mMesh = outcome->mesh;
            if (!outcome->mesh)
                Log::Error("{}: {}", self->Address(), outcome->error);
        });
}

Triangles NavigationSurface::GatherScenery(const Box& bounds) const {
    Triangles scenery;
    for (const Solid* solid :
         PhysicsScene::Get().UpToDateWorld().SolidsIn(ToBullet(bounds.Min()), ToBullet(bounds.Max()))) {
        const Collider& collider = ColliderOf(*solid);
        // Whatever can move is left out, since the mesh would keep it at the place where it stood
        // during the build.
        const bool moves = collider.Body() || collider.Get<CharacterController>();
        if (!collider.isTrigger && !moves && layers.Contains(collider.GetObject().GetLayer()))
            solid->AppendSurface(scenery);
    }
    return scenery;
}

void NavigationSurface::Describe(Type<NavigationSurface>& type) {
    type.Setting("layers", &NavigationSurface::layers)
        .Setting("size", &NavigationSurface::size)
        .Setting("agentRadius", &NavigationSurface::agentRadius)
        .Setting("agentHeight", &NavigationSurface::agentHeight)
        .Setting("stepHeight", &NavigationSurface::stepHeight)
        .Setting("slopeLimit", &NavigationSurface::slopeLimit)
        .Setting("cellSize", &NavigationSurface::cellSize)
        .Property("isBuilding", &NavigationSurface::IsBuilding)
        .Operation("Build", &NavigationSurface::Build)
        .Operation("Rebuild", &NavigationSurface::Rebuild);
}

} // namespace Engine
