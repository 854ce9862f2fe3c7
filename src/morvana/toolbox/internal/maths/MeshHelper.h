#pragma once

#include "engine/render/Mesh.h"

namespace Morvana::MeshHelper {

/// In X and Z, facing up; or in X and Y.
enum class Orientation { Horizontal, Vertical };

enum class AnchorPoint { TopLeft, TopHalf, TopRight, RightHalf, BottomRight, BottomHalf, BottomLeft, LeftHalf, Center };

/// A flat grid with its anchor at the origin. Throws without a segment each way.
Engine::Shared<Engine::Mesh> CreatePlaneMesh(float width, float length, int widthSegments = 10, int lengthSegments = 10,
                                             AnchorPoint anchor = AnchorPoint::Center, bool twoSided = false,
                                             Orientation orientation = Orientation::Horizontal);

/// Where the anchor lies from the plane's centre.
Engine::Vector2 ConvertAnchor(AnchorPoint anchor, float width, float length);

} // namespace Morvana::MeshHelper
