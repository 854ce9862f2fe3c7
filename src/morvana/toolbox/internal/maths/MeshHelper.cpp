#include "morvana/toolbox/internal/maths/MeshHelper.h"

using namespace Engine;

namespace Morvana::MeshHelper {

namespace {

void AddRow(std::vector<std::uint32_t>& indices, unsigned row, unsigned cells, bool isBack) {
    for (unsigned cell = 0; cell < cells; ++cell) {
        const unsigned low = row * (cells + 1) + cell;
        const unsigned high = low + cells + 1;
        if (isBack)
            indices.insert(indices.end(), {low, low + 1, high, high, low + 1, high + 1});
        else
            indices.insert(indices.end(), {low, high, low + 1, high, high + 1, low + 1});
    }
}

} // namespace

Shared<Mesh> CreatePlaneMesh(float width, float length, int widthSegments, int lengthSegments, AnchorPoint anchor,
                             bool twoSided, Orientation orientation) {
    if (widthSegments < 1 || lengthSegments < 1)
        throw std::invalid_argument("A plane needs at least one segment each way");
    const Vector2 size{width, length};
    const Vector2 corner = -size / 2 - ConvertAnchor(anchor, width, length);

    MeshData data;
    for (int row = 0; row <= lengthSegments; ++row) {
        for (int column = 0; column <= widthSegments; ++column) {
            const Vector2 uv{float(column) / float(widthSegments), float(row) / float(lengthSegments)};
            const Vector2 point = corner + uv * size;
            data.positions.push_back(orientation == Orientation::Horizontal ? Vector3(point.x, 0, point.y)
                                                                            : Vector3(point));
            data.uvs.push_back(uv);
            data.tangents.emplace_back(1, 0, 0, -1);
        }
    }
    for (int row = 0; row < lengthSegments; ++row) {
        AddRow(data.indices, row, widthSegments, false);
        if (twoSided)
            AddRow(data.indices, row, widthSegments, true);
    }
    return MakeAsset<Mesh>(std::move(data));
}

Vector2 ConvertAnchor(AnchorPoint anchor, float width, float length) {
    constexpr Vector2 kSides[] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    return unsigned(anchor) < std::size(kSides) ? kSides[int(anchor)] * Vector2(width, length) / 2 : Vector2();
}

} // namespace Morvana::MeshHelper
