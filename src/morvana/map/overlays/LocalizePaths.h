#pragma once

#include "morvana/map/overlays/AMapOverlay.h"
#include "morvana/map/overlays/OverlayDrawing.h"

namespace Morvana {

/// Draws the lines of open-data records near the map, each in its record's colour.
class LocalizePaths : public AMapOverlay {
public:
    struct DebugData {
        OpenData data;
        OverlayDrawing::Coords coords;
        Engine::Color color;
        Engine::Ref<Engine::LineGraphic> lineRenderer;
    };

    Engine::Shared<OpenDataSO> openDataSO;
    float alpha = 0.4f;
    Engine::Ref<Engine::Object> parentTr;
    Engine::Prototype<Engine::LineGraphic> lineRendererBlueprint;

    /// Replaces the usual drawing when set.
    std::function<void(Engine::LineGraphic&, const OverlayDrawing::Coords&, const CornerMapping&)> drawLineFunction;
    /// The first record of each name.
    std::vector<OpenData> sortOpenDatas;
    /// One for each line drawn.
    std::vector<DebugData> debugDatas;

    void Init();
    void CreateLines();

    static void Describe(Engine::Type<LocalizePaths>& type);

private:
    void OnCreated() override { Init(); }
};

} // namespace Morvana
