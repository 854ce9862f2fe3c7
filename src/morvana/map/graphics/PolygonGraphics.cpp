/*
 * Builds filled polygon meshes for the map's areas. A setter stores the outline and invalidates
 * the mesh; BuildMesh then adds one vertex per point and lets Triangulate supply the indices.
 * Vertices must be added in the order of the points, since the indices refer to that order.
 */
#include "morvana/map/graphics/PolygonGraphics.h"

#include "morvana/map/internal/graphics/Triangulation.h"

namespace Morvana {

using namespace Engine;

void UiTriangulator::SetPoints(std::vector<Vector2> points) {
    if (points == mPoints)
        return;
    mPoints = std::move(points);
    InvalidateMesh();
}

void UiTriangulator::BuildMesh(UiMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    const Vector2 scale = relativeSize ? rect.Size() : Vector2(1, 1);
    // A zero scale would divide by zero in the texture coordinates below.
    if (mPoints.size() < 3 || scale.x == 0 || scale.y == 0)
        return;
    for (Vector2 point : mPoints) {
        // With a relative size, point (0.5, 0.5) in a rectangle from -50 to 50 lands on (0, 0).
        const Vector2 position = rect.Min() + point * scale;
        mesh.AddVertex(position, GetColor().ToColor32(), position / scale);
    }
    mesh.indices = Triangulate(mPoints);
}

void UIIsochroneImage::SetVertices(std::vector<Vector2> vertices) {
    mVertices = std::move(vertices);
    InvalidateMesh();
}

void UIIsochroneImage::BuildMesh(UiMesh& mesh) {
    // Texture coordinates span the vertices and the origin.
    Vector2 low, high;
    for (Vector2 vertex : mVertices) {
        low = Min(low, vertex);
        high = Max(high, vertex);
    }
    // For vertices with x from 10 to 20 the span is 0 to 20, so x = 10 gets 0.5.
    for (Vector2 vertex : mVertices)
        mesh.AddVertex(vertex, GetColor().ToColor32(),
                       {InverseLerp(low.x, high.x, vertex.x), InverseLerp(low.y, high.y, vertex.y)});
    mesh.indices = Triangulate(mVertices);
}

void UiTriangulator::Describe(Type<UiTriangulator>& type) {
    type.Inherits<Graphic>()
        .Setting("points", &UiTriangulator::mPoints, &UiTriangulator::SetPoints)
        .Setting("relativeSize", &UiTriangulator::relativeSize);
}

void UIIsochroneImage::Describe(Type<UIIsochroneImage>& type) {
    type.Inherits<Graphic>().Setting("vertices2D", &UIIsochroneImage::mVertices, &UIIsochroneImage::SetVertices);
}

} // namespace Morvana
