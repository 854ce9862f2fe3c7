#pragma once

#include "engine/base/Maths.h"

namespace Morvana {

/// Where the line of a ray meets the level plane at `height`: maybe behind its origin, and there if they are parallel.
Engine::Vector3 PointAtHeight(const Engine::Ray& ray, float height);

/// 1 for two fingers that move the same way, -1 for opposite ways, 0 when one is still.
float FingerAgreement(Engine::Vector2 firstMove, Engine::Vector2 secondMove);

/// The move that swings a camera about a pivot, `toPivot` away, while it pitches and yaws by these many degrees.
Engine::Vector3 SwingMove(Engine::Vector3 toPivot, Engine::Quaternion rotation, float pitchChange, float yawChange);

} // namespace Morvana
