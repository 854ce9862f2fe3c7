#pragma once

#include "engine/scene/CrossSceneRef.h"
#include "morvana/shell/Messages.h"
#include "morvana/shell/catalogue/ProductLibrary.h"
#include "morvana/shell/scenes/SceneLoader.h"
#include "morvana/shell/sources/ServerPaths.h"

namespace Morvana {

/// Runs the catalogue screen. The first time after a sign-in it fetches the catalogue and opens the `ProductLibrary`
/// with it; later it only shows that again. In its scene it comes after the display and the dialogs.
class MorvanProductApplicationBehaviour : public SingletonTemplate<MorvanProductApplicationBehaviour> {
public:
    /// Inside the persistent data folder.
    std::string savedProductDataListPath = "MorvanProduct/SavedProductList.xml";
    ServerPathObject applicationInfoServer;
    Engine::CrossSceneRef<DownloadCacheFactory> applicationInfoCache;
    ServerPathObject applicationDataServer;
    /// Another cache than the first, with no limits, on an object that outlasts every scene.
    Engine::CrossSceneRef<DownloadCacheFactory> applicationProductCache;
    Engine::Ref<SceneLoader> sceneLoader;

    void DownloadApplicationInfo();
    void LaunchProduct(int id);
    /// Forgets the user and the lists. The stored credentials stay, and downloads go on.
    void Logout();

    static void Describe(Engine::Type<MorvanProductApplicationBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnDownloadApplicationInfoFinished(const DownloadCacheItem& request);
    void ParseApplicationXml(const MorvanProductApplication& catalogue);
    void RefreshItem(int id);

    Messages::Notice mInfoItem;
};

} // namespace Morvana
