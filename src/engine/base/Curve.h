#pragma once

#include <span>
#include <vector>

namespace Engine {

/// A value that varies with time: cubic between its keys, constant outside them, 0 without any.
class Curve {
public:
    /// Tangents are slopes; an infinite one makes a step.
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    float Evaluate(float time) const { return Evaluate(mKeys, time); }
    /// The same for keys kept elsewhere, in the order of their times.
    static float Evaluate(std::span<const Key> keys, float time);

    /// Refuses a key at the time of another.
    bool AddKey(Key key);
    const std::vector<Key>& Keys() const { return mKeys; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> mKeys;
};

} // namespace Engine
