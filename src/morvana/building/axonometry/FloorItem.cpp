/*
 * Moves a floor with what follows it, and turns taps into selection. Init notes where things
 * stand; offset moves, Reset, Release and Bounds count from those notes, so it has to run first,
 * with the target set. Followers are kept as points in the floor's own space, and Move places them
 * anew each time it moves the floor.
 */
#include "morvana/building/axonometry/FloorItem.h"

using namespace Engine;

namespace Morvana {

void FloorItem::Init(Trackable& owner) {
    mInitialPosition = target->Position();
    mInitialRotation = target->Rotation();
    for (const Ref<Object>& relative : relativeTargets) {
        if (!relative)
            continue;
        // The local point serves to follow the floor, the world position below to put things back
        // in Release.
        mRelativePositions[relative] = target->InverseTransformPoint(relative->Position());
        mRelativeInitialPositions[relative] = relative->Position();
    }
    if (Object* collider = ColliderTransform())
        mRelativePositions[collider] = target->InverseTransformPoint(collider->Position());
    // The callback holds this item's address, and the owner is the key by which Release removes
    // it.
    for (TapControllerItemEvent* item : TapItems())
        item->actions.Add(&owner, [this] { onTap(); });
    InitBounds();
}

void FloorItem::InitBounds() {
    // Bounds adds the way from mInitialPosition, so this has to be measured while the floor stands
    // there.
    mTargetBound = GetObjectsBounds(ObjectList(), Matrix4());
}

void FloorItem::Release(const Trackable& owner) {
    for (TapControllerItemEvent* item : TapItems())
        item->actions.RemoveAll(&owner);
    if (target)
        target->SetPosition(mInitialPosition);
    for (const auto& [relative, position] : mRelativeInitialPositions)
        if (relative)
            relative->SetPosition(position);
}

std::set<TapControllerItemEvent*> FloorItem::TapItems() const {
    // A set, because the tap collider may also sit on a relative target. Registered twice, one tap
    // would raise the event twice, and an Axonometry would select the floor and isolate it at
    // once.
    std::set<TapControllerItemEvent*> items{tapCollider.Get()};
    for (const Ref<Object>& relative : relativeTargets)
        if (relative && searchTapControllerItemInRelative)
            items.insert(relative->Get<TapControllerItemEvent>());
    items.erase(nullptr);
    return items;
}

// The floor and its followers come by value, as a coroutine may run on after the call that started
// it.
Task<> FloorItem::Move(Ref<Object> floor, Places followers, Vector3 goal, float duration, CancellationToken token) {
    const auto place = [&](Vector3 position) {
        floor->SetPosition(position);
        for (const auto& [follower, localPoint] : followers)
            if (follower)
                follower->SetPosition(floor->TransformPoint(localPoint));
    };
    // Starting from the present place lets a move take over from a cancelled one without a jump.
    const Vector3 start = floor->Position();
    Routine move = Over(duration, [&](float t) { place(t < 1 ? Lerp(start, goal, t) : goal); }, {.token = token});
    AWAIT(move);
}

Task<> FloorItem::LerpToPositionAsync(Vector3 position, float duration, CancellationToken token) const {
    return Move(target, mRelativePositions, position, duration, token);
}

void FloorItem::LerpToPosition(Vector3 position, float duration, CancellationToken token) const {
    // The task is not kept, so the token is the caller's means of stopping the move.
    LerpToPositionAsync(position, duration, token);
}

void FloorItem::LerpToOffsetPosition(Vector3 offset, float duration, CancellationToken token) const {
    // Repeated calls do not add up: an offset of 3 given twice still ends 3 from the start.
    LerpToPosition(mInitialPosition + offset, duration, token);
}

Task<> FloorItem::ResetTask(float duration, CancellationToken token) const {
    return LerpToPositionAsync(mInitialPosition, duration, token);
}

void FloorItem::Reset() const {
    target->SetPosition(mInitialPosition);
    target->SetRotation(mInitialRotation);
}

void FloorItem::SaveRelativeState() {
    mRelativeState.clear();
    for (const Ref<Object>& relative : relativeTargets)
        if (relative)
            mRelativeState[relative] = relative->IsActive();
}

void FloorItem::RestoreRelativeState() const {
    for (const auto& [relative, active] : mRelativeState)
        if (relative)
            relative->SetActive(active);
}

void FloorItem::SetState(bool active) const {
    // The target itself is left alone; callers switch it separately.
    for (const Ref<Object>& relative : relativeTargets)
        if (relative)
            relative->SetActive(active);
}

FramedObjects FloorItem::ObjectList() const {
    FramedObjects objects{target};
    if (includeRelativeTargetsInBound)
        for (const Ref<Object>& relative : relativeTargets)
            if (relative && (processInactiveRelative || relative->IsActiveInHierarchy()))
                objects.push_back(relative);
    return objects;
}

Box FloorItem::Bounds() const {
    // If the floor has risen from 9 to 12, a centre measured at 10 is now at 13.
    return {mTargetBound.center + target->Position() - mInitialPosition, mTargetBound.extents};
}

void FloorItem::Describe(Type<FloorItem>& type) {
    type.Setting("id", &FloorItem::id)
        .Setting("name", &FloorItem::name)
        .Setting("target", &FloorItem::target)
        .Setting("tapCollider", &FloorItem::tapCollider)
        .Setting("searchTapControllerItemInRelative", &FloorItem::searchTapControllerItemInRelative)
        .Setting("includeRelativeTargetsInBound", &FloorItem::includeRelativeTargetsInBound)
        .Setting("processInactiveRelative", &FloorItem::processInactiveRelative)
        .Setting("relativeTargets", &FloorItem::relativeTargets);
}

} // namespace Morvana
