#pragma once

#include "morvana/plugins/AMorvanaPluginBase.h"
#include "morvana/plugins/gallery/ScrollGallery.h"

namespace Morvana {

/// Shows the pictures of a folder, full screen.
class IVornGalleryPlugin {
public:
    virtual ~IVornGalleryPlugin() = default;

    /// Holds for the next showing only.
    virtual void StartGalleryAtIndex(int i) = 0;
    virtual void ShowGallery(const std::string& filePath) = 0;
    virtual void ShowGridGallery(const std::string& filePath) = 0;
};

/// Answers while no plug-in is registered.
class VornGalleryPluginNotImplement : public IVornGalleryPlugin {
public:
    void StartGalleryAtIndex(int) override { throw NotImplementedError("StartGalleryAtIndex"); }
    void ShowGallery(const std::string&) override { throw NotImplementedError("ShowGallery"); }
    void ShowGridGallery(const std::string&) override { throw NotImplementedError("ShowGridGallery"); }
};

/// The registry of the gallery plug-ins.
class VornGalleryPlugin : public AMorvanaPluginBase<IVornGalleryPlugin, VornGalleryPluginNotImplement> {};

/// Keeps one start index for all instances of the class `Plugin`.
template <class Plugin, class Base = IVornGalleryPlugin>
class GalleryWithStartIndex : public Base {
public:
    static inline Engine::PerRun<int> startGalleryIndex;

    void StartGalleryAtIndex(int i) override { *startGalleryIndex = i; }

protected:
    static int TakeStartIndex() { return std::exchange(*startGalleryIndex, 0); }
};

/// The base of the plug-ins that show the scene's own scroll gallery, or without one open the folder as a link.
class AInAppGalleryPlugin : public IVornGalleryPlugin {
public:
    Engine::Ref<ScrollGallery> standaloneGallery;

    void ShowGridGallery(const std::string& filePath) override { ShowGallery(filePath); }

protected:
    void Show(const std::string& filePath, int startIndex);

private:
    virtual void ChoosePages(ScrollGallery& gallery, const std::string& filePath) = 0;
};

/// Lets the scroll gallery list the folder.
class VornGalleryStandalone : public GalleryWithStartIndex<VornGalleryStandalone, AInAppGalleryPlugin> {
public:
    static void AutoRegister();
    void ShowGallery(const std::string& filePath) override { Show(filePath, TakeStartIndex()); }

private:
    void ChoosePages(ScrollGallery& gallery, const std::string& filePath) override;
};

/// Hands the scroll gallery a list, since a browser has no folders.
class VornGalleryWebGL : public GalleryWithStartIndex<VornGalleryWebGL, AInAppGalleryPlugin> {
public:
    static void AutoRegister();
    void ShowGallery(const std::string& filePath) override { Show(filePath, TakeStartIndex()); }

private:
    void ChoosePages(ScrollGallery& gallery, const std::string& filePath) override;
};

/// Starts Android's native galleries.
class VornGalleryAndroid : public GalleryWithStartIndex<VornGalleryAndroid> {
public:
    static void AutoRegister();
    void ShowGallery(const std::string& filePath) override;
    void ShowGridGallery(const std::string& filePath) override;
};

/// iOS has no native gallery yet.
class VornGalleryIOS : public GalleryWithStartIndex<VornGalleryIOS> {
public:
    static void AutoRegister();
    void ShowGallery(const std::string&) override {}
    void ShowGridGallery(const std::string&) override {}
};

} // namespace Morvana
