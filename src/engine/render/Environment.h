#pragma once

#include "engine/base/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The sky, the light that comes from it, and the haze. The defaults are a fair day.
struct Atmosphere {
    Color zenithColor{0.27f, 0.51f, 0.84f};
    Color horizonColor{0.82f, 0.89f, 0.95f};
    Color groundColor{0.56f, 0.58f, 0.56f}; ///< Of the sky below the horizon.
    float clouds = 0.45f;                   ///< From 0, clear, to 1, overcast.

    Color ambientSky{0.72f, 0.78f, 0.88f};    ///< Falls on what faces up.
    Color ambientGround{0.56f, 0.54f, 0.49f}; ///< Falls on what faces down.
    float ambientIntensity = 1;
    /// Serves as lightmap 0 while `Rendering::lightmaps` is empty: all that a scene with one lighting needs.
    Shared<Texture> lightmap;

    /// Lit surfaces take on the horizon's colour between these two distances.
    bool fog = true;
    float fogStart = 80;
    float fogEnd = 900;

    float exposure = 1;
};

/// Gives its atmosphere to the whole world while it is enabled. Of several, the one enabled last counts.
class Environment : public Component, public Atmosphere {
public:
    /// The default one while no environment is enabled.
    static Atmosphere& Current();

    static void Describe(Type<Environment>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
