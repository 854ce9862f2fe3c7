/*
 * Brings the world up to date with the colliders marked as stale, simulates a step and tells
 * listeners which pairs began or ceased to touch or overlap. Marking only adds to a list; the work
 * waits for UpToDateWorld, which a step calls both before and after it simulates. Both reports
 * compare what they find with what the previous one stored, and finish that bookkeeping before the
 * first callback, since a listener may change or destroy colliders.
 */
#include "engine/physics/internal/bullet/PhysicsScene.h"

#include "engine/base/PerRun.h"

namespace Engine {
namespace {

struct TriggerNotice {
    Ref<Collider> first;
    Ref<Collider> second;
    void (TriggerListener::*callback)(Collider&);
};

/// Contact points this far apart, in metres, still count as touching: resting bodies hover within Bullet's margins.
constexpr double kTouchTolerance = 0.01;

template <class Listener>
void Tell(const Ref<Collider>& told, const Ref<Collider>& other, void (Listener::*callback)(Collider&)) {
    if (!told || !other)
        return;
    for (Listener* listener : told->GetObject().GetAll<Listener>())
        if (other)
            dynamic_cast<Component&>(*listener).Guarded([&] { (listener->*callback)(*other); });
}

/// The collider of a solid, or of the part of a body's compound shape.
Collider* ColliderAt(const btCollisionObject& object, int part) {
    // A body's user pointer holds the list of its colliders, in the order of its parts; a plain
    // solid's holds its one collider, set by Refresh. The casts rely on that.
    if (const btRigidBody* body = btRigidBody::upcast(&object)) {
        const auto* parts = static_cast<const std::vector<Ref<Collider>>*>(body->getUserPointer());
        if (!parts || parts->empty())
            return nullptr;
        return (part >= 0 && part < int(parts->size()) ? (*parts)[part] : parts->front()).Get();
    }
    return object.getUserPointer() ? &ColliderOf(static_cast<const Solid&>(object)) : nullptr;
}

} // namespace

PhysicsScene& PhysicsScene::Get() {
    static PerRun<PhysicsScene> scene;
    return *scene;
}

void PhysicsScene::MarkStale(Collider& collider) {
    // The flag keeps the list free of duplicates: a collider that moves three times between two
    // updates is entered once.
    if (!std::exchange(collider.mIsPlaceStale, true))
        mStale.push_back(collider);
}

void PhysicsScene::Withdraw(Collider& collider) {
    TakeOut(collider);
    std::erase_if(mTouching, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
    for (const Ref<Collider>& other : std::exchange(collider.mOverlaps, {}))
        std::erase(other->mOverlaps, &collider);
}

void PhysicsScene::TakeOut(Collider& collider) {
    if (std::exchange(collider.mIsInWorld, false))
        world.Remove(*collider.mSolid);
    if (const Ref<RigidBody> body = std::exchange(collider.mSimulatedBy, {}))
        body->Dismantle();
}

World& PhysicsScene::UpToDateWorld() {
    // The list is taken whole, so a collider marked during the loop goes into a new list for the
    // next call. A disabled one is dropped, but can be marked again later.
    for (const Ref<Collider>& collider : std::exchange(mStale, {})) {
        if (!collider)
            continue;
        collider->mIsPlaceStale = false;
        if (collider->IsActiveAndEnabled())
            Refresh(*collider);
    }
    return world;
}

void PhysicsScene::Refresh(Collider& collider) {
    const Object& object = collider.GetObject();
    const Vector3 scale = object.WorldScale();
    std::unique_ptr<Solid>& solid = collider.mSolid;
    // The exchange comes first so that the flag is cleared whichever condition holds. The scale is
    // built into the shape, so a new scale needs a new solid, while a new place does not.
    if (std::exchange(collider.mIsFormStale, false) || !solid || !Approximately(solid->Scale(), scale)) {
        // The world must let go of the old solid before the assignment below destroys it.
        TakeOut(collider);
        const std::optional<Geometry> form = collider.Form();
        solid = form ? std::make_unique<Solid>(*form, scale) : nullptr;
    }
    if (!solid)
        return;

    solid->Place(object.Position(), object.Rotation());
    mMoved.insert(collider);
    if (std::exchange(collider.mIsInWorld, true))
        return world.Moved(*solid);

    // Reached only by a collider that enters the world. Its body is dismantled so that the next
    // step puts it together again with this collider included.
    if (RigidBody* body = collider.Body(); body && body->IsSimulated()) {
        body->Dismantle();
        collider.mSimulatedBy = body;
    }
    solid->setUserPointer(&collider);
    world.Add(*solid, !collider.isTrigger && !collider.mSimulatedBy);
}

std::shared_ptr<TriangleTree> PhysicsScene::TreeOf(Mesh& mesh) {
    if (auto tree = mTrees[mesh].lock())
        return tree;
    // Weak pointers let a tree die with its last user. The lookup above leaves an empty entry for
    // an unknown mesh, which goes here along with the other dead ones.
    std::erase_if(mTrees, [](const auto& entry) { return entry.second.expired(); });
    auto tree = std::make_shared<TriangleTree>(Triangles{mesh.Data().positions, mesh.Data().indices});
    mTrees[mesh] = tree;
    return tree;
}

void PhysicsScene::Step() {
    if (!automatic)
        return;
    UpToDateWorld();
    int parts = 1;
    // The most demanding body decides for all: if one needs 8 parts and the rest need 1, the whole
    // world is simulated in 8.
    for (const Ref<RigidBody>& body : bodies) {
        body->BeforeStep();
        parts = std::max(parts, body->StepsToCover(Time::kPhysicsStep));
    }
    world.Simulate(Time::kPhysicsStep, parts);
    for (const Ref<RigidBody>& body : bodies)
        body->AfterStep();
    UpToDateWorld();
    ReportTriggers();
    ReportCollisions();
}

void PhysicsScene::ReportCollisions() {
    std::set<std::pair<Ref<Collider>, Ref<Collider>>> touching;
    world.ForEachContact(kTouchTolerance, [&](const btCollisionObject& first, int firstPart,
                                              const btCollisionObject& second, int secondPart) {
        Collider* one = ColliderAt(first, firstPart);
        Collider* other = ColliderAt(second, secondPart);
        if (!one || !other || one == other || one->isTrigger || other->isTrigger)
            return;
        // Ordering by id makes A with B the same pair as B with A, so the set keeps it once
        // however many contact points it has.
        if (one->Id() > other->Id())
            std::swap(one, other);
        touching.emplace(*one, *other);
    });
    // Stored before any callback, so that a Withdraw caused by a listener edits the new set and
    // not the lists walked below. With AB and AC before and AB and BC now, AC has ended, BC has
    // begun and AB goes unmentioned.
    const std::set<std::pair<Ref<Collider>, Ref<Collider>>> before = std::exchange(mTouching, touching);
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ended;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> begun;
    std::ranges::set_difference(before, mTouching, std::back_inserter(ended));
    std::ranges::set_difference(mTouching, before, std::back_inserter(begun));
    for (const auto& [first, second] : ended) {
        Tell(first, second, &CollisionListener::OnCollisionExit);
        Tell(second, first, &CollisionListener::OnCollisionExit);
    }
    for (const auto& [first, second] : begun) {
        Tell(first, second, &CollisionListener::OnCollisionEnter);
        Tell(second, first, &CollisionListener::OnCollisionEnter);
    }
}

std::vector<Ref<Collider>> PhysicsScene::FindTriggerOverlaps(const Collider& collider) {
    const btBroadphaseProxy& bounds = *collider.mSolid->getBroadphaseHandle();
    std::vector<Ref<Collider>> overlaps;
    for (const Solid* solid : world.SolidsIn(bounds.m_aabbMin, bounds.m_aabbMax)) {
        Collider& other = ColliderOf(*solid);
        if (&other.GetObject() == &collider.GetObject() || (!collider.isTrigger && !other.isTrigger))
            continue;
        // Two colliders without a body both yield null, which must not count as sharing one.
        const bool sameBody = collider.Body() && collider.Body() == other.Body();
        if (!sameBody && (collider.SetsOffTriggers() || other.SetsOffTriggers()) && solid->Overlaps(*collider.mSolid))
            overlaps.push_back(other);
    }
    return overlaps;
}

void PhysicsScene::ReportTriggers() {
    const auto holds = [](const std::vector<Ref<Collider>>& list, const Ref<Collider>& collider) {
        return std::ranges::find(list, collider) != list.end();
    };
    std::vector<TriggerNotice> notices;
    for (const Ref<Collider>& collider : std::exchange(mMoved, {})) {
        if (!collider || !collider->mIsInWorld)
            continue;
        const std::vector<Ref<Collider>> before = std::exchange(collider->mOverlaps, FindTriggerOverlaps(*collider));
        for (const Ref<Collider>& other : before)
            if (!holds(collider->mOverlaps, other)) {
                std::erase(other->mOverlaps, collider);
                notices.push_back({collider, other, &TriggerListener::OnTriggerExit});
            }
        for (const Ref<Collider>& other : collider->mOverlaps)
            if (!holds(before, other)) {
                // Entering the pair on both sides prevents a second notice: if A and B have both
                // moved, B's turn finds A in its old list as well as its new one.
                other->mOverlaps.push_back(collider);
                notices.push_back({collider, other, &TriggerListener::OnTriggerEnter});
            }
    }
    for (const auto& [first, second, callback] : notices) {
        Tell(first, second, callback);
        Tell(second, first, callback);
    }
}

} // namespace Engine
