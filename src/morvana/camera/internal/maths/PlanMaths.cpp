/*
 * Clamps the centre of a view to the range that keeps its edges within bounds, and returns the
 * move needed.
 */
#include "morvana/camera/internal/maths/PlanMaths.h"

using namespace Engine;

namespace Morvana {

Vector2 SpringBackOffset(Vector2 position, Vector2 viewSize, const Rect& bounds) {
    // For bounds from 0 to 10, a view of 4 may centre on 2 to 8, so 9 gives -1. A view of 14 would
    // get 7 and 3, the wrong way round; the centre turns both into 5.
    const Vector2 low = Min(bounds.Min() + viewSize / 2, bounds.Center());
    const Vector2 high = Max(bounds.Max() - viewSize / 2, bounds.Center());
    Vector2 offset = Min(Max(position, low), high) - position;
    for (const int axis : {0, 1})
        if (std::abs(offset[axis]) < 0.001f)
            offset[axis] = 0;
    return offset;
}

} // namespace Morvana
