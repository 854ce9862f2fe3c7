#pragma once

#include "engine/base/maths/Vector.h"

#include <cstdint>

namespace Engine {

/// A sequence of pseudo-random numbers that is the same everywhere for the same seed. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}
    /// Seeded by chance.
    Random();

    /// The sequence that components draw from; assign to it to seed a run.
    static Random& Shared();

    std::uint64_t Bits();
    /// From `min` up to but without `limit`; `min` when that leaves nothing.
    int Integer(int min, int limit);
    /// Both bounds included.
    float Range(float min = 0, float max = 1);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t mState;
};

} // namespace Engine
