#pragma once

#include "engine/animation/Spline.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Holds paths that are laid out in its object's space.
class SplineContainer : public Component {
public:
    /// Without handles, a knot gets those that make the curve smooth. One handle alone is mirrored.
    struct Knot {
        Vector3 position;
        std::optional<Vector3> tangentIn;
        std::optional<Vector3> tangentOut;

        static void Describe(Type<Knot>& type);
    };

    struct Path {
        std::vector<Knot> knots;
        bool closed = false;

        static void Describe(Type<Path>& type);
    };

    std::vector<Path> splines;

    /// A path as it lies in the world now. Throws when there is none of that index.
    Spline WorldTrack(int index = 0) const;

    static void Describe(Type<SplineContainer>& type);
};

} // namespace Engine
