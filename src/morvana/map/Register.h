/*
 * Declares the one call that registers the map's types.
 */
#pragma once

namespace Morvana {

void RegisterMap();

}
