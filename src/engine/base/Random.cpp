/*
 * Draws every number from one 64-bit state that Bits steps, so the same seed and the same calls
 * give the same sequence.
 */
#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

#include <random>

namespace Engine {

Random::Random() : Random(std::uint64_t(std::random_device()()) << 32 | std::random_device()()) {}

Random& Random::Shared() {
    static PerRun<Random> shared;
    return *shared;
}

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Integer(int min, int limit) {
    // The width is taken in 64 bits, since limit - min can overflow an int. (3, 7) gives 3 plus a
    // remainder of 0 to 3.
    return limit <= min ? min : int(min + std::int64_t(Bits() % std::uint64_t(std::int64_t(limit) - min)));
}

float Random::Range(float min, float max) {
    // Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, gives max.
    return Lerp(min, max, float(Bits() >> 40) / float((1 << 24) - 1));
}

Vector2 Random::InsideUnitCircle() {
    // Drawing again for points in the square's corners keeps the spread even.
    while (true)
        if (const Vector2 point{Range(-1, 1), Range(-1, 1)}; point.SquaredLength() <= 1)
            return point;
}

Vector3 Random::InsideUnitSphere() {
    while (true)
        if (const Vector3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)}; point.SquaredLength() <= 1)
            return point;
}

} // namespace Engine
