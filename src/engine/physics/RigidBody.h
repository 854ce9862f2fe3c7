#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes one body of the colliders on its object and below. Unless it is kinematic, it falls and can be pushed.
class RigidBody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    /// Moved by code alone. It still sets off triggers.
    bool isKinematic = false;
    /// Contacts and forces never turn it, as for furniture that must stay upright; code still may.
    bool freezeRotation = false;
    Vector3 velocity;
    /// In radians per second, about the world's axes.
    Vector3 angularVelocity;

    RigidBody();
    ~RigidBody() override;

    /// In newtons, throughout the next physics step.
    void AddForce(Vector3 force) { mForce += force; }

    void OnEdited() override;
    static void Describe(Type<RigidBody>& type);

private:
    friend class PhysicsScene;
    struct Simulation;

    void OnEnabled() override;
    void OnDisabled() override;

    bool IsSimulated() const { return !isKinematic && IsActiveAndEnabled(); }
    /// Leaves the simulation until the next step, which puts the body together anew.
    void Dismantle();
    void BeforeStep();
    /// In how many parts a step of `seconds` must be simulated for the body to meet whatever lies on its way rather
    /// than pass through it: it moves at most a quarter of its thinnest size in each.
    int StepsToCover(float seconds) const;
    void AfterStep();

    static constexpr int kMostSteps = 32;

    std::unique_ptr<Simulation> mSimulation;
    Vector3 mForce;
};

} // namespace Engine
