#pragma once

#include "engine/base/Gradient.h"
#include "engine/ui/graphics/Graphic.h"

namespace Morvana {

/// Recolours the vertices of its graphic by their distance from the pivot.
class uiGradientCircle : public Engine::MeshEffect {
public:
    /// Whether the gradient ends at the farthest corner of the vertices' bounds rather than of the rectangle.
    bool useVerticesEnvelop = false;
    Engine::Vector2 scale{1, 1};
    Engine::Gradient colorGradient;

    void ModifyMesh(Engine::UiMesh& mesh) override;

    static void Describe(Engine::Type<uiGradientCircle>& type);
};

/// Bends its graphic along a sine wave.
class VertBend : public Engine::MeshEffect {
public:
    /// Radians for each unit.
    float scale = 10;
    float amplitude = 35;
    float phase = 0;

    void ModifyMesh(Engine::UiMesh& mesh) override;

    static void Describe(Engine::Type<VertBend>& type);
};

} // namespace Morvana
