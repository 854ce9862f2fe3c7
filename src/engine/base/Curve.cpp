/*
 * Builds curves from keys and evaluates them with a cubic between neighbours. The constructor
 * sorts and `AddKey` inserts in place, because `Evaluate` finds its keys by binary search and
 * relies on their order.
 */
#include "engine/base/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : mKeys(std::move(keys)) {
    std::ranges::stable_sort(mKeys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, so the curve is flat at both ends: from 0 to 1, a quarter of the way
    // gives 0.15625.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(std::span<const Key> keys, float time) {
    if (keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || std::isinf(last.outTangent) || std::isinf(next->inTangent))
        return last.value;

    // Never 0: `next` is later than `time`, and `last` is not.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rise = next->value - last.value;
    // How far the tangents depart from the straight line; its weight t * (1 - t) vanishes at both
    // keys, so their values are met exactly.
    const float bend = (1 - t) * (last.outTangent * span - rise) - t * (next->inTangent * span - rise);
    return last.value + t * rise + t * (1 - t) * bend;
}

bool Curve::AddKey(Key key) {
    const auto place = std::ranges::lower_bound(mKeys, key.time, {}, &Key::time);
    if (place != mKeys.end() && place->time == key.time)
        return false;
    mKeys.insert(place, key);
    return true;
}

} // namespace Engine
