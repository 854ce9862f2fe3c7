#include "morvana/toolbox/internal/maths/RectHelpers.h"

#include <algorithm>

using namespace Engine;

namespace Morvana::RectHelpers {

namespace {

Rect CentredIn(const Rect& destination, Vector2 size) {
    return {destination.Center() - size / 2, size};
}

} // namespace

Vector2 GetFitSize(Vector2 sourceSize, Vector2 destination) {
    return sourceSize * std::min(destination.x / sourceSize.x, destination.y / sourceSize.y);
}

Vector2 GetFillSize(Vector2 sourceSize, Vector2 destination) {
    return sourceSize * std::max(destination.x / sourceSize.x, destination.y / sourceSize.y);
}

Rect GetFitSize(const Rect& sourceSize, const Rect& destination) {
    return CentredIn(destination, GetFitSize(sourceSize.Size(), destination.Size()));
}

Rect GetFillSize(const Rect& sourceSize, const Rect& destination) {
    return CentredIn(destination, GetFillSize(sourceSize.Size(), destination.Size()));
}

} // namespace Morvana::RectHelpers
