/*
 * Declares the wrappers that hold native handles for the galleries and for file sharing.
 * Constructing either one already calls the bridge, so the bridge must be ready before the first
 * use of Instance.
 */
#pragma once

#include "morvana/plugins/android/NativeBridge.h"

namespace Morvana {

/// Starts Android's native image galleries.
class VornAndroidGalleryPlugin {
public:
    static VornAndroidGalleryPlugin& Instance();

    void ShowGalleryGrid(const std::string& path);
    void ShowGalleryFullImage(const std::string& path, int index);

private:
    // Class handles suffice here, because both galleries are started by static calls.
    NativeHandle mGrid = NativeBridge::Current().FindClass(NativeClasses::kGridGallery);
    NativeHandle mFullImage = NativeBridge::Current().FindClass(NativeClasses::kFullImageGallery);
};

/// Shares and previews files through our own native plug-in.
class VornAndroidNativePlugin {
public:
    VornAndroidNativePlugin();

    static VornAndroidNativePlugin& Instance();

    void Share(const std::string& filePath, const std::string& chooser, const std::string& mimetype);
    void View(const std::string& filePath, const std::string& chooser, const std::string& mimetype);

private:
    // An object, not a class: Share and View call instance methods on it.
    NativeHandle mPlugin;
};

} // namespace Morvana
