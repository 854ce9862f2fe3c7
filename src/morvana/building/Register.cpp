/*
 * Passes the types of the building features to RegisterTypes, one call for each family of related
 * types, such as layers, compasses or the radar map. Nothing is registered until RegisterBuilding
 * is called, and the file keeps no state of its own. A type has to be declared by one of the
 * included headers before it can be listed.
 */
#include "morvana/building/Register.h"
#include "morvana/building/compass/Compasses.h"
#include "morvana/building/hub/PoiHub.h"
#include "morvana/building/hub/PoiPreviews.h"

#include "morvana/building/axonometry/Axonometry.h"
#include "morvana/building/floors/LayerLevels.h"
#include "morvana/building/floors/OlderFloorSystems.h"
#include "morvana/building/floors/SliderSteps.h"
#include "morvana/building/highlights/PaletteHighlightBinding.h"
#include "morvana/building/labels/InfoPoiHelperBehaviour.h"
#include "morvana/building/labels/PoiBooleanBinding.h"
#include "morvana/building/labels/PointOfInterestOverlay.h"
#include "morvana/building/labels/PointOfInterestOverlay2Manager.h"
#include "morvana/building/layers/LayerController.h"
#include "morvana/building/layers/LayerInfo.h"
#include "morvana/building/radar/FloorMapManager.h"
#include "morvana/building/radar/UiRadarMapAnchors.h"

using namespace Engine;

namespace Morvana {

void RegisterBuilding() {
    RegisterTypes<LayerModel, LayerController, LayerInfo, LayerInfoUiItem>();
    RegisterTypes<PaletteHighlightSO, PaletteHighlightBinding, PaletteHighlightItemUi>();
    RegisterTypes<Axonometry, AxonometryUi>();
    RegisterTypes<Compass, RoundCompass>();
    RegisterTypes<PoiHubItem, PoiHubItemUi, PoiHubParentUi, PoiHubManager>();
    RegisterTypes<LoadPoiPreview360, LoadPoiPreviewVisit, LoadPoiPreviewPerspectives>();
    // The two overlays are separate types, so each needs its own entry.
    RegisterTypes<PointOfInterestOverlay, PointOfInterestOverlay2, PointOfInterestOverlay2item,
                  PointOfInterestOverlay2Manager>();
    RegisterTypes<InfoPoiHelperBehaviour, PoiBooleanBinding>();
    RegisterTypes<UiRadarMapBehaviour, UiRadarMapPoiItem, UiRadarMapAnchors, FloorMapManager>();
    // Counterparts of the radar types above, listed in their own right because a template argument
    // names one exact type. FloorMapManager has no such counterpart here.
    RegisterTypes<UiRadarMapBehaviourVR, UiRadarMapPoiItemVR, UiRadarMapAnchorsVR>();
    RegisterTypes<SliderSteps, LayerLevels, LayerLevelsUi, LayerManager, LayerSystem>();
}

} // namespace Morvana
