#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Fitters.h"

namespace Morvana {

/// Gives the image's aspect fitter, if it has one, the proportions of its sprite's texture.
inline void FitToSprite(const Engine::Image& image) {
    Engine::AspectFitter* fitter = image.Get<Engine::AspectFitter>();
    const Engine::Shared<Engine::Sprite>& sprite = image.GetSprite();
    if (fitter && sprite && sprite->texture)
        fitter->SetRatio(float(sprite->texture->Width()) / float(sprite->texture->Height()));
}

} // namespace Morvana
