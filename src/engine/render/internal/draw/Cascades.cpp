#include "engine/render/internal/draw/Cascades.h"

#include <algorithm>

namespace Engine {
namespace {

/// A cascade moves by this fraction of its side.
constexpr float kStep = 1.f / 16;
/// Room for that step, and for the rim of a map that the shader does not use.
constexpr float kMargin = 1.1f;
/// Radii as fractions of the shadow distance.
constexpr float kRadii[kMaxCascades] = {0.035f, 0.19f, 0.62f};

/// Rounds up to a power of the fourth root of two, so that casters can move without resizing the cascade.
float StableSide(float side) {
    return std::exp2(std::ceil(4 * std::log2(std::max(side, 0.01f))) / 4);
}

} // namespace

Cascade FitCascade(Vector2 center, float radius, const Rect& casters) {
    Cascade cascade;
    cascade.side = std::min(2 * radius * kMargin, StableSide(std::max(casters.width, casters.height) * kMargin));
    for (int axis : {0, 1}) {
        const float slack = std::max((casters.Size()[axis] - cascade.side / kMargin) / 2, 0.f);
        const float middle = casters.Center()[axis];
        const float step = cascade.side * kStep;
        cascade.center[axis] = std::round(Clamp(center[axis], middle - slack, middle + slack) / step) * step;
    }
    return cascade;
}

std::vector<Cascade> FitCascades(Vector3 eye, Vector3 forward, float distance, const Rect& casters) {
    std::vector<Cascade> cascades;
    for (float fraction : kRadii) {
        const float radius = distance * fraction;
        cascades.push_back(FitCascade((eye + forward * (0.7f * radius)).XY(), radius, casters));
        if (cascades.back().side < 2 * radius * kMargin)
            break;
    }
    return cascades;
}

} // namespace Engine
