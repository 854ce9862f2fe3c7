/*
 * Samples surfaces stored as grids of vertices, cuts them into triangles, and grows and walks the
 * tree of named nodes that holds them.
 */
#include "kit/Model.h"

#include <algorithm>

using namespace Engine;

namespace Sample {

Vertex Patch::Between(float u, float v) const {
    const float x = u * float(columns - 1);
    const float y = v * float(rows - 1);
    // At u = 1 this stays in the last cell: with 3 columns, x is 2, column is 1 and `across` is 1,
    // which yields the last vertex without reading beyond it. A grid needs at least two columns
    // and two rows.
    const int column = std::min(int(x), columns - 2);
    const int row = std::min(int(y), rows - 2);
    const auto blend = [&](Vector3 Vertex::*part) {
        const float across = x - float(column);
        return Lerp(Lerp(At(column, row).*part, At(column + 1, row).*part, across),
                    Lerp(At(column, row + 1).*part, At(column + 1, row + 1).*part, across), y - float(row));
    };
    return {blend(&Vertex::position), blend(&Vertex::normal).Normalized()};
}

std::vector<std::array<int, 3>> Patch::Triangles() const {
    std::vector<std::array<int, 3>> triangles;
    const auto add = [&](int a, int b, int c) {
        const Vector3 area =
            Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
        // Grid cells may collapse, as at the pole of a ball, where a whole row shares one point.
        if (Dot(area, area) < 1e-12f)
            return;
        // The normals alone decide the winding, so a mirrored frame or reversed corners cannot
        // turn a surface inside out.
        const bool clockwise = Dot(area, vertices[a].normal + vertices[b].normal + vertices[c].normal) > 0;
        triangles.push_back(clockwise ? std::array{a, b, c} : std::array{a, c, b});
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int first = row * columns + column;
            add(first, first + 1, first + columns + 1);
            add(first, first + columns + 1, first + columns);
        }
    }
    return triangles;
}

Node& Node::operator[](std::string_view childName) {
    const auto found = std::ranges::find(children, childName, &Node::name);
    // The children are a list, so references to older siblings stay valid when one is appended.
    return found != children.end() ? *found : children.emplace_back(Node{std::string(childName)});
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes{this};
    for (Node& child : children)
        std::ranges::copy(child.Subtree(), std::back_inserter(nodes));
    return nodes;
}

} // namespace Sample
