/*
 * Prepares an installed product's files and then opens its scene. LaunchProductCoroutine awaits
 * Prepare, which empties the temporary folders, unloads the bundles of other products, and then
 * loads this product's bundles and copies its other files out of the cache. The outcome travels
 * back as a text: an empty one lets the scene load, and any other is shown as an error.
 * CurrentAssetDict receives the name and place of each copied file.
 */
#include "morvana/shell/internal/launch/ProductLaunch.h"

#include "engine/base/ScopeGuard.h"
#include "engine/device/Device.h"
#include "engine/scene/Task.h"
#include "morvana/shell/Messages.h"
#include "morvana/shell/catalogue/ProductLibrary.h"
#include "morvana/shell/internal/launch/MorvanProductAssetBundles.h"
#include "morvana/shell/launch/ProductFiles.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"

using namespace Engine;

namespace Morvana::ProductLaunch {

using Messages::Term;
namespace Bundles = MorvanProductAssetBundles;

namespace {

std::string TemporaryFolder(const char* folder) {
    return Device::Current().folders.temporary + folder;
}

bool IsPlainName(const std::string& name) {
    // A single dot is refused here by name; all other names are left to Paths::Confined.
    return name != "." && Paths::Confined(name).has_value();
}

Routine UnloadOtherBundles(Product product) {
    // Holds cached file paths, the same form the bundle registry uses as keys, so the two can be
    // compared directly.
    std::set<std::string> own;
    for (const std::string& path : product->GetAllAssetsOfTypePath(AssetType::Bundle))
        own.insert(ProductLibrary::Get().CachedFile(*product, path));
    const std::vector<std::string> loaded = Bundles::GetLoadedAssetsBundle();
    for (const std::string& file : loaded) {
        if (!own.contains(file)) {
            // Passing true also sends away the scenes that came from the bundle.
            Bundles::Unload(file, true);
            AWAIT(Wait::NextFrame());
        }
    }
}

// `complete` can be false while `damaged` is empty, namely when only a plain file could not be
// copied.
struct PreparedFiles {
    bool complete = true;
    /// The paths of the bundles that could not be loaded.
    std::vector<std::string> damaged;
};

/// Tries every file, also after one has failed.
RoutineOf<PreparedFiles> PrepareFiles(Product product) {
    PreparedFiles prepared;
    for (int index = 0; index < product->GetAssetCount(); ++index) {
        if (product->GetAssetType(index) == AssetType::Bundle) {
            const std::string path = *product->GetAssetPath(index);
            const std::string file = ProductLibrary::Get().CachedFile(*product, path);
            AWAIT(Bundles::LoadBundle(file));
            // LoadBundle returns no result, so the registry tells whether it worked. A bundle that
            // was loaded before passes as well.
            if (!Bundles::Exists(file)) {
                prepared.complete = false;
                prepared.damaged.push_back(path);
            }
        } else {
            // The &= operator evaluates its right side even when `complete` is already false, so
            // the copying goes on after a failure; && would skip it.
            prepared.complete &= CopyProductAsset(*product, index);
        }
        AWAIT(Wait::NextFrame());
    }
    co_return prepared;
}

/// Behind a dialog that asks the user to wait. Gives what went wrong, or an empty text when all went well.
RoutineOf<std::string> Prepare(Product product) {
    const auto waitDialog = InfoDialogSingleton::ShowDialog(Term("INFO_TITLE"), Term("LOADING_WAIT"));
    // Closes the dialog on each return below, whether the preparation worked or not.
    const ScopeGuard closeDialog([&] { waitDialog->Close(); });
    AWAIT(Wait::NextFrame());
    CleanTempProductFolder();
    AWAIT(Wait::NextFrame());
    // The entries point to copies that were just removed, so they go together with the folders.
    MorvanaProductAssetLoader::CurrentAssetDict().clear();
    if (!product)
        co_return "project not found";

    // Other bundles go before this product's are loaded. Its own stay mounted, and LoadBundle then
    // passes over them.
    AWAIT(UnloadOtherBundles(product));
    RoutineOf<PreparedFiles> preparing = PrepareFiles(product);
    AWAIT(preparing);
    if (const PreparedFiles& prepared = preparing.Result(); !prepared.complete) {
        // A damaged bundle would pass for installed, and for up to date, as long as its cache entry stays.
        if (!prepared.damaged.empty())
            ProductLibrary::Get().ForgetDamagedFiles(product, prepared.damaged);
        co_return Term("ERROR_PRODUCT_FILES");
    }
    co_return "";
}

} // namespace

Routine LaunchProductCoroutine(int id, Ref<SceneLoader> sceneLoader) {
    // An unknown id gives an empty product. Prepare turns that into an error text, so the code
    // after the failure check can use the product.
    const Product product = ProductLibrary::Get().FindProduct(id);
    RoutineOf<std::string> preparing = Prepare(product);
    AWAIT(preparing);
    if (const std::string& failure = preparing.Result(); !failure.empty()) {
        Messages::TellError(failure);
        co_return;
    }
    AWAIT(Wait::NextFrame());
    sceneLoader->LoadSceneFromName(product->sceneName.value_or(""));
}

bool CopyProductAsset(const MorvanProductDataProduct& product, int assetIndex) {
    const ProductLibrary& library = ProductLibrary::Get();
    const std::string path = product.GetAssetPath(assetIndex).value_or("");
    // An address ending in `/maps/a.dat` gives the name `a.dat`. Without a slash, rfind returns
    // npos, and adding 1 wraps to 0, which keeps the whole address as the name.
    const std::string address = library.AddressOf(path);
    // The name comes from the server, and is never percent-decoded.
    const std::string name = address.substr(address.rfind('/') + 1);
    // The cache entry is looked up by address and product id together. A false result here makes
    // PrepareFiles report the product as incomplete.
    if (!IsPlainName(name) || !library.Cache().HasCacheEntry(address, product.GetIdString()))
        return false;

    const bool isRecognitionData = product.GetAssetType(assetIndex) == AssetType::AR_Bundle;
    const std::string target =
        TemporaryFolder(isRecognitionData ? ASSET_QCAR_PRODUCT_PATH : ASSET_TEMP_PRODUCT_PATH) + name;
    Log::Info("Copying cache from {} ## TO ## {} ## {}", address, target, name);
    try {
        const auto entry = library.Cache().GetCacheEntry(address, product.GetIdString());
        entry->Touch();
        Files::Copy(entry->GetCacheFilePath(), target);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    // Reached only after the copy succeeded, so a failed file is not recorded. An earlier entry of
    // the same name is replaced.
    MorvanaProductAssetLoader::CurrentAssetDict()[name] = target;
    return true;
}

// Removes the files only; the dictionary that points to them is cleared separately, in Prepare.
void CleanTempProductFolder() {
    Files::Remove(TemporaryFolder(ASSET_QCAR_PRODUCT_PATH));
    Files::Remove(TemporaryFolder(ASSET_TEMP_PRODUCT_PATH));
}

} // namespace Morvana::ProductLaunch
