#pragma once

#include "Plan.h"
#include "Site.h"
#include "engine/image/Bitmap.h"

namespace Sample {

/// The light that is not the sun's, for both times of day.
struct Lightmaps {
    Engine::Bitmap day;
    Engine::Bitmap night;
};

/// Gives everything that is seen of the building and its site a place in one lightmap.
Lightmaps LightResidence(Node& building, const std::vector<Storey>& storeys, Site& site);

/// The same for the pavilion, which is only shown by day.
Engine::Bitmap LightPavilion(Node& pavilion);

} // namespace Sample
