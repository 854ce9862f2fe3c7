#pragma once

#include "engine/base/Maths.h"

namespace Engine {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip) {
        const Matrix4 rows = worldToClip.Transposed();
        for (int side = 0; side < 6; ++side) {
            const Vector4 plane = rows.columns[3] + rows.columns[side / 2] * (side % 2 ? -1.f : 1.f);
            mSides[side] = {plane.XYZ(), Abs(plane.XYZ()), plane.w};
        }
    }

    /// May also be true for a box just beyond a corner.
    bool Touches(const Box& box) const {
        for (const Side& side : mSides) {
            if (Dot(side.inward, box.center) + Dot(side.reach, box.extents) + side.offset < 0)
                return false;
        }
        return true;
    }

private:
    struct Side {
        Vector3 inward;
        Vector3 reach;
        float offset;
    };

    std::array<Side, 6> mSides;
};

} // namespace Engine
