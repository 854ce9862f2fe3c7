#pragma once

// Detectors that know which objects touch, or are inside, their own object's colliders.

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/WiredEvent.h"

namespace Morvana {

/// What every detector has: a tag filter, and a state that says whether something is inside.
class DetectionBase : public Engine::Component {
public:
    /// Whether only the objects with one of the listed tags count.
    bool checkTags = false;
    /// Exact and case-sensitive.
    std::vector<std::string> tagList;
    Engine::WiredEvent<bool> onStateChange;

    /// Whether anything is inside.
    bool State() const { return mState; }

    static void Describe(Engine::Type<DetectionBase>& type);

protected:
    bool Counts(const Engine::Object& object) const;
    /// Raises `onStateChange` on a real change only.
    void SetState(bool state);

private:
    bool mState = false;
};

/// Keeps the objects inside as a list, from enter and leave notices of one kind. A deactivated object sends no leave
/// notice, so it is dropped at the next frame.
class SimpleDetection : public DetectionBase {
public:
    const std::vector<Engine::Ref<Engine::Object>>& insideList() const { return mInside; }

    static void Describe(Engine::Type<SimpleDetection>& type);

protected:
    void Enter(Engine::Object& object);
    void Leave(Engine::Object& object);

private:
    void OnFrame() override;
    void OnDisabled() override;

    std::vector<Engine::Ref<Engine::Object>> mInside;
};

/// The objects whose solid colliders touch those of its object.
class CollisionDetection : public SimpleDetection, public Engine::CollisionListener {
public:
    void OnCollisionEnter(Engine::Collider& other) override { Enter(other.GetObject()); }
    void OnCollisionExit(Engine::Collider& other) override { Leave(other.GetObject()); }

    static void Describe(Engine::Type<CollisionDetection>& type) { type.Inherits<SimpleDetection>(); }
};

/// The same for 2D colliders.
class Collision2dDetection : public SimpleDetection, public Engine::CollisionListener2D {
public:
    void OnCollisionEnter2D(Engine::Collider2D& other) override { Enter(other.GetObject()); }
    void OnCollisionExit2D(Engine::Collider2D& other) override { Leave(other.GetObject()); }

    static void Describe(Engine::Type<Collision2dDetection>& type) { type.Inherits<SimpleDetection>(); }
};

/// The objects inside its object's 2D trigger.
class Trigger2dDetection : public SimpleDetection, public Engine::TriggerListener2D {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override { Enter(other.GetObject()); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Leave(other.GetObject()); }

    static void Describe(Engine::Type<Trigger2dDetection>& type) { type.Inherits<SimpleDetection>(); }
};

} // namespace Morvana
