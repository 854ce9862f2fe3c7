#pragma once

#include "engine/base/Maths.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// Three factors that are normalised when made from a vector, but loaded as they stand.
struct NomalizedVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    NomalizedVector3() = default;
    NomalizedVector3(Engine::Vector3 vector);
    operator Engine::Vector3() const { return {x, y, z}; }

    static void Describe(Engine::Type<NomalizedVector3>& type);
};

/// The space between two ellipsoids in which an orbiter moves.
///
/// A pose is the horizontal angle over π (0 on the +X side of the centre, 0.5 on the +Z side), the vertical angle over
/// π, and the distance from 0, on the near ellipsoid, to 1, on the far one.
struct OrbiterLimitShape {
    NomalizedVector3 sizeMin{Engine::kUnitScale};
    NomalizedVector3 sizeMax{Engine::kUnitScale};
    RangeFloat horizontalLimit{-1, 1};
    RangeFloat verticalLimit{-0.495f, 0.495f};
    RangeFloat distanceLimit{1, 10};

    Engine::Vector3 Limited(Engine::Vector3 pose, bool wrapsAround) const;
    /// Where a pose puts the camera, from the centre.
    Engine::Vector3 OffsetOf(Engine::Vector3 pose) const;
    /// The pose of a camera at `offset` from the centre, as if the ellipsoids were spheres and the camera above the
    /// centre. Of the two ways round, it takes the one nearer to `currentX`.
    Engine::Vector3 PoseAt(Engine::Vector3 offset, float currentX) const;
    /// The distance part of a pose after the fingers have spread by `scale`.
    float Pinched(float distance, float scale) const;

    static void Describe(Engine::Type<OrbiterLimitShape>& type);
};

} // namespace Morvana
