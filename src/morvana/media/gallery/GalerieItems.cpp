/*
 * Decides what a tap on each kind of gallery item opens. The path is built from the gallery's
 * media folder and the thumbnail's name without its ending, and goes to a viewer or player, while
 * pictures open the whole folder at an index. The 360 items raise the gallery's click event first.
 */
#include "morvana/media/gallery/GalerieItems.h"

#include "engine/scene/Scene.h"
#include "morvana/media/gallery/GalerieGenerator.h"

using namespace Engine;

namespace Morvana {

void GalerieItemImage::OnEnabled() {
    // A viewer that was set stays. If the search finds none, it is repeated at the next enabling.
    if (!vornGalleryBehaviour)
        vornGalleryBehaviour = Scenes::FindFirst<VornGalleryBehaviour>();
    AGalerieItem::OnEnabled();
}

void GalerieItemImage::ItemClick() {
    if (!vornGalleryBehaviour || Generator().itemsHD.empty())
        return;
    // The index counts the thumbnails of `itemsLD` but is used on `itemsHD`, so both folders need
    // the same pictures in the same order.
    vornGalleryBehaviour->SetStartGalleryIndex(Index());
    vornGalleryBehaviour->ShowGalleryFromStreamingAsset(Generator().itemsHD);
}

void GalerieItemImage::Describe(Type<GalerieItemImage>& type) {
    type.Inherits<AGalerieItem>().Setting("vornGalleryBehaviour", &GalerieItemImage::vornGalleryBehaviour);
}

void GalerieItemPdf::ItemClick() {
    // For the thumbnail "Plan.jpg" and the media folder "Docs" this is "Docs/Plan.pdf".
    doc->ShowDocumentFromStreamingAsset(InMediaFolder(MediaName() + ".pdf"));
}

void GalerieItemPdf::Describe(Type<GalerieItemPdf>& type) {
    type.Inherits<AGalerieItem>().Setting("doc", &GalerieItemPdf::doc);
}

void GalerieItemFilm::ItemClick() {
    player->ShowFromStreamingAssets(InMediaFolder(MediaName() + ".mp4"));
}

void GalerieItemFilm::Describe(Type<GalerieItemFilm>& type) {
    type.Inherits<AGalerieItem>().Setting("player", &GalerieItemFilm::player);
}

void GalerieItemFilm360::ItemClick() {
    // The click event shows the player, which must be active to play.
    Generator().ItemClick();
    player->SetCurrent360(InMediaFolder(MediaName()));
}

void GalerieItemFilm360::Describe(Type<GalerieItemFilm360>& type) {
    type.Inherits<AGalerieItem>().Setting("player", &GalerieItemFilm360::player);
}

void GalerieDisplayInfo::Describe(Type<GalerieDisplayInfo>& type) {
    type.Setting("keyName", &GalerieDisplayInfo::keyName).Setting("displayName", &GalerieDisplayInfo::displayName);
}

template <class Viewer>
void GalerieItem360Of<Viewer>::ItemClick() {
    Generator().ItemClick();
    const std::string folder = InMediaFolder(MediaName());
    // A viewer with a string variable gets the folder through that variable, and one without it is
    // called directly. `current360Variable` is used when there is no viewer.
    if (gallery360) {
        if (gallery360->stringVariable)
            gallery360->stringVariable->Set(folder);
        else
            gallery360->SetCurrent360(folder);
    } else if (current360Variable) {
        current360Variable->Set(folder);
    }

    const auto found = std::ranges::find(info, GetObject().Name(), &DisplayInfo::keyName);
    if (found != info.end())
        Log::Info("DisplayInfo => {}", found->displayName);
    else
        Log::Info("dInfo NULL");
    // Without a caption the legend is set to an empty text, so that of the panorama opened before
    // does not linger.
    if (legend360)
        legend360->Set(found != info.end() ? found->displayName : "");
}

// The body of ItemClick is in this source file, so each viewer type needs its instantiation here
// or its items fail to link.
template class GalerieItem360Of<App360Loader>;
template class GalerieItem360Of<App360LoaderWithSphere>;

} // namespace Morvana
