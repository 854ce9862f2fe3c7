#pragma once

#include "morvana/map/widgets/UiGpsMap.h"
#include "morvana/map/widgets/UiGpsMapV2.h"

namespace Morvana {

/// Something drawn over either map widget, between the picture's corners.
class AMapOverlay : public Engine::Component {
public:
    Engine::Ref<UiGpsMap> map;
    /// Preferred when both are set.
    Engine::Ref<UiGpsMapV2> mapV2;

    AUiGpsMap& Map() const { return mapV2 ? static_cast<AUiGpsMap&>(*mapV2) : *map; }
    Engine::Vector2 MapPivot() const { return Engine::UiRect::Of(Map().GetObject()).Pivot(); }

    static void Describe(Engine::Type<AMapOverlay>& type);

protected:
    AMapOverlay() = default;
};

} // namespace Morvana
