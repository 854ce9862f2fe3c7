#pragma once

#include "engine/scene/CrossSceneRef.h"
#include "morvana/building/radar/UiRadarMapBehaviour.h"
#include "morvana/data/Variables.h"
#include "morvana/toolbox/TriggerDetection.h"

namespace Morvana {

/// Gives the radars the plan of the floor in whose zone the visitor is. Outside every zone the last plan stays.
class FloorMapManager : public Engine::Component {
public:
    struct MapItem {
        Engine::Ref<TriggerDetection> triggerDetection;
        Engine::Shared<Engine::Sprite> sprite;
        float height = 0; ///< For the radars' `heightCheckDistance`.
        std::string floorValue;

        static void Describe(Engine::Type<MapItem>& type);
    };

    /// They may live in another scene than the floors' zones, such as the shared template's.
    std::vector<Engine::CrossSceneRef<UiRadarMapBehaviour>> uiRadarMapBehaviours;
    /// Where zones overlap, the first listed wins.
    std::vector<MapItem> mapItems;
    /// The visitor's tag.
    std::string tagFilter;
    Engine::Shared<StringVariable> currentEnumFloorValue;

    void ApplyMapItem(const MapItem& item) const;
    static void ApplyMapItem(UiRadarMapBehaviour& radar, const MapItem& item);

    static void Describe(Engine::Type<FloorMapManager>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void TriggerDetection_onObjectDetectionChange(Engine::Object& object, const TriggerDetection::Zones& zones);
};

} // namespace Morvana
