#pragma once

#include "morvana/plugins/gallery/VornGalleryPlugin.h"

namespace Morvana {

/// A scene's way to show a folder of pictures, through the platform's gallery plug-in.
class VornGalleryBehaviour : public Engine::Component {
public:
    Engine::Ref<ScrollGallery> standaloneGallery;
    /// Uses the desktop plug-in whatever the platform.
    bool forceStandaloneGallery = false;

    /// Settles on a plug-in, unless it has one.
    void InitGallery();
    void SetStartGalleryIndex(int i);
    void ShowGallery(const std::string& filePath);
    void ShowGridGallery(const std::string& filePath);
    void ShowGalleryFromStreamingAsset(const std::string& filePath);
    void ShowGridGalleryFromStreamingAsset(const std::string& filePath);
    /// Shows the folder of a picture, starting at that picture.
    void ShowGalleryAndStartAtFileFromStreamingAsset(const std::string& filePath);

    static void Describe(Engine::Type<VornGalleryBehaviour>& type);

private:
    void OnCreated() override { InitGallery(); }

    IVornGalleryPlugin& Plugin();

    std::shared_ptr<IVornGalleryPlugin> mGallery;
};

/// Holds the place of iOS's native photo browser, which has no native side yet: it shows nothing, and says so.
class PhotoBrowserPluginBehaviour : public Engine::Component {
public:
    bool ShowCollection(const std::string&) { return false; }
    bool ShowCollectionFromStreamingAsset(const std::string& filePath);

    static void Describe(Engine::Type<PhotoBrowserPluginBehaviour>& type);
};

} // namespace Morvana
