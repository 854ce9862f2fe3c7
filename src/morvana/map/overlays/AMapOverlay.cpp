/*
 * Registers the references to the two map widgets under their setting names.
 */
#include "morvana/map/overlays/AMapOverlay.h"

namespace Morvana {

using namespace Engine;

void AMapOverlay::Describe(Type<AMapOverlay>& type) {
    type.Setting("map", &AMapOverlay::map).Setting("mapV2", &AMapOverlay::mapV2);
}

} // namespace Morvana
