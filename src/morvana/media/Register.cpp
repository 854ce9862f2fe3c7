/*
 * Registers the media types with the engine's reflection in a single function, one call for each
 * related group: panoramas, gyroscope, films, gallery items, mail, filter and the simpler lists.
 */
#include "morvana/media/Register.h"

#include "engine/reflect/Type.h"
#include "morvana/media/gallery/Filter.h"
#include "morvana/media/gallery/GalerieGenerator.h"
#include "morvana/media/gallery/GalerieItems.h"
#include "morvana/media/gallery/ListGalleries.h"
#include "morvana/media/gallery/ViewportPage.h"
#include "morvana/media/mail/MailLink.h"
#include "morvana/media/mail/MailSender.h"
#include "morvana/media/panorama/App360Loader.h"
#include "morvana/media/panorama/App360LoaderWithSphere.h"
#include "morvana/media/panorama/CustomSO.h"
#include "morvana/media/panorama/EquirectangularEffect.h"
#include "morvana/media/panorama/GyroscopeTouchBehaviour.h"
#include "morvana/media/panorama/Load360.h"
#include "morvana/media/video/MorvanaVideoPlayer.h"
#include "morvana/media/video/MorvanaVideoPlayer360.h"
#include "morvana/media/video/PlayerControls.h"

using namespace Engine;

namespace Morvana {

void RegisterMedia() {
    RegisterTypes<App360Loader, Cube360Behaviour, App360LoaderWithSphere, Sphere360Behaviour, CustomSO>();
    RegisterTypes<GyroscopeTouchBehaviour, GyroscopeBehaviour>();
    RegisterTypes<MorvanaVideoPlayer, MobileVideoPlayer, MorvanaVideoPlayer360>();
    // The gallery items are named in their concrete forms. Their base AGalerieItem has a pure
    // virtual ItemClick and is not in the list; its settings reach each item through Inherits in
    // that item's own description.
    RegisterTypes<GalerieGenerator, GalerieItemImage, GalerieItemPdf, GalerieItemFilm, GalerieItemFilm360>();
    RegisterTypes<GalerieItem360, GalerieItem360Equirectangulaire, ViewportPage>();
    RegisterTypes<MailSender, MailLink>();
    RegisterTypes<Filter>();
    RegisterTypes<EquirectangularEffect, Load360>();
    // ListGalleryBase is left out in the same way, since the three generators inherit its settings
    // when they describe themselves.
    RegisterTypes<GalerieListGenerator, GalerieVideoListGenerator, Galerie360ListGenerator>();
    RegisterTypes<GalerieListItem, GalerieVideoListItem, Galerie360ListItem>();
    RegisterTypes<MorvanaVideoPlayerUiController, MorvanaVideoPlayer360UiController, TimelineUiController>();
}

} // namespace Morvana
