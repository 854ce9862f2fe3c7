/*
 * Forwards calls to Android's native galleries and to the native file plug-in through the bridge.
 * The galleries are static methods on two class handles, whereas sharing and previewing are calls
 * on one native object that the constructor fetches. Each wrapper is reached through its Instance.
 */
#include "morvana/plugins/internal/android/VornAndroidPlugins.h"

#include "engine/base/PerRun.h"

using namespace Engine;

namespace Morvana {

VornAndroidGalleryPlugin& VornAndroidGalleryPlugin::Instance() {
    static PerRun<VornAndroidGalleryPlugin> instance;
    return *instance;
}

void VornAndroidGalleryPlugin::ShowGalleryGrid(const std::string& path) {
    mGrid->CallStatic("ShowGallery", {path});
}

void VornAndroidGalleryPlugin::ShowGalleryFullImage(const std::string& path, int index) {
    mFullImage->CallStatic("ShowGallery", {path, index});
}

VornAndroidNativePlugin::VornAndroidNativePlugin()
    : mPlugin(std::get<NativeHandle>(
          NativeBridge::Current().FindClass(NativeClasses::kNativePlugin)->CallStatic("instance"))) {}

VornAndroidNativePlugin& VornAndroidNativePlugin::Instance() {
    static PerRun<VornAndroidNativePlugin> instance;
    return *instance;
}

void VornAndroidNativePlugin::Share(const std::string& filePath, const std::string& chooser,
                                    const std::string& mimetype) {
    // The native method takes the type before the chooser, the reverse of this signature. All
    // three are strings, so a mix-up would still compile; View does the same.
    mPlugin->Call("shareFile", {filePath, mimetype, chooser});
}

void VornAndroidNativePlugin::View(const std::string& filePath, const std::string& chooser,
                                   const std::string& mimetype) {
    mPlugin->Call("previewFile", {filePath, mimetype, chooser});
}

} // namespace Morvana
