/*
 * Hands the map's classes to the engine's type registration in five calls, grouped by the part of
 * the map they serve: data sources, the map with its shapes, layers and markers, overlays, and
 * scene tools. RegisterMap holds no state of its own.
 */
#include "morvana/map/Register.h"

#include "morvana/map/geo/CoordMapping.h"
#include "morvana/map/markers/UiGpsDisplay.h"
#include "morvana/map/markers/UiGpsMapOsmLayerCluster.h"
#include "morvana/map/markers/UiGpsMapOsmLayerItem.h"
#include "morvana/map/overlays/LocalizeAreas.h"
#include "morvana/map/overlays/LocalizeDirections.h"
#include "morvana/map/overlays/LocalizeIsochrones.h"
#include "morvana/map/overlays/LocalizeMatrix.h"
#include "morvana/map/overlays/LocalizePaths.h"
#include "morvana/map/overlays/MapScaleDisplay.h"
#include "morvana/map/tiles/MorvanaMapProviderTool.h"
#include "morvana/map/tiles/TestMorvanaMap.h"

namespace Morvana {

using namespace Engine;

void RegisterMap() {
    RegisterTypes<OsmSO, OsmRequestBuilderSO, OpenDataSO, JsonOpenDataConverter, ColorLocalizeSO>();
    RegisterTypes<UiGpsMap, UiGpsMapV2, UiZoomRect, UiInverseZoomRectItem, UiTriangulator, UIIsochroneImage>();
    RegisterTypes<UiGpsMapOsmLayer, UiGpsMapOsmLayerItem, UiGpsMapOsmLayerCluster, ZoomOnCluster, UiGpsDisplay>();
    RegisterTypes<LocalizeAreas, LocalizePaths, LocalizeDirections, LocalizeIsochrones, LocalizeMatrix,
                  MapScaleDisplay>();
    // CoordMapping describes its settings too but is not in these lists: it is a plain struct that
    // GeoSceneLocation holds as one of its settings.
    RegisterTypes<GeoSceneLocation, MorvanaMapProviderTool, TestMorvanaMap>();
}

} // namespace Morvana
