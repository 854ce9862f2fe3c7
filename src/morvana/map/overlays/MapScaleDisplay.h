#pragma once

#include "engine/ui/text/Label.h"
#include "morvana/map/widgets/UiGpsMap.h"
#include "morvana/map/widgets/UiGpsMapV2.h"

namespace Morvana {

/// The map's scale bar: sizes itself to a round distance on the ground, and writes that distance.
class MapScaleDisplay : public Engine::Component, public Engine::LayoutController {
public:
    /// A power of ten of metres, and how its distances are written.
    struct MapUnit {
        float multiplier = 1;
        float displayScale = 1;
        std::string unit;

        static void Describe(Engine::Type<MapUnit>& type);
    };

    Engine::Axis scaleAxis = Engine::Axis::Horizontal;
    /// The length that the bar keeps close to.
    float desiredScaleSize = 200;
    Engine::Ref<UiZoomRect> zoomBehaviour;
    /// Preferred when both are set.
    Engine::Ref<UiGpsMap> map;
    Engine::Ref<UiGpsMapV2> mapV2;
    Engine::Ref<Engine::Label> mText;
    Engine::Ref<Engine::Label> mTmText;
    /// The round distances are these times each unit's multiplier.
    std::vector<float> multipliers{1, 1.5f, 2.5f, 3, 5, 7.5f, 8, 9};
    std::vector<MapUnit> units{{1, 1, "m"},        {10, 1, "m"},        {100, 1, "m"},
                               {1000, 1000, "Km"}, {10000, 1000, "Km"}, {100000, 1000, "Km"}};

    /// Metres for each unit of the canvas, at the present zoom.
    float MapSizeInCanvasInMeterPerPixel() const;

    void Arrange(Engine::Axis) override { UpdateScale(); }

    static void Describe(Engine::Type<MapScaleDisplay>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    const AUiGpsMap* Map() const;
    void CheckCorners() const;
    void UpdateScale();
    void SetLength(float length);
};

} // namespace Morvana
