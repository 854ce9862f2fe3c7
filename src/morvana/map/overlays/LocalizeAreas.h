#pragma once

#include "engine/ui/text/Label.h"
#include "morvana/data/References.h"
#include "morvana/map/overlays/OverlayDrawing.h"
#include "morvana/map/widgets/UiGpsMap.h"

namespace Morvana {

/// Fills, outlines and names the areas of open-data records near the map. It works with the older widget only.
class LocalizeAreas : public Engine::Component {
public:
    struct Area : OverlayDrawing::RingGraphics {
        std::string name;
        OpenData data;
        OverlayDrawing::Coords coords;
        Engine::Ref<Engine::Object> instanceGo;
        Engine::Ref<Engine::Label> label;
    };

    Engine::Shared<OpenDataSO> openDataSO;
    ColorReference color;
    Engine::Ref<Engine::Object> parentTr;
    /// Holds a label, a line and a `UIIsochroneImage`.
    Engine::Prototype<> areaBlueprint;
    Engine::Ref<UiGpsMap> map;

    OverlayDrawing::AreaFunction drawLineFunction = OverlayDrawing::DrawSplineArea;
    /// The first record of each name.
    std::vector<OpenData> sortOpenDatas;
    /// One for each ring drawn.
    std::vector<Area> areas;

    void Init();
    void CreateAreas();

    static void Describe(Engine::Type<LocalizeAreas>& type);

private:
    void OnCreated() override { Init(); }
    /// Redraws, to follow the size of the map.
    void OnFrame() override;

    void CreateArea(const OpenData& record, OverlayDrawing::Coords coords, const CornerMapping& mapping);
};

} // namespace Morvana
