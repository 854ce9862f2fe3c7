#pragma once

#include "morvana/data/References.h"
#include "morvana/map/overlays/LocalizeBase.h"
#include "morvana/map/overlays/OverlayDrawing.h"

namespace Morvana {

/// Draws rings of equal travel time around the map's centre, each with a toggle in a legend.
class LocalizeIsochrones : public LocalizeBase {
public:
    enum class RangeType { TIME, DISTANCE };

    struct Isochrone : OverlayDrawing::RingGraphics {
        int time = 0;     ///< In minutes.
        int distance = 0; ///< In metres.
        OverlayDrawing::Coords coords;
        ColorReference color;
        Engine::Ref<Engine::Object> instanceGo;
        Engine::Ref<Engine::Object> instanceUi;

        static void Describe(Engine::Type<Isochrone>& type);
    };

    std::vector<Isochrone> isochrones;
    /// Holds a line and a `UIIsochroneImage`.
    Engine::Prototype<> lineBlueprint;
    /// A row of the legend: a toggle with a label and a `ToggleSkinUiGraphics`.
    Engine::Prototype<> lineUiBlueprint;
    Engine::Ref<Engine::Object> lineUiParent;
    /// The legend, which is hidden when there are no rings.
    Engine::Ref<Engine::Object> UiParent;
    bool debugStatus = false;

    // The request. Its ranges are seconds or metres.
    std::vector<int> timeOrDistanceValues;
    RangeType rangeType = RangeType::DISTANCE;
    int interval = 30;
    int smoothing = 25;

    OverlayDrawing::AreaFunction drawLineFunction = OverlayDrawing::DrawSplineArea;
    JsonCallback isochronesJsonCallback;

    /// Creates the rings, hidden, and their legend; once.
    void Init();
    /// Shows or hides every ring.
    void Toggle(bool value);
    void DebugToggle() { Toggle(!debugStatus); }

    /// For the authors: replaces the rings, to be coloured and saved with the scene. A failure leaves them as they are.
    Engine::Routine RequestIsochrones();

    static void Describe(Engine::Type<LocalizeIsochrones>& type);

private:
    void OnEnabled() override { Init(); }
    /// Redraws, to follow the size of the map.
    void OnFrame() override;

    void CreateRing(Isochrone& ring);
    void CreateLegendRow(Isochrone& ring);
    Engine::Json RequestBody() const;
    void ReplaceRings();

    bool mIsInit = false;
};

} // namespace Morvana
