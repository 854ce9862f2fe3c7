/*
 * Evaluates hue and alpha through one template, each from its own keys, and joins the results.
 */
#include "engine/base/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, Value Key::*value, float time) {
    if (keys.empty())
        return Key{}.*value;
    // With keys at 0 and 1, a time of 1 finds no later key, so both ends are the last one.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
    const Key& before = next == keys.begin() ? *next : next[-1];
    const Key& after = next == keys.end() ? before : *next;
    return Lerp(before.*value, after.*value, InverseLerp(before.time, after.time, time));
}

} // namespace

Color Gradient::Evaluate(float time) const {
    return Blend(colorKeys, &ColorKey::color, time).WithAlpha(Blend(alphaKeys, &AlphaKey::alpha, time));
}

} // namespace Engine
