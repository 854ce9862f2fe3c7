#pragma once

#include "engine/base/Maths.h"
#include "engine/image/Bitmap.h"

#include <array>
#include <string>

namespace Engine {

/// Six square 90° views from one point, the view of face i taken with the rotation `CubeFaceRotation(i)`.
using CubeMap = std::array<Bitmap, 6>;

/// Forward, right, back, left, up and down.
Quaternion CubeFaceRotation(size_t face);

/// The direction shown at (u, v) of an equirectangular picture: forward at its centre, up along its top edge.
Vector3 EquirectangularDirection(float u, float v);

/// Unwraps a cube map into a picture of `width` by `width` / 2 pixels.
Bitmap CubeToEquirectangular(const CubeMap& faces, int width);

/// The XMP packet by which 360 viewers recognise a whole equirectangular picture.
std::string PanoramaMetadata(int width, int height);

} // namespace Engine
