/*
 * Registers the physics components and adds the system that steps the 3D scene and then the 2D
 * colliders.
 */
#include "engine/physics/Register.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/bullet/PhysicsScene.h"
#include "engine/physics/navigation/NavigationAgent.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterPhysics() {
    RegisterTypes<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController, RigidBody,
                  NavigationSurface, NavigationAgent>();
    RegisterTypes<BoxCollider2D, CircleCollider2D>();
    Runtime::AddSystem(Stage::Physics, [] {
        PhysicsScene::Get().Step();
        // `Step` is called either way, but `StepColliders2D` does not look at the flag, so it is
        // checked here.
        if (PhysicsScene::Get().automatic)
            StepColliders2D();
    });
}

} // namespace Engine
