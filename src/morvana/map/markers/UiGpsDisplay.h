#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Morvana {

/// Moves an info panel to the side of its point that faces away from the nearest edges of the screen.
class UiGpsDisplay : public Engine::Component {
public:
    enum class PositionDisplay {
        TOP_LEFT,
        TOP_CENTER,
        TOP_RIGHT,
        MIDDLE_LEFT,
        MIDDLE_CENTER,
        MIDDLE_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_CENTER,
        BOTTOM_RIGHT
    };

    struct PoiPosition {
        Engine::Ref<Engine::Graphic> image;
        PositionDisplay positionDisplay = PositionDisplay::TOP_LEFT;
        /// The panel's parts keep their place in the world when they move here, so this needs a layout group.
        Engine::Ref<Engine::Object> poiInfoParent;

        static void Describe(Engine::Type<PoiPosition>& type);
    };

    Engine::Ref<Engine::Object> infoNameTr;
    std::vector<Engine::Ref<Engine::Object>> infoExtraTr;
    std::vector<PoiPosition> poiPositions;
    /// The columns and rows that the screen is cut into.
    int DivideWidthBy = 5;
    int DivideHeightBy = 4;

    /// The point's cell, from the lower left, and the side chosen for it.
    int indexH = 0;
    int indexV = 0;
    PositionDisplay bestPositionDisplay = PositionDisplay::TOP_LEFT;

    void Check() { DisplayWithGrid(); }

    static void Describe(Engine::Type<UiGpsDisplay>& type);

private:
    void OnPhysicsStep() override { DisplayWithGrid(); }
    void DisplayWithGrid();
    void MovePartsUnder(Engine::Object& parent);
};

} // namespace Morvana
