/*
 * Moves an object along a list of corners found on the mesh of a NavigationSurface. A destination
 * first becomes a request, which OnFrame tries again while the surface is still building; FindPath
 * then trades it for corners. Each frame sets a speed, moves the first corner along the path and
 * shifts the object so that its feet follow that corner. Passed corners are dropped, and a single
 * one left means arrival.
 */
#include "engine/physics/navigation/NavigationAgent.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// The mesh lies a little above the ground, and has ramps for stairs: this is how fast, per second, the feet follow it.
constexpr float kHeightEasing = 12;

} // namespace

void NavigationAgent::Warp(Vector3 position) {
    // The old corners start at the old place, and the next frame would pull the object back to
    // them.
    ResetPath();
    GetObject().SetPosition(position);
}

void NavigationAgent::SetDestination(Vector3 point) {
    // Runs before the check, so a point that is not finite also ends the current walk.
    ResetPath();
    if (!IsFinite(point))
        return;
    mRequest = point;
    FindPath();
}

void NavigationAgent::ResetPath() {
    // The speed is kept, so that a new destination given in mid-walk continues at the present
    // pace. If no path follows, the next OnFrame finds no distance left and sets it to 0.
    mRequest.reset();
    mCorners.clear();
}

float NavigationAgent::RemainingDistance() const {
    float distance = 0;
    for (std::size_t i = 1; i < mCorners.size(); ++i)
        distance += Distance(mCorners[i - 1], mCorners[i]);
    return distance;
}

void NavigationAgent::OnFirstFrame() {
    // Starts the build early, before a destination is asked for.
    BuiltSurface();
}

void NavigationAgent::OnFrame() {
    if (IsPathPending())
        FindPath();
    const float remaining = RemainingDistance();
    // Zero needs its own test: with a stopping distance of 0, nothing left is still not less than
    // it.
    if (!drivesPosition || remaining == 0 || remaining < stoppingDistance) {
        mSpeed = 0;
        return;
    }
    // The highest speed from which braking ends at the goal, from v² = 2·a·d. With an acceleration
    // of 8 and 0.25 m left it is 2 m/s.
    const float canStillStop = std::sqrt(2 * acceleration * remaining);
    mSpeed = std::min({mSpeed + acceleration * Time::Delta(), speed, canStillStop});
    Walk(mSpeed * Time::Delta());
    if (drivesRotation)
        TurnTowardsNextCorner();
}

NavigationSurface* NavigationAgent::BuiltSurface() {
    // A surface once found is kept; while there is none, the next call searches again.
    if (!surface)
        surface = Scenes::FindFirst<NavigationSurface>();
    if (surface)
        surface->Build();
    return surface.Get();
}

Vector3 NavigationAgent::Feet() const {
    const CharacterController* controller = Get<CharacterController>();
    return controller ? controller->Feet() : GetObject().Position();
}

void NavigationAgent::FindPath() {
    const NavigationSurface* ground = BuiltSurface();
    // The request stays in place here, so OnFrame comes back to it.
    if (ground && ground->IsBuilding())
        return;
    // Both callers make sure that there is a request. It is used up even if no path comes of it,
    // so a failed search is not repeated each frame.
    const Vector3 goal = *std::exchange(mRequest, std::nullopt);
    if (!ground || !ground->GetMesh())
        return;
    const std::vector<Vector3> corners = ground->GetMesh()->FindPath(Feet(), goal);
    mCorners.assign(corners.begin(), corners.end());
    // The agent may stand nearer to a wall than the mesh reaches: it walks onto the mesh rather than jumping there.
    if (HasPath())
        mCorners.push_front(Feet());
}

void NavigationAgent::Walk(float distance) {
    // Uses up whole legs first. With corners at 0, 1 and 3 m and 1.5 m to go, the first is dropped
    // and the next moves from 1 to 1.5 m. At least one corner must exist, which OnFrame ensures by
    // walking only while some distance is left.
    while (mCorners.size() > 1 && Distance(mCorners[0], mCorners[1]) <= distance) {
        distance -= Distance(mCorners[0], mCorners[1]);
        mCorners.pop_front();
    }
    if (mCorners.size() > 1)
        mCorners[0] = MoveTowards(mCorners[0], mCorners[1], distance);

    // Measured from the feet rather than from the last step, so a displacement from elsewhere is
    // made good.
    Vector3 step = mCorners[0] - Feet();
    const NavigationMesh* mesh = surface ? surface->GetMesh() : nullptr;
    // The height closes only part of its gap: 0.24 of it in a frame of 0.02 s. The clamp keeps a
    // long frame from overshooting. With no mesh point within 1 m, the feet take the corner's
    // height at once.
    if (const std::optional<Vector3> ground = mesh ? mesh->Nearest(mCorners[0], 1) : std::nullopt)
        step.y = (ground->y - Feet().y) * Clamp01(kHeightEasing * Time::Delta());
    GetObject().SetPosition(GetObject().Position() + step);
}

void NavigationAgent::TurnTowardsNextCorner() {
    if (mCorners.size() < 2)
        return;
    // Flattened, so that the object stays upright on slopes; a vertical leg leaves no heading to
    // turn to.
    const Vector3 heading = ProjectOnPlane(mCorners[1] - mCorners[0], kUp).Normalized();
    if (heading == Vector3())
        return;
    const Quaternion rotation = GetObject().Rotation();
    const Quaternion wanted = Quaternion::Look(heading);
    GetObject().SetRotation(Slerp(rotation, wanted, Progress(angularSpeed * Time::Delta(), Angle(rotation, wanted))));
}

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Setting("surface", &NavigationAgent::surface)
        .Setting("speed", &NavigationAgent::speed)
        .Setting("acceleration", &NavigationAgent::acceleration)
        .Setting("angularSpeed", &NavigationAgent::angularSpeed)
        .Setting("stoppingDistance", &NavigationAgent::stoppingDistance)
        .Setting("drivesPosition", &NavigationAgent::drivesPosition)
        .Setting("drivesRotation", &NavigationAgent::drivesRotation)
        .Property("hasPath", &NavigationAgent::HasPath)
        .Property("remainingDistance", &NavigationAgent::RemainingDistance)
        .Operation("SetDestination", &NavigationAgent::SetDestination);
}

} // namespace Engine
