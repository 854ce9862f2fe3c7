#include "morvana/media/Register.h"

#include "engine/reflect/Type.h"
#include "morvana/media/gallery/GalerieGenerator.h"
#include "morvana/media/gallery/GalerieItems.h"
#include "morvana/media/video/MorvanaVideoPlayer.h"

using namespace Engine;

namespace Morvana {

void RegisterMedia() {
    RegisterTypes<MorvanaVideoPlayer, MobileVideoPlayer>();
    RegisterTypes<GalerieGenerator, GalerieItemImage, GalerieItemPdf, GalerieItemFilm>();
}

} // namespace Morvana
