/*
 * Turns outlines into meshes with soft edges. MakeContour drops repeated points and finds the
 * outward step at each remaining one; AddBands lays copies of that contour at several distances,
 * each with its own alpha, and joins neighbours with quads, so that the fading comes from blending
 * vertex colours. Fill adds a fan of triangles for the inside. The mesh's pixel size, which must
 * be set beforehand, converts pixels to its units.
 */
#include "engine/ui/graphics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::Shapes {
namespace {

constexpr float kQuarterTurn = kPi / 2;
constexpr float kCurveTolerance = 0.08f; // pixels between a chord and its arc
constexpr float kMaxArcSegments = 256;
constexpr float kSharpestMitre = -0.3f; // the cosine of the turn; sharper corners are cut off

/// A path with, at each point, the step that moves both adjoining edges outwards by one unit.
struct Contour {
    Outline points;
    std::vector<Vector2> outwards;
    bool closed = true;
};

// Two equal points would make an edge without a direction, from which no outward step can be
// found.
Outline WithoutRepeats(std::span<const Vector2> points, bool closed) {
    const auto coincide = [](Vector2 a, Vector2 b) { return Distance(a, b) < 1e-4f; };
    Outline result;
    for (Vector2 point : points)
        if (result.empty() || !coincide(point, result.back()))
            result.push_back(point);
    if (closed && result.size() > 1 && coincide(result.front(), result.back()))
        result.pop_back();
    return result;
}

// Adds up signed triangle areas from the first point; parts outside a concave outline cancel out,
// so the sign of the sum still tells the winding.
bool IsClockwise(const Outline& points) {
    float area = 0;
    for (size_t i = 2; i < points.size(); ++i)
        area += Cross(points[i - 1] - points[0], points[i] - points[0]);
    return area < 0;
}

// The right-hand side is the outside of an anticlockwise outline: an edge along (1, 0) gives (0,
// -1).
Vector2 RightOf(Vector2 from, Vector2 to) {
    const Vector2 along = (to - from).Normalized();
    return {along.y, -along.x};
}

// Normals (1, 0) and (0, 1) have the mean (0.5, 0.5) and give (1, 1), one unit out from both
// edges. Opposite normals would divide by zero; the caller handles such sharp turns itself.
Vector2 Mitre(Vector2 before, Vector2 after) {
    const Vector2 mean = (before + after) * 0.5f;
    return mean / Dot(mean, mean);
}

Contour MakeContour(std::span<const Vector2> source, bool closed) {
    Contour contour{.closed = closed};
    const Outline points = WithoutRepeats(source, closed);
    const size_t count = points.size();
    // The empty contour makes AddBands add nothing, so the callers need no check of their own.
    if (count < 2)
        return {};
    const float side = closed && IsClockwise(points) ? -1.0f : 1.0f;
    for (size_t i = 0; i < count; ++i) {
        // The indices wrap round for closed outlines. At the ends of an open one the wrapped edge
        // does not exist, so the only real edge replaces it below.
        Vector2 before = RightOf(points[(i + count - 1) % count], points[i]);
        Vector2 after = RightOf(points[i], points[(i + 1) % count]);
        if (!closed && i == 0)
            before = after;
        if (!closed && i == count - 1)
            after = before;
        // A sharp corner gets two steps from the same point, one for each edge, and the band
        // between them cuts it off. Without this its mitre would grow without bound.
        if (Dot(before, after) < kSharpestMitre)
            contour.outwards.insert(contour.outwards.end(), {before * side, after * side});
        else
            contour.outwards.push_back(Mitre(before, after) * side);
        // Repeats the point for each step just added, one or two, so that both lists stay
        // parallel.
        contour.points.resize(contour.outwards.size(), points[i]);
    }
    return contour;
}

Color32 Faded(Color32 color, float share) {
    // The clamp matters for thick lines, where Stroke passes a share above 1 that would overflow
    // the byte.
    color.a = static_cast<uint8_t>(RoundToInt(color.a * Clamp01(share)));
    return color;
}

/// One copy of a contour, moved outwards by `distance` and then by `shift`.
struct Ring {
    float distance;
    Color32 color;
    Vector2 shift{};
};

/// Adds the rings and the bands between neighbouring ones; gives the first ring's first vertex.
uint32_t AddBands(UiMesh& mesh, const Contour& contour, std::initializer_list<Ring> rings) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const auto count = static_cast<uint32_t>(contour.points.size());
    if (count == 0)
        return first;
    for (const Ring& ring : rings)
        for (uint32_t i = 0; i < count; ++i)
            mesh.AddVertex(contour.points[i] + contour.outwards[i] * ring.distance + ring.shift, ring.color);
    // Each ring but the last starts a band to the next one; an open contour gets no quad from its
    // last point back to its first.
    for (uint32_t inner = first; inner + count < mesh.vertices.size(); inner += count) {
        for (uint32_t i = 0; i < (contour.closed ? count : count - 1); ++i) {
            const uint32_t next = (i + 1) % count;
            mesh.AddQuad(inner + i, inner + next, inner + count + next, inner + count + i);
        }
    }
    return first;
}

} // namespace

Outline Arc(Vector2 center, float radius, float from, float to, float pixelSize) {
    // Written as a negation so that a radius that is not a number also ends here, as a single
    // point.
    if (!(radius > pixelSize / 2))
        return {center};
    // A chord over the angle s leaves its arc by about radius * s * s / 8, solved here for s.
    // Radius 100 at pixel size 1 gives 0.08, so a quarter turn takes 20 segments.
    const float step = std::sqrt(8 * kCurveTolerance * pixelSize / radius);
    const int segments =
        static_cast<int>(std::fmax(1.0f, std::fmin(std::ceil(std::abs(to - from) / step), kMaxArcSegments)));
    Outline points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(center + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

Outline RoundedRect(const Rect& rect, float radius, float pixelSize) {
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    // A tiny or negative radius becomes 0, for which Arc gives one point, the corner itself.
    radius = radius > pixelSize / 2 ? radius : 0;
    const Vector2 reach = rect.Size() / 2 - Vector2{radius, radius};
    Outline outline;
    float angle = 0;
    // Anticlockwise from the upper right, matching the arcs, the first of which runs from 0 to a
    // quarter turn.
    for (Vector2 corner : {Vector2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        const Outline arc = Arc(rect.Center() + corner * reach, radius, angle, angle + kQuarterTurn, pixelSize);
        outline.insert(outline.end(), arc.begin(), arc.end());
        angle += kQuarterTurn;
    }
    return outline;
}

void Fill(UiMesh& mesh, std::span<const Vector2> outline, Color32 color) {
    const Contour contour = MakeContour(outline, true);
    if (contour.points.size() < 3)
        return;
    // The fade reaches half a pixel to either side, so the visible edge lies on the outline. The
    // fan below uses the inner ring alone.
    const float half = mesh.pixelSize / 2;
    const uint32_t first = AddBands(mesh, contour, {{-half, color}, {half, Faded(color, 0)}});
    for (uint32_t i = 2; i < contour.points.size(); ++i)
        mesh.AddTriangle(first, first + i - 1, first + i);
}

void Stroke(UiMesh& mesh, std::span<const Vector2> points, bool closed, float thickness, Color32 color) {
    // A line thinner than a pixel is drawn one pixel wide and fainter.
    const Color32 solid = Faded(color, thickness / mesh.pixelSize);
    const Color32 clear = Faded(color, 0);
    // At pixel size 1, thickness 4 is solid to 1.5 and clear at 2.5, so it is half faded at 2, its
    // true edge. At 0.25 the core is 0 and the alpha a quarter.
    const float core = std::max(0.0f, thickness - mesh.pixelSize) / 2;
    const float edge = core + mesh.pixelSize;
    AddBands(mesh, MakeContour(points, closed), {{-edge, clear}, {-core, solid}, {core, solid}, {edge, clear}});
}

void Shadow(UiMesh& mesh, std::span<const Vector2> outline, float width, Color32 color) {
    // The shift grows with the reach: at width 10 the outermost ring extends 6.5 above and 13.5
    // below, while the first stays on the outline, leaving the inside empty.
    const auto ring = [&](float reach, float strength) {
        return Ring{width * reach, Faded(color, strength), {0, -width * reach * 0.35f}};
    };
    AddBands(mesh, MakeContour(outline, true), {ring(0, 1), ring(0.3f, 0.45f), ring(0.62f, 0.12f), ring(1, 0)});
}

// Begins on the outline rather than half a pixel inside, because the caller's own filling reaches
// that far.
void Feather(UiMesh& mesh, std::span<const Vector2> outline, Color32 color) {
    AddBands(mesh, MakeContour(outline, true), {{0, color}, {mesh.pixelSize, Faded(color, 0)}});
}

} // namespace Engine::Shapes
