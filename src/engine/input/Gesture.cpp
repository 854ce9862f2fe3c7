/*
 * Turns the movement of pressed pointers into taps and into drags, twists and pinches, on the
 * screen or on a plane in the world. `Take` adds a pointer; `Follow` then refreshes the gesture's
 * own copies, finds their centre, lets the subclass judge the moves, and drops the released
 * pointers. A subclass can leave moves unused, so that they add up over several steps. The end is
 * reported once, when the last pointer goes or the gesture is disabled.
 */
#include "engine/input/Gesture.h"

#include "engine/input/TouchLayer.h"
#include "engine/input/TouchManager.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine {
namespace {

// The comparison is strict, so a distance of 0 asks for any movement at all.
bool MovedFarther(const std::vector<Pointer>& pointers, float distance) {
    return std::ranges::any_of(pointers, [=](const Pointer& pointer) { return pointer.Delta().Length() > distance; });
}

struct Twist {
    float degrees = 0;
    float scale = 1;
};

/// How the pointers turned and spread about their centre. Far fingers weigh more, as their angle is the surer.
Twist MeasureTwist(const std::vector<Pointer>& pointers, Vector2 previousCentre, Vector2 centre) {
    Vector2 turn;
    float spreadBefore = 0;
    float spreadNow = 0;
    for (const Pointer& pointer : pointers) {
        const Vector2 before = pointer.previousPosition - previousCentre;
        const Vector2 now = pointer.position - centre;
        // Dot and cross are the cosine and sine of a pointer's turn, times both its distances from
        // the centre. Two fingers going from (10, 0) and (-10, 0) to (0, 10) and (0, -10) add up
        // to (0, 200): 90 degrees, at a scale of 20 / 20 = 1.
        turn += {Dot(before, now), Cross(before, now)};
        spreadBefore += before.Length();
        spreadNow += now.Length();
    }
    // A single pointer is its own centre, so both spreads are 0; the neutral twist avoids dividing
    // by it.
    constexpr float kLeastSpread = 1;
    if (std::min(spreadBefore, spreadNow) < kLeastSpread)
        return {};
    return {std::atan2(turn.y, turn.x) * kRadiansToDegrees, spreadNow / spreadBefore};
}

} // namespace

Vector2 Gesture::NormalizedPosition() const {
    return TouchManager::Get().Normalized(mPosition);
}

Vector2 Gesture::PreviousNormalizedPosition() const {
    return TouchManager::Get().Normalized(mPreviousPosition);
}

void Gesture::OnDisabled() {
    if (mPointers.empty())
        return;
    // Cleared before the call, so that handlers already find no active pointers.
    mPointers.clear();
    OnPointersGone(true);
}

void Gesture::Take(const Pointer& pointer) {
    // Appending keeps the earliest press at the front, which the subclasses rely on.
    mPointers.push_back(pointer);
    FindCentre();
}

void Gesture::Follow(const std::vector<Pointer>& pointers) {
    if (mPointers.empty())
        return;
    for (Pointer& own : mPointers) {
        const auto current = std::ranges::find(pointers, own.id, &Pointer::id);
        // The copy below brings the manager's previous position, but the gesture needs its own,
        // which may lie several frames back when moves were left unused. A pointer missing from
        // the list counts as released and cancelled.
        const Vector2 previous = own.previousPosition;
        if (current != pointers.end())
            own = *current;
        else
            own.justReleased = own.cancelled = true;
        own.previousPosition = previous;
    }
    FindCentre();
    // Should a handler fail, the released pointers must still go.
    bool usedUp = true;
    Guarded([&] { usedUp = OnPointersMoved(); });
    if (usedUp)
        for (Pointer& own : mPointers)
            own.previousPosition = own.position;

    // Read before the erasure, which removes the flags with their pointers.
    const bool cancelled = std::ranges::any_of(mPointers, &Pointer::cancelled);
    // If a handler disabled the gesture during this step, the list is already empty and nothing is
    // erased, so the end is not reported twice.
    if (std::erase_if(mPointers, std::mem_fn(&Pointer::justReleased)) > 0 && mPointers.empty())
        OnPointersGone(cancelled);
}

void Gesture::FindCentre() {
    // Both centres are taken over the same pointers, so a finger that comes or goes does not show
    // as a move. `Follow` does not call this after dropping pointers, which is why the last centre
    // stays.
    mPosition = mPreviousPosition = {};
    for (const Pointer& pointer : mPointers) {
        mPosition += pointer.position / float(mPointers.size());
        mPreviousPosition += pointer.previousPosition / float(mPointers.size());
    }
}

bool TapGesture::OnPointersMoved() {
    const Pointer& first = ActivePointers().front();
    // In the frame of the release the button is no longer held, and that must not spoil the tap.
    const bool leftButton = first.IsHeld(PointerButton::Left) || first.WentUp(PointerButton::Left);
    mSpoiled |=
        PointerCount() > 1 || !leftButton || MovedFarther(ActivePointers(), TouchManager::Get().DragThreshold());
    // Leaving the moves unused measures the whole drift since the press: with a threshold of 10,
    // three steps of 4 in one direction spoil the tap.
    return false;
}

void TapGesture::OnPointersGone(bool cancelled) {
    // The exchange comes first, so the flag is reset for the next press even after a cancellation.
    if (!std::exchange(mSpoiled, false) && !cancelled)
        tapped.Raise();
}

void TapGesture::Describe(Type<TapGesture>& type) {
    type.Unique();
}

bool TransformGesture::OnPointersMoved() {
    // One pointer can neither rotate nor scale. Its moves are used up, or they would arrive as a
    // jump once a second finger lands.
    const bool meaningful = translates || (PointerCount() > 1 && (rotates || scales));
    if (!meaningful)
        return true;
    // Until the start, short moves add up, so a slow drag also passes the threshold, and the first
    // step carries the whole distance. Afterwards any movement counts.
    if (!MovedFarther(ActivePointers(), mStarted ? 0 : TouchManager::Get().DragThreshold()))
        return false;

    const Twist twist = MeasureTwist(ActivePointers(), PreviousScreenPosition(), ScreenPosition());
    mDeltaRotation = rotates ? twist.degrees : 0;
    mDeltaScale = scales ? twist.scale : 1;
    const bool starting = !mStarted;
    Measure(starting);
    // The flag is set before `started` is raised: if a handler disables the gesture there,
    // `completed` still follows and clears the flag.
    if (!std::exchange(mStarted, true))
        started.Raise();
    // A handler may have disabled the gesture.
    if (mStarted)
        transformed.Raise();
    return true;
}

void TransformGesture::OnPointersGone(bool) {
    if (std::exchange(mStarted, false))
        completed.Raise();
}

void TransformGesture::Describe(Type<TransformGesture>& type) {
    type.Unique()
        .Setting("translates", &TransformGesture::translates)
        .Setting("rotates", &TransformGesture::rotates)
        .Setting("scales", &TransformGesture::scales);
}

void WorldTransformGesture::Measure(bool starting) {
    if (starting)
        ChoosePlane();
    // Reset first, so that each early return below means no move.
    mWorldDelta = {};
    const std::optional<Ray> now = RayAt(ScreenPosition());
    const std::optional<Ray> before = RayAt(PreviousScreenPosition());
    if (!now || !before)
        return;
    const std::optional<float> reachNow = mPlane.Intersect(*now);
    const std::optional<float> reachBefore = mPlane.Intersect(*before);
    if (!reachNow || !reachBefore || *reachNow < 0 || *reachBefore < 0)
        return;
    // Both rays meet the same fixed plane, so the difference lies in it. A ray almost parallel to
    // the plane can give a result that is not finite, which is dropped.
    const Vector3 delta = now->PointAt(*reachNow) - before->PointAt(*reachBefore);
    if (IsFinite(delta))
        mWorldDelta = delta;
}

std::optional<Ray> WorldTransformGesture::RayAt(Vector2 screenPosition) const {
    // When the first pointer is lifted, the next one's layer takes over, while the plane stays as
    // chosen.
    const TouchLayer* layer = ActivePointers().front().pressHit.layer.Get();
    return layer ? layer->ScreenRay(screenPosition) : std::nullopt;
}

void WorldTransformGesture::ChoosePlane() {
    const PointerHit& hit = ActivePointers().front().pressHit;
    const TouchLayer* layer = hit.layer.Get();
    Vector3 normal = planeNormal;
    if (plane == PlaneKind::FacingView)
        normal = layer ? layer->GetObject().Forward() : kForward;
    else if (plane == PlaneKind::Object)
        normal = GetObject().TransformDirection(planeNormal);
    // A zero normal has no direction and would define no plane.
    if (normal.Normalized() == Vector3())
        normal = kForward;

    const Vector3 through = hit.point.value_or(GetObject().Position());
    const std::optional<Ray> ray = RayAt(ScreenPosition());
    // Without a ray, the line from the layer's object to the point stands in for the view
    // direction.
    const Vector3 look = ray ? ray->direction : through - (layer ? layer->GetObject().Position() : Vector3());
    // Flipped if it faces the viewer: a normal of (0, 0, -1) seen along (0, 0, 1) has a dot
    // product of -1 and becomes (0, 0, 1).
    mPlane = Plane::Through(through, Dot(normal, look) < 0 ? -normal : normal);
}

void WorldTransformGesture::Describe(Type<WorldTransformGesture>& type) {
    type.Inherits<TransformGesture>()
        .Setting("plane", &WorldTransformGesture::plane)
        .Setting("planeNormal", &WorldTransformGesture::planeNormal);
}

} // namespace Engine
