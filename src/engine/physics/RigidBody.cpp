/*
 * Puts an object under Bullet's control and carries its state both ways around a step.
 * `BeforeStep` builds a `Simulation` where one is needed and hands over the force and velocities
 * that code has set; `AfterStep` copies velocities and placement back. An edit, or an object moved
 * by code, dismantles the `Simulation`, and the next `BeforeStep` builds another from the current
 * settings.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/internal/bullet/PhysicsScene.h"

namespace Engine {

struct RigidBody::Simulation {
    btCompoundShape shape;
    /// The colliders of the shape's parts, in order, for the contacts to name.
    std::vector<Ref<Collider>> parts;
    // Declared after the shape and the parts, whose addresses it holds, so that it is destroyed
    // before them.
    std::optional<btRigidBody> body;
    // As the last step left them, to tell when code has moved the object.
    Vector3 position;
    Quaternion rotation;
    /// How far the body may go in one step of the simulation: it must not sink into a wall so far that the wall
    /// pushes it out on the other side.
    float reach = kInfinity;

    explicit Simulation(const RigidBody& owner)
        : position(owner.GetObject().Position()), rotation(owner.GetObject().Rotation()) {
        const btTransform pose = ToBullet(position, rotation);
        for (const Collider* collider : owner.GetObject().GetAllInChildren<Collider>())
            if (collider->mSimulatedBy == &owner && !collider->isTrigger && collider->mSolid->Convex()) {
                // Places the part relative to the body: without rotation, a collider at x = 5
                // under a body at x = 3 goes to 2.
                shape.addChildShape(pose.inverseTimes(collider->mSolid->getWorldTransform()),
                                    collider->mSolid->Convex());
                parts.emplace_back(const_cast<Collider&>(*collider));
            }

        // Bullet takes a mass of zero to mean a static body, hence the lower bound.
        const double mass = std::max(owner.mass, 1e-4f);
        // Stands in when there are no parts to work an inertia out from.
        btVector3 inertia(mass, mass, mass);
        if (shape.getNumChildShapes() > 0)
            shape.calculateLocalInertia(mass, inertia);
        body.emplace(mass, nullptr, &shape, inertia);
        body->setCenterOfMassTransform(pose);
        body->setUserPointer(&parts);
        if (shape.getNumChildShapes() > 0) {
            btVector3 least;
            btVector3 most;
            shape.getAabb(btTransform::getIdentity(), least, most);
            const btVector3 size = most - least;
            // A quarter of the thinnest side: a shape of 1 by 2 by 4 may go 0.25 in one step.
            reach = size[size.minAxis()] / 4;
        }
        // Set before the body joins the world, since Bullet gives a body the world's gravity on
        // joining unless this flag is there.
        if (!owner.useGravity)
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (owner.freezeRotation)
            body->setAngularFactor(0);
        PhysicsScene::Get().world.Add(*body);
    }

    ~Simulation() { PhysicsScene::Get().world.Remove(*body); }
};

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::OnEdited() {
    Dismantle();
    for (Collider* collider : GetObject().GetAllInChildren<Collider>())
        collider->OnEdited();
}

void RigidBody::OnEnabled() {
    PhysicsScene::Get().bodies.push_back(this);
    OnEdited();
}

void RigidBody::OnDisabled() {
    std::erase(PhysicsScene::Get().bodies, this);
    OnEdited();
}

void RigidBody::Dismantle() {
    mSimulation.reset();
}

void RigidBody::BeforeStep() {
    // Taken even if the body is not simulated, so that a force acts in one step at most and does
    // not pile up.
    const Vector3 force = std::exchange(mForce, {});
    const Object& object = GetObject();
    if (!IsSimulated() ||
        (mSimulation && (object.Position() != mSimulation->position || object.Rotation() != mSimulation->rotation)))
        Dismantle();
    if (!IsSimulated())
        return;
    if (!mSimulation)
        mSimulation = std::make_unique<Simulation>(*this);

    btRigidBody& body = *mSimulation->body;
    // A body just built has no velocity, so a nonzero `velocity` counts as a push and survives the
    // rebuilding. Without a push the body is left alone, as activating it at every step would
    // never let it sleep.
    const bool pushed = force != Vector3() || velocity != FromBullet(body.getLinearVelocity()) ||
                        angularVelocity != FromBullet(body.getAngularVelocity());
    // A NaN or infinity in any of the three shows in their sum, so one test covers them all.
    if (!pushed || !IsFinite(force + velocity + angularVelocity))
        return;
    body.activate();
    body.setLinearVelocity(ToBullet(velocity));
    body.setAngularVelocity(ToBullet(angularVelocity));
    body.applyCentralForce(ToBullet(force));
}

int RigidBody::StepsToCover(float seconds) const {
    if (!mSimulation || !(mSimulation->reach > 0))
        return 1;
    // At speed 30 for 0.02 seconds with a reach of 0.25, this is 2.4, which makes 3 steps if
    // `kMostSteps` allows. An infinite reach gives 0 and so one step. The limit is applied before
    // the conversion, which a huge value would overflow.
    const float parts = FromBullet(mSimulation->body->getLinearVelocity()).Length() * seconds / mSimulation->reach;
    return parts > 1 ? int(std::ceil(std::min(parts, float(kMostSteps)))) : 1;
}

void RigidBody::AfterStep() {
    if (!mSimulation)
        return;
    const btRigidBody& body = *mSimulation->body;
    velocity = FromBullet(body.getLinearVelocity());
    angularVelocity = FromBullet(body.getAngularVelocity());
    // A sleeping body has not moved, so its object is not placed again.
    if (!body.isActive())
        return;
    Object& object = GetObject();
    object.SetPosition(FromBullet(body.getCenterOfMassPosition()));
    object.SetRotation(FromBullet(body.getOrientation()));
    // Read back from the object, not the body: `BeforeStep` compares exactly, and a rounding
    // difference would rebuild the simulation at every step.
    mSimulation->position = object.Position();
    mSimulation->rotation = object.Rotation();
}

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Unique()
        .Setting("mass", &RigidBody::mass)
        .Setting("useGravity", &RigidBody::useGravity)
        .Setting("isKinematic", &RigidBody::isKinematic)
        .Setting("freezeRotation", &RigidBody::freezeRotation)
        .Setting("velocity", &RigidBody::velocity)
        .Setting("angularVelocity", &RigidBody::angularVelocity)
        .Operation("AddForce", &RigidBody::AddForce);
}

} // namespace Engine
