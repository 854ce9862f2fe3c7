#pragma once

#include "kit/Area.h"
#include "kit/Model.h"

namespace Sample {

constexpr Area kPlot{-30, -22, 30, 24};
/// What lies beyond this is too far away to be worth shading.
constexpr Area kDistrict{-120, -112, 120, 96};

/// A light that is on at night and shines downwards.
struct Lamp {
    Engine::Vector3 position;
    float range;
    float brightness;
};

/// The garden, the streets, the river and the neighbours, as an environment model.
struct Site {
    Node model{"MODEL_ENV"};
    std::vector<Lamp> lamps;
};

Site ModelSite();

} // namespace Sample
