/*
 * Turns a stored path into a world-space `Spline`, filling in the handles that its knots leave
 * out, and describes the settings. The curve is a snapshot: after the object moves or a knot is
 * edited, `WorldTrack` must be called again.
 */
#include "engine/animation/SplineContainer.h"

namespace Engine {

Spline SplineContainer::WorldTrack(int index) const {
    const Path& path = splines.at(index);
    const auto count = static_cast<int>(path.knots.size());
    const auto positionAt = [&](int i) {
        return path.knots[path.closed ? (i + count) % count : Clamp(i, 0, count - 1)].position;
    };

    const Matrix4& toWorld = GetObject().LocalToWorld();
    std::vector<Spline::Knot> knots;
    for (int i = 0; i < count; ++i) {
        const Knot& knot = path.knots[i];
        const Vector3 smooth = (positionAt(i + 1) - positionAt(i - 1)) / 6;
        // A knot's own handle wins, then the mirror of the other, then the smooth one: with only
        // `tangentIn` (-1, 0, 0), `out` is (1, 0, 0).
        const Vector3 out = knot.tangentOut.value_or(knot.tangentIn ? -*knot.tangentIn : smooth);
        // Handles are relative to their knot, so they are transformed as vectors, without the
        // object's translation.
        knots.push_back({toWorld.TransformPoint(knot.position), toWorld.TransformVector(knot.tangentIn.value_or(-out)),
                         toWorld.TransformVector(out)});
    }
    return Spline(knots, path.closed);
}

void SplineContainer::Knot::Describe(Type<Knot>& type) {
    type.Setting("position", &Knot::position)
        .Setting("tangentIn", &Knot::tangentIn)
        .Setting("tangentOut", &Knot::tangentOut);
}

void SplineContainer::Path::Describe(Type<Path>& type) {
    type.Setting("knots", &Path::knots).Setting("closed", &Path::closed);
}

void SplineContainer::Describe(Type<SplineContainer>& type) {
    type.Setting("splines", &SplineContainer::splines);
}

} // namespace Engine
