#pragma once

#include "engine/scene/Component.h"

#include <variant>

namespace Engine {

/// A convex outline in the world's XY plane, as 2D colliders stand.
struct Polygon2D {
    std::vector<Vector2> corners;
};

struct Circle2D {
    Vector2 center;
    float radius = 0;
};

using Shape2D = std::variant<Polygon2D, Circle2D>;

/// Whether two shapes overlap or touch.
bool Overlaps(const Shape2D& first, const Shape2D& second);

/// A shape in the plane of its object's X and Y axes. It stops nothing: pairs of colliders that overlap are reported
/// at each physics step, as a collision between two solid ones and as a trigger's otherwise. Two triggers, or two
/// colliders of one object, never meet.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    /// From the object's origin, in its own units.
    Vector2 offset;

    /// Where it stands now.
    virtual Shape2D WorldShape() const = 0;

    static void Describe(Type<Collider2D>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// A rectangle along its object's X and Y axes.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    Shape2D WorldShape() const override;

    static void Describe(Type<BoxCollider2D>& type);
};

/// A disc, which grows with the larger of its object's X and Y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D WorldShape() const override;

    static void Describe(Type<CircleCollider2D>& type);
};

/// For components that want to know when a 2D trigger and another collider begin and cease to overlap. Those on the
/// objects of both colliders are told. A collider that is disabled leaves without a word.
class TriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

protected:
    ~TriggerListener2D() = default;
};

/// The same, for two solid 2D colliders.
class CollisionListener2D {
public:
    virtual void OnCollisionEnter2D(Collider2D&) {}
    virtual void OnCollisionExit2D(Collider2D&) {}

protected:
    ~CollisionListener2D() = default;
};

/// Compares the overlaps of the enabled 2D colliders with those of the last step, and tells the listeners.
void StepColliders2D();

} // namespace Engine
