/*
 * Makes the plug-ins' scene types known to the engine and queues a start-up system that fills the
 * plug-in registries. The types are registered as soon as RegisterPlugins is called. The
 * implementations follow in the StartUp stage, where the document ones ask the device for its
 * platform.
 */
#include "morvana/plugins/Register.h"

#include "engine/scene/Runtime.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/plugins/android/ObbDownloader.h"
#include "morvana/plugins/document/VornDocumentBehaviour.h"
#include "morvana/plugins/gallery/VornGalleryBehaviour.h"
#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"
#include "morvana/plugins/link/OpenWebLink.h"

using namespace Engine;

namespace Morvana {
namespace {

void AutoRegisterPlugins() {
    // Outside a run no implementation is registered here, so a document call would meet the
    // fallback, which throws NotImplementedError.
    if (!Runtime::IsRunning())
        return;
    MorvanaWebLinkEngine::AutoRegister();
    MorvanaWebLinkWebGL::AutoRegister();
    VornDocumentAndroidPlugin::AutoRegister();
    VornDocumentIOSPlugin::AutoRegister();
    VornDocumentStandalonePlugin::AutoRegister();
    VornGalleryAndroid::AutoRegister();
    VornGalleryIOS::AutoRegister();
    VornGalleryStandalone::AutoRegister();
    VornGalleryWebGL::AutoRegister();
}

} // namespace

void RegisterPlugins() {
    RegisterTypes<MorvanaStreamingAssetsMap, OpenWebLink, VornDocumentBehaviour, OpenDocumentPluginBehaviour>();
    RegisterTypes<ScrollGallery, ScrollGalleryItem, VornGalleryBehaviour, PhotoBrowserPluginBehaviour>();
    RegisterTypes<ObbDownloaderStandInBehaviour>();
    Runtime::AddSystem(Stage::StartUp, &AutoRegisterPlugins);
}

} // namespace Morvana
