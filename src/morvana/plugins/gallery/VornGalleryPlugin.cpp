/*
 * Implements the gallery plug-ins: two that configure and open a ScrollGallery inside the
 * application, and an Android one that hands the folder to the native gallery. Each AutoRegister
 * offers its plug-in to the registry, the platform ones only on their own platform. The in-app
 * ones share Show and differ only in how ChoosePages tells the gallery where its pictures are.
 */
#include "morvana/plugins/gallery/VornGalleryPlugin.h"

#include "engine/device/Device.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/plugins/internal/android/VornAndroidPlugins.h"
#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"

using namespace Engine;

namespace Morvana {

void AInAppGalleryPlugin::Show(const std::string& filePath, int startIndex) {
    // Without a gallery in the scene, the path is opened as a link instead.
    if (!standaloneGallery)
        return MorvanaWebLinkPlugin::Implementation()->Open(filePath);
    // The gallery reads its folder, start index and type while it is being enabled, so all of them
    // must be set before the last two calls.
    standaloneGallery->basePath = filePath;
    standaloneGallery->startIndex = startIndex;
    ChoosePages(*standaloneGallery, filePath);
    standaloneGallery->SetEnabled(true);
    standaloneGallery->GetObject().SetActive(true);
}

void VornGalleryStandalone::AutoRegister() {
    VornGalleryPlugin::AutoRegister<VornGalleryStandalone>("VornGalleryStandalone", kGeneralPluginPriority);
}

// The path is not needed here, as Show has already stored it in basePath; the gallery lists that
// folder itself.
void VornGalleryStandalone::ChoosePages(ScrollGallery& gallery, const std::string&) {
    gallery.galleryType = GalleryType::AbsoluteFolder;
}

void VornGalleryWebGL::AutoRegister() {
    if (Device::Current().platform == Platform::Web)
        VornGalleryPlugin::AutoRegister<VornGalleryWebGL>("VornGalleryWebGL", kPlatformPluginPriority);
}

// The pages are listed here as paths relative to the data folder, so a path ending in the data
// folder's name plus "/trips" yields the folder "trips". A path without that name leaves the
// gallery's present list in use.
void VornGalleryWebGL::ChoosePages(ScrollGallery& gallery, const std::string& filePath) {
    constexpr std::string_view kName = MorvanaStreamingAssetsMap::kDataFolderName;
    gallery.galleryType = GalleryType::StreamingAssetList;
    const std::size_t found = filePath.find(kName);
    if (found == std::string::npos)
        return;
    // The extra 1 skips the separator. When the path ends with the folder's name, that would point
    // past the end and substr would throw, so the position is capped and the folder is empty.
    const std::string folder = filePath.substr(std::min(filePath.size(), found + kName.size() + 1));
    gallery.itemsInfoList.clear();
    for (const std::string& name : ListGalleryImages(folder))
        gallery.itemsInfoList.push_back({.imagePath = Paths::Join(folder, name)});
}

void VornGalleryAndroid::AutoRegister() {
    if (Device::Current().platform == Platform::Android)
        VornGalleryPlugin::AutoRegister<VornGalleryAndroid>("VornGalleryAndroid", kPlatformPluginPriority);
}

void VornGalleryAndroid::ShowGallery(const std::string& filePath) {
    VornAndroidGalleryPlugin::Instance().ShowGalleryFullImage(filePath, TakeStartIndex());
}

void VornGalleryAndroid::ShowGridGallery(const std::string& filePath) {
    VornAndroidGalleryPlugin::Instance().ShowGalleryGrid(filePath);
    // The grid call takes no start index, so the pending one is taken and dropped rather than left
    // for a later ShowGallery.
    TakeStartIndex();
}

void VornGalleryIOS::AutoRegister() {
    if (Device::Current().platform == Platform::IOS)
        VornGalleryPlugin::AutoRegister<VornGalleryIOS>("VornGalleryIOS", kPlatformPluginPriority);
}

} // namespace Morvana
