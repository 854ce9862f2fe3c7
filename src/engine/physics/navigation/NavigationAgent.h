#pragma once

#include "engine/physics/navigation/NavigationSurface.h"

#include <deque>

namespace Engine {

/// Walks its object along the shortest way to a destination. It keeps the object's feet on the ground: those of its
/// `CharacterController`, or else its origin.
class NavigationAgent : public Component {
public:
    /// By default the first one in the loaded scenes.
    Ref<NavigationSurface> surface;
    float speed = 3.5f;
    /// In metres per second squared, both to start and to stop.
    float acceleration = 8;
    /// In degrees per second.
    float angularSpeed = 120;
    /// The walk ends once less than this is left.
    float stoppingDistance = 0;
    /// While this is off the agent stands still, and others may move the object.
    bool drivesPosition = true;
    bool drivesRotation = true;

    /// Puts the object there, and drops the path.
    void Warp(Vector3 position);
    /// The way is found once the surface is built.
    void SetDestination(Vector3 point);
    void ResetPath();

    bool IsPathPending() const { return mRequest.has_value(); }
    bool HasPath() const { return !mCorners.empty(); }
    /// The reachable point nearest to the one asked for; without a path, where the agent stands.
    Vector3 Destination() const { return HasPath() ? mCorners.back() : Feet(); }
    float RemainingDistance() const;

    static void Describe(Type<NavigationAgent>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override { ResetPath(); }

    NavigationSurface* BuiltSurface();
    Vector3 Feet() const;
    void FindPath();
    void Walk(float distance);
    void TurnTowardsNextCorner();

    std::optional<Vector3> mRequest;
    /// The first is where the agent has got to.
    std::deque<Vector3> mCorners;
    float mSpeed = 0;
};

} // namespace Engine
