/*
 * Registers the colour table and its entries with the engine's type description, under the names
 * of their fields.
 */
#include "morvana/map/markers/ColorLocalizeSO.h"

namespace Morvana {

using namespace Engine;

void ColorLocalizeSO::ColorRef::Describe(Type<ColorRef>& type) {
    type.Setting("id", &ColorRef::id).Setting("color", &ColorRef::color).Setting("logo", &ColorRef::logo);
}

void ColorLocalizeSO::Describe(Type<ColorLocalizeSO>& type) {
    type.Setting("colorRefs", &ColorLocalizeSO::colorRefs);
}

} // namespace Morvana
