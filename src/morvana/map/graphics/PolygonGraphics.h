#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Morvana {

/// Fills a polygon that is measured from the lower left corner of its rectangle: the areas of map layers.
class UiTriangulator : public Engine::Graphic {
public:
    /// Whether the points are fractions of the rectangle.
    bool relativeSize = false;

    const std::vector<Engine::Vector2>& Points() const { return mPoints; }
    void SetPoints(std::vector<Engine::Vector2> points);

    bool SnapsToPixels() const override { return false; }
    void BuildMesh(Engine::UiMesh& mesh) override;

    static void Describe(Engine::Type<UiTriangulator>& type);

private:
    std::vector<Engine::Vector2> mPoints;
};

/// Fills a polygon given in its object's own space: the areas and rings of the overlays.
class UIIsochroneImage : public Engine::Graphic {
public:
    const std::vector<Engine::Vector2>& Vertices() const { return mVertices; }
    void SetVertices(std::vector<Engine::Vector2> vertices);

    bool SnapsToPixels() const override { return false; }
    void BuildMesh(Engine::UiMesh& mesh) override;

    static void Describe(Engine::Type<UIIsochroneImage>& type);

private:
    std::vector<Engine::Vector2> mVertices;
};

} // namespace Morvana
