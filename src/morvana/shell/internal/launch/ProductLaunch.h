#pragma once

#include "morvana/shell/catalogue/CatalogueData.h"
#include "morvana/shell/scenes/SceneLoader.h"

/// Turns an installed product's cached files into what its scene expects, and opens that scene.
namespace Morvana::ProductLaunch {

// Under the temporary folder.
inline constexpr const char* ASSET_TEMP_PRODUCT_PATH = "/MorvanProduct/Data/";
inline constexpr const char* ASSET_QCAR_PRODUCT_PATH = "/QCAR/";

/// Tells the user when a file is missing, and then opens nothing.
Engine::Routine LaunchProductCoroutine(int id, Engine::Ref<SceneLoader> sceneLoader);

/// Copies a plain file out of the cache, under its bare name, and records it for the product's scenes.
bool CopyProductAsset(const MorvanProductDataProduct& product, int assetIndex);
void CleanTempProductFolder();

} // namespace Morvana::ProductLaunch
