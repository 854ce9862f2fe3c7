/*
 * Resamples six cube views into one equirectangular picture, and writes the metadata that
 * describes such a picture. Each output pixel is turned into a direction, and `SampleCube` finds
 * the face it meets and blends the colour there. The faces' axes come from `CubeFaceRotation`, so
 * the views must have been taken with the same rotations.
 */
#include "engine/image/Panorama.h"

#include "engine/image/Resize.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {
namespace {

struct FaceAxes {
    Vector3 right, up, forward;
};

Color32 SampleCube(const CubeMap& faces, const std::array<FaceAxes, 6>& axes, Vector3 direction) {
    size_t face = 0;
    for (size_t other = 1; other < axes.size(); ++other) {
        // The face looking most nearly along the direction wins; on a tie, the lower index stays.
        if (Dot(direction, axes[other].forward) > Dot(direction, axes[face].forward))
            face = other;
    }
    // In a 90° view, the half-width at a given depth equals that depth, so the full width is twice
    // it. Direction (0.5, 0, 1) on the forward face has a span of 2 and lands at u = 0.5 + 0.5 / 2
    // = 0.75.
    const float span = 2 * Dot(direction, axes[face].forward);
    return SampleBilinear(faces[face], 0.5f + Dot(direction, axes[face].right) / span,
                          0.5f + Dot(direction, axes[face].up) / span);
}

} // namespace

Quaternion CubeFaceRotation(size_t face) {
    const std::array<Vector3, 6> angles{{{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {-90, 0, 0}, {90, 0, 0}}};
    // `at` throws `std::out_of_range` for a face above 5.
    return Quaternion::Euler(angles.at(face));
}

Vector3 EquirectangularDirection(float u, float v) {
    // Longitude runs from -π to π and latitude from -π/2 to π/2. At (0.75, 0.5) they are π/2 and
    // 0, which gives (1, 0, 0), to the right.
    const float longitude = (u - 0.5f) * 2 * kPi;
    const float latitude = (v - 0.5f) * kPi;
    return {std::sin(longitude) * std::cos(latitude), std::sin(latitude), std::cos(longitude) * std::cos(latitude)};
}

Bitmap CubeToEquirectangular(const CubeMap& faces, int width) {
    std::array<FaceAxes, 6> axes;
    for (size_t face = 0; face < axes.size(); ++face) {
        const Quaternion rotation = CubeFaceRotation(face);
        axes[face] = {rotation * kRight, rotation * kUp, rotation * kForward};
    }
    // The division drops a remainder: a width of 1025 gives a height of 512.
    Bitmap panorama(width, width / 2);
    for (int y = 0; y < panorama.Height(); ++y) {
        // The half takes the pixel's centre: with two rows, v is 0.25 and 0.75. Row 0 is the
        // bottom, where v is lowest.
        const float v = (y + 0.5f) / panorama.Height();
        for (int x = 0; x < width; ++x) {
            panorama.At(x, y) = SampleCube(faces, axes, EquirectangularDirection((x + 0.5f) / width, v));
        }
    }
    return panorama;
}

std::string PanoramaMetadata(int width, int height) {
    // The cropped area equals the full size and starts at 0, which declares that the picture
    // covers the whole sphere.
    return fmt::format(R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/">
 <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <rdf:Description rdf:about="" xmlns:GPano="http://ns.google.com/photos/1.0/panorama/"
   GPano:ProjectionType="equirectangular" GPano:UsePanoramaViewer="True"
   GPano:FullPanoWidthPixels="{0}" GPano:FullPanoHeightPixels="{1}"
   GPano:CroppedAreaImageWidthPixels="{0}" GPano:CroppedAreaImageHeightPixels="{1}"
   GPano:CroppedAreaLeftPixels="0" GPano:CroppedAreaTopPixels="0"/>
 </rdf:RDF>
</x:xmpmeta>
<?xpacket end="r"?>)",
                       width, height);
}

} // namespace Engine
