#pragma once

#include "morvana/map/overlays/LocalizeBase.h"
#include "morvana/map/overlays/OverlayDrawing.h"

namespace Morvana {

/// Draws one route, with a marker that travels it again and again.
class ARouteOverlay : public LocalizeBase {
public:
    using RouteFunction = std::function<void(Engine::LineGraphic& background, Engine::LineGraphic& foreground,
                                             const OverlayDrawing::Coords&, const CornerMapping&, float percent)>;

    /// The whole route, and the part that is travelled.
    Engine::Ref<Engine::LineGraphic> lineBackground;
    Engine::Ref<Engine::LineGraphic> lineForeground;
    OverlayDrawing::Coords coords;
    Engine::Ref<Engine::UiRect> startPathRectTr;
    Engine::Ref<Engine::UiRect> endPathRectTr;
    /// Without it nothing moves.
    Engine::Ref<Engine::UiRect> progressPathRectTr;
    /// The seconds that one passage takes.
    float loopTime = 1;

    /// Replaces the drawing along a spline when set.
    RouteFunction drawLineFunction;
    Engine::Spline spline;
    /// In degrees.
    float length = 0;
    float time = 0;
    /// The share of the length that is travelled, and the spline's parameter there.
    float ratio = 0;
    float percent = 0;

    virtual void UpdateLine();
    /// A `RouteFunction` that needs no spline: the foreground grows by whole coordinates.
    static void DrawPlainLine(Engine::LineGraphic& background, Engine::LineGraphic& foreground,
                              const OverlayDrawing::Coords& coords, const CornerMapping& mapping, float percent);

    static void Describe(Engine::Type<ARouteOverlay>& type);

protected:
    ARouteOverlay() = default;

    void AdvanceProgress();

private:
    void DrawSplineLine(const CornerMapping& mapping);
};

} // namespace Morvana
