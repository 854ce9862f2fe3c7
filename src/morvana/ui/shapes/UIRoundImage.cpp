/*
 * Builds a rounded rectangle as a mesh, filled or as a ring, and works out how large its corner
 * radii may be. Rounding::ClampedTo turns the mode and the set radii into one radius per corner
 * that fits a given size. BuildMesh has OutlineOf trace the clamped corners as points, joins them
 * into a fan or a ring of quads, and feathers the outer edge. Changes to the rounding, by name or
 * through the described settings, go through Change.
 */
#include "morvana/ui/shapes/UIRoundImage.h"

#include "engine/ui/graphics/Shapes.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

constexpr int kMostSegments = 1000;

/// Clockwise from the bottom of the right edge, `inset` inside the rectangle.
Shapes::Outline OutlineOf(const Rect& rect, const Rounding::Corners& corners, float inset, int segments) {
    const std::pair<Vector2, float> inOrder[] = {{{1, -1}, corners.lowerRight},
                                                 {{-1, -1}, corners.lowerLeft},
                                                 {{-1, 1}, corners.upperLeft},
                                                 {{1, 1}, corners.upperRight}};
    Shapes::Outline points;
    float quarter = 0;
    for (const auto& [side, radius] : inOrder) {
        // The centre of the corner's arc, one radius in from both sides; side holds the signs that
        // pick the corner.
        const Vector2 center = rect.Center() + side * (rect.Size() / 2 - Vector2{radius, radius});
        for (int i = 0; i < segments; ++i) {
            // The first and last points of a corner lie exactly on its ends, so segments counts
            // points and must be at least 2, or the division is by zero. BuildMesh clamps it to
            // that. With 2 the corner is a straight cut, with 3 it gains a point at 45 degrees.
            const float angle = (quarter + float(i) / float(segments - 1)) * kPi / 2;
            // An inset shortens the radius and keeps the centre, so a radius of 20 with an inset
            // of 5 gives a concentric arc of 15.
            points.push_back(center + Vector2{std::cos(angle), -std::sin(angle)} * (radius - inset));
        }
        ++quarter;
    }
    return points;
}

} // namespace

Rounding::Corners Rounding::ClampedTo(Vector2 size) const {
    // The outer max turns negative room, left when a neighbour's radius exceeds the side, into a
    // radius of 0.
    const auto limit = [](float radius, float room) { return std::max(0.0f, std::min(radius, room)); };
    if (m_Mode == UpdateModeEnum::free) {
        const auto corner = [&](float radius, float beside, float across) {
            // A corner gets what its neighbours leave of the two sides, counting their radii as
            // set, not as clamped. In a size of 100 by 60, an upper left of 40 beside an upper
            // right of 70 and above a lower left of 10 becomes min(40, 30, 50), which is 30.
            return limit(radius, std::min(size.x - beside, size.y - across));
        };
        return {corner(m_RadiusUL, m_RadiusUR, m_RadiusLL), corner(m_RadiusUR, m_RadiusUL, m_RadiusLR),
                corner(m_RadiusLL, m_RadiusLR, m_RadiusUL), corner(m_RadiusLR, m_RadiusLL, m_RadiusUR)};
    }
    if (m_Mode == UpdateModeEnum::onlyOneEdge) {
        using enum OneEdgeModeEnum;
        const bool lying = m_OneEdgeMode == top || m_OneEdgeMode == bottom;
        // The two rounded corners share the chosen edge but have the other direction to
        // themselves. In 100 by 60 the top edge allows min(50, 60), so 50, and the left edge
        // min(100, 30), so 30.
        const float radius = limit(m_Radius, lying ? std::min(size.x / 2, size.y) : std::min(size.x, size.y / 2));
        const auto between = [&](OneEdgeModeEnum a, OneEdgeModeEnum b) {
            return m_OneEdgeMode == a || m_OneEdgeMode == b ? radius : 0;
        };
        return {between(top, left), between(top, right), between(bottom, left), between(bottom, right)};
    }
    // An infinite radius makes round mode come out as half the shorter side: 30 in 100 by 60.
    const float radius = limit(m_Mode == UpdateModeEnum::round ? kInfinity : m_Radius, std::min(size.x, size.y) / 2);
    return {radius, radius, radius, radius};
}

bool Rounding::IsClampedBy(Vector2 size) const {
    const auto [upperLeft, upperRight, lowerLeft, lowerRight] = ClampedTo(size);
    if (m_Mode == UpdateModeEnum::free)
        return !Approximately(upperLeft, m_RadiusUL) || !Approximately(upperRight, m_RadiusUR) ||
               !Approximately(lowerLeft, m_RadiusLL) || !Approximately(lowerRight, m_RadiusLR);
    // Upper left and lower right are enough to check: in one-edge mode the top and left edges
    // round the first, the bottom and right edges the second, and the unrounded one is 0. Round
    // mode has no set radius to compare with, so it does not count as clamped.
    return m_Mode != UpdateModeEnum::round && !Approximately(std::max(upperLeft, lowerRight), m_Radius);
}

void Rounding::Describe(Type<Rounding>& type) {
    type.Setting("m_Mode", &Rounding::m_Mode)
        .Setting("m_OneEdgeMode", &Rounding::m_OneEdgeMode)
        .Setting("m_Radius", &Rounding::m_Radius)
        .Setting("m_RadiusUL", &Rounding::m_RadiusUL)
        .Setting("m_RadiusUR", &Rounding::m_RadiusUR)
        .Setting("m_RadiusLL", &Rounding::m_RadiusLL)
        .Setting("m_RadiusLR", &Rounding::m_RadiusLR);
}

template <class Enum>
void UIRoundImage::SetByName(Enum& setting, const std::string& name) {
    const std::optional<Enum> value = ParseEnum<Enum>(name);
    // Comparing with EnumName demands the exact spelling, whatever else ParseEnum may take. A name
    // that fails leaves the setting as it was.
    if (value && EnumName(*value) == name)
        Change(setting, *value);
    else
        Log::Error("[UIRoundImage] Can't convert {} to enum, please check the spell.", name);
}

void UIRoundImage::SetMode(const std::string& name) {
    SetByName(mRounding.m_Mode, name);
}

void UIRoundImage::SetOneEdgeMode(const std::string& name) {
    SetByName(mRounding.m_OneEdgeMode, name);
}

void UIRoundImage::BuildMesh(UiMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    const float shorterSide = std::min(rect.width, rect.height);
    // An empty rectangle adds no vertices.
    if (shorterSide <= 0)
        return;
    const Color32 color = GetColor().ToColor32();
    const auto addOutline = [&](float inset) {
        const Shapes::Outline outline =
            OutlineOf(rect, ClampedCorners(), inset, Clamp(m_segmentsPerCorner, 2, kMostSegments));
        for (Vector2 point : outline)
            mesh.AddVertex(point, color,
                           {InverseLerp(rect.x, rect.Max().x, point.x), InverseLerp(rect.y, rect.Max().y, point.y)});
        return outline;
    };

    const Shapes::Outline outer = addOutline(0);
    const auto count = uint32_t(outer.size());
    if (m_fill) {
        // A fan from point 0 covers the shape because the outline is convex: 20 points give 18
        // triangles.
        for (uint32_t i = 2; i < count; ++i)
            mesh.AddTriangle(0, i - 1, i);
    } else {
        addOutline(Clamp(m_thickness, 0, shorterSide / 2));
        // Both outlines have the same number of points in the same order, so the inner partner of
        // point i is count + i. The remainder closes the ring: with 20 points the last quad joins
        // 19, 0, 20 and 39.
        for (uint32_t i = 0; i < count; ++i)
            mesh.AddQuad(i, (i + 1) % count, count + (i + 1) % count, count + i);
    }
    Shapes::Feather(mesh, outer, color);
}

// The field is a template argument, so neither lambda has to capture it.
template <auto kField>
void UIRoundImage::DescribeRounding(Type<UIRoundImage>& type, const char* name, const char* storedName) {
    using Value = std::remove_reference_t<decltype(Rounding().*kField)>;
    type.Setting(
            name, [](const UIRoundImage& image) { return image.mRounding.*kField; },
            [](UIRoundImage& image, Value value) { image.Change(image.mRounding.*kField, value); })
        .Formerly(storedName);
}

void UIRoundImage::Describe(Type<UIRoundImage>& type) {
    type.Inherits<Graphic>()
        .Setting("Fill", &UIRoundImage::m_fill, &UIRoundImage::SetFill)
        .Formerly("m_fill")
        .Setting("Thickness", &UIRoundImage::m_thickness, &UIRoundImage::SetThickness)
        .Formerly("m_thickness")
        .Setting("Segments", &UIRoundImage::m_segmentsPerCorner, &UIRoundImage::SetSegments)
        .Formerly("m_segmentsPerCorner")
        .Operation("SetMode", &UIRoundImage::SetMode)
        .Operation("SetOneEdgeMode", &UIRoundImage::SetOneEdgeMode);
    DescribeRounding<&Rounding::m_Mode>(type, "Mode", "m_Mode");
    DescribeRounding<&Rounding::m_OneEdgeMode>(type, "OneEdgeMode", "m_OneEdgeMode");
    DescribeRounding<&Rounding::m_Radius>(type, "Radius", "m_Radius");
    DescribeRounding<&Rounding::m_RadiusUL>(type, "RadiusUL", "m_RadiusUL");
    DescribeRounding<&Rounding::m_RadiusUR>(type, "RadiusUR", "m_RadiusUR");
    DescribeRounding<&Rounding::m_RadiusLL>(type, "RadiusLL", "m_RadiusLL");
    DescribeRounding<&Rounding::m_RadiusLR>(type, "RadiusLR", "m_RadiusLR");
}

} // namespace Morvana
