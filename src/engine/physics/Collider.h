#pragma once

#include "engine/physics/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;
class Solid;

/// Gives its object a shape for rays, walkers and bodies to meet. It follows the object's placement.
///
/// Code that changes a setting of a collider that has woken calls `OnEdited` afterwards.
class Collider : public Component {
public:
    /// A trigger stops nothing: it reports what enters and leaves it. See `TriggerListener`.
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    /// The nearest one on its object or above.
    RigidBody* Body() const;

    void OnEdited() override;
    static void Describe(Type<Collider>& type);

private:
    friend class PhysicsScene;
    friend class RigidBody;

    /// None when it has no shape, as for a missing mesh.
    virtual std::optional<Geometry> Form() const = 0;
    virtual bool SetsOffTriggers() const { return Body() != nullptr; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnParentChanged() override { OnEdited(); }

    std::unique_ptr<Solid> mSolid;
    Ref<RigidBody> mSimulatedBy;
    std::vector<Ref<Collider>> mOverlaps;
    bool mIsInWorld = false;
    bool mIsPlaceStale = false;
    bool mIsFormStale = true;
};

/// For components that want to know when a trigger and a walker or a body begin and cease to overlap. Those on the
/// objects of both colliders are told, at a physics step. A collider that is disabled leaves without a word.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~TriggerListener() = default;
};

/// For components that want to know when two solid colliders begin and cease to touch, one of them on a simulated
/// body. Those on the objects of both colliders are told, after the physics step that saw it. A collider that is
/// disabled leaves without a word.
class CollisionListener {
public:
    virtual void OnCollisionEnter(Collider&) {}
    virtual void OnCollisionExit(Collider&) {}

protected:
    ~CollisionListener() = default;
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = kUnitScale;

    static void Describe(Type<BoxCollider>& type);

private:
    std::optional<Geometry> Form() const override { return BoxGeometry{center, size}; }
};

/// A ball, which grows with the largest scale of its object.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    static void Describe(Type<SphereCollider>& type);

private:
    std::optional<Geometry> Form() const override { return CapsuleGeometry{center, radius, 0}; }
};

/// A capsule along its object's Y axis.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    static void Describe(Type<CapsuleCollider>& type);

private:
    std::optional<Geometry> Form() const override { return CapsuleGeometry{center, radius, height}; }
};

/// The triangles of a mesh, whether or not it is drawn. A simulated body cannot be made of these.
class MeshCollider : public Collider {
public:
    /// By default, that of the object's `MeshShape`.
    Shared<Mesh> mesh;

    static void Describe(Type<MeshCollider>& type);

private:
    std::optional<Geometry> Form() const override;
};

} // namespace Engine
