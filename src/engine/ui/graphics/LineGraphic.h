#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// A smooth-edged line through points, which may leave the rectangle.
class LineGraphic : public Graphic {
public:
    /// From the rectangle's centre; when relative, as fractions of it from its lower-left corner.
    const std::vector<Vector2>& Points() const { return mPoints; }
    void SetPoints(std::vector<Vector2> points) { Change(mPoints, std::move(points)); }
    bool IsRelative() const { return mRelative; }
    void SetRelative(bool relative) { Change(mRelative, relative); }
    float Thickness() const { return mThickness; }
    void SetThickness(float thickness) { Change(mThickness, thickness); }

    bool SnapsToPixels() const override { return false; }

    static void Describe(Type<LineGraphic>& type);

private:
    void BuildMesh(UiMesh& mesh) override;

    std::vector<Vector2> mPoints;
    bool mRelative = false;
    float mThickness = 2;
};

} // namespace Engine
