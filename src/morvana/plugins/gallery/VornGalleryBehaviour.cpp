/*
 * Passes a scene's requests to show a folder of pictures on to one gallery plug-in, chosen at
 * creation or at the first request and then kept. Every show method goes through Plugin(), which
 * makes that choice if needed and throws if there is none. The streaming asset variants only put
 * the data folder in front of the path and then take the same way.
 */
#include "morvana/plugins/gallery/VornGalleryBehaviour.h"

#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

using namespace Engine;

namespace Morvana {

void VornGalleryBehaviour::InitGallery() {
    // The choice is made once, so changing forceStandaloneGallery or standaloneGallery after it
    // has no effect here.
    if (mGallery)
        return;
    mGallery =
        forceStandaloneGallery ? VornGalleryPlugin::Find<VornGalleryStandalone>() : VornGalleryPlugin::Implementation();
    // Casting a null pointer gives null, so this also covers the case where no plug-in was found.
    // Only in-app plug-ins draw with the scene's own gallery; an unset reference leaves the
    // plug-in's gallery as it was.
    if (auto* inApp = dynamic_cast<AInAppGalleryPlugin*>(mGallery.get()); inApp && standaloneGallery)
        inApp->standaloneGallery = standaloneGallery;
}

// A failed search leaves mGallery empty, so each later request searches again before it throws.
IVornGalleryPlugin& VornGalleryBehaviour::Plugin() {
    InitGallery();
    if (!mGallery)
        throw std::runtime_error("The desktop gallery plug-in is not registered");
    return *mGallery;
}

void VornGalleryBehaviour::SetStartGalleryIndex(int i) {
    Plugin().StartGalleryAtIndex(i);
}

void VornGalleryBehaviour::ShowGallery(const std::string& filePath) {
    Plugin().ShowGallery(filePath);
}

void VornGalleryBehaviour::ShowGridGallery(const std::string& filePath) {
    Plugin().ShowGridGallery(filePath);
}

void VornGalleryBehaviour::ShowGalleryFromStreamingAsset(const std::string& filePath) {
    ShowGallery(InDataFolder(filePath));
}

void VornGalleryBehaviour::ShowGridGalleryFromStreamingAsset(const std::string& filePath) {
    ShowGridGallery(InDataFolder(filePath));
}

// For "trips/b.jpg" in a folder listed as a.jpg, b.jpg, c.jpg, the start index is 1; a name not in
// the list starts at 0. The position is only right if the gallery orders its pages as
// ListGalleryImages does, which the in-app gallery ensures by using that same listing for data
// folders. The index has to be set before the folder is shown.
void VornGalleryBehaviour::ShowGalleryAndStartAtFileFromStreamingAsset(const std::string& filePath) {
    const std::string path = NormalizeSeparators(filePath);
    const std::vector<std::string> names = ListGalleryImages(Paths::Parent(path));
    const auto found = std::ranges::find(names, Paths::FileName(path));
    SetStartGalleryIndex(found == names.end() ? 0 : int(found - names.begin()));
    ShowGalleryFromStreamingAsset(Paths::Parent(path));
}

void VornGalleryBehaviour::Describe(Type<VornGalleryBehaviour>& type) {
    using Self = VornGalleryBehaviour;
    type.Setting("standaloneGallery", &Self::standaloneGallery)
        .Setting("forceStandaloneGallery", &Self::forceStandaloneGallery)
        .Operation("InitGallery", &Self::InitGallery)
        .Operation("SetStartGalleryIndex", &Self::SetStartGalleryIndex)
        .Operation("ShowGallery", &Self::ShowGallery)
        .Operation("ShowGridGallery", &Self::ShowGridGallery)
        .Operation("ShowGalleryFromStreamingAsset", &Self::ShowGalleryFromStreamingAsset)
        .Operation("ShowGridGalleryFromStreamingAsset", &Self::ShowGridGalleryFromStreamingAsset)
        .Operation("ShowGalleryAndStartAtFileFromStreamingAsset", &Self::ShowGalleryAndStartAtFileFromStreamingAsset);
}

// The result is false for every path, as ShowCollection shows nothing.
bool PhotoBrowserPluginBehaviour::ShowCollectionFromStreamingAsset(const std::string& filePath) {
    return ShowCollection(InDataFolder(filePath));
}

void PhotoBrowserPluginBehaviour::Describe(Type<PhotoBrowserPluginBehaviour>& type) {
    type.Operation("ShowCollection", &PhotoBrowserPluginBehaviour::ShowCollection)
        .Operation("ShowCollectionFromStreamingAsset", &PhotoBrowserPluginBehaviour::ShowCollectionFromStreamingAsset);
}

} // namespace Morvana
