/*
 * Turns a tap into a walk: the screen position is cast as a ray, and the hit point starts the
 * WalkTo routine, which lets the navigation agent drive the object until it arrives or its time is
 * up. SetAgentDriving is the switch between agent and walker, and EndWalk gives the object back to
 * the walker. mWalk holds the current routine, so that a new tap or OnDisabled can stop it.
 */
#include "morvana/camera/walker/MorvanaNavWalkerTap.h"

#include "engine/input/TouchLayer.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace Morvana {

void MorvanaNavWalkerTap::OnEnabled() {
    TapDriven::OnEnabled();
    DefaultToOwnCamera(camera);
    SetAgentDriving(false);
}

// A walk cut short does not reach its own EndWalk, so the agent's drivesPosition flag tells
// whether the clean-up is still due.
void MorvanaNavWalkerTap::OnDisabled() {
    TapDriven::OnDisabled();
    mWalk.Stop();
    // When the object is deactivated, the routine has died already.
    if (agent && agent->drivesPosition)
        EndWalk();
}

void MorvanaNavWalkerTap::HandleTappedFunc(Vector2 screenPosition) {
    if (const std::optional<RayHit> hit = Physics::CastRay(camera->ScreenRay(screenPosition), maxDistance, mask)) {
        mWalk.Stop();
        mWalk = Start(WalkTo(hit->point));
    }
}

Routine MorvanaNavWalkerTap::WalkTo(Vector3 destination) {
    SetAgentDriving(true);
    // The walker may have moved the object since the last walk, so the agent is placed where the
    // object stands before it plans.
    agent->Warp(GetObject().Position());
    agent->SetDestination(destination);
    // The path is worked out over one or more frames, and HasPath is asked after that.
    do
        AWAIT(Wait::NextFrame());
    while (agent->IsPathPending());

    if (agent->HasPath()) {
        ShowIndicator();
        for (float left = moveTime; left > 0 && agent->RemainingDistance() >= agent->stoppingDistance;
             left -= Time::Delta())
            AWAIT(Wait::NextFrame());
    }
    // Reached on arrival, on timeout and when no path was found.
    EndWalk();
}

void MorvanaNavWalkerTap::ShowIndicator() {
    if (!mIndicator && navDstIndicator)
        mIndicator = navDstIndicator.Instantiate();
    if (mIndicator) {
        mIndicator->SetPosition(agent->Destination());
        mIndicator->SetActive(true);
    }
}

void MorvanaNavWalkerTap::EndWalk() {
    if (mIndicator)
        mIndicator->SetActive(false);
    SetAgentDriving(false);
}

void MorvanaNavWalkerTap::SetAgentDriving(bool driving) {
    agent->drivesPosition = agent->drivesRotation = driving;
    if (walker)
        walker->SetEnabled(!driving);
}

void MorvanaNavWalkerTap::Describe(Type<MorvanaNavWalkerTap>& type) {
    type.Inherits<TapDriven>()
        .Requires<FullScreenLayer>()
        .Setting("mCamera", &MorvanaNavWalkerTap::camera)
        .Setting("walker", &MorvanaNavWalkerTap::walker)
        .Setting("maxDistance", &MorvanaNavWalkerTap::maxDistance)
        .Setting("mask", &MorvanaNavWalkerTap::mask)
        .Setting("mAgent", &MorvanaNavWalkerTap::agent)
        .Setting("navDstIndicator", &MorvanaNavWalkerTap::navDstIndicator)
        .Setting("moveTime", &MorvanaNavWalkerTap::moveTime)
        .Property("IsWalking", &MorvanaNavWalkerTap::IsWalking);
}

} // namespace Morvana
