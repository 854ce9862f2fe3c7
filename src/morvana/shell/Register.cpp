/*
 * Hands the shell's own types to the engine's registration in one function, grouped roughly by
 * area: server settings, catalogue data, login, screens, asset loading, scenes, quality settings,
 * lighting and launch. The types are template arguments, fixed at compile time, so the header of
 * each one has to be included above. Nothing here creates an object or keeps any state.
 */
#include "morvana/shell/Register.h"

#include "morvana/shell/catalogue/ProductSettings.h"
#include "morvana/shell/dev/TestDownload.h"
#include "morvana/shell/dev/WorkerThreadTest.h"
#include "morvana/shell/launch/MorvanaObbBehaviour.h"
#include "morvana/shell/launch/ProductFiles.h"
#include "morvana/shell/lighting/AutoLoadBakingData.h"
#include "morvana/shell/lighting/LevelLightmapData.h"
#include "morvana/shell/login/MorvanProductLoginBehaviour.h"
#include "morvana/shell/login/MorvanProductLoginStaticBehaviour.h"
#include "morvana/shell/scenes/AutoLoadScene.h"
#include "morvana/shell/scenes/BlueprintLoaders.h"
#include "morvana/shell/scenes/SceneLoaderStringVariable.h"
#include "morvana/shell/scenes/SceneQualityBindings.h"
#include "morvana/shell/scenes/Splash.h"
#include "morvana/shell/screen/MorvanProductApplicationBehaviour.h"
#include "morvana/shell/screen/MorvanProductDisplayBehaviour.h"
#include "morvana/shell/screen/MorvanProductItemBehaviour.h"
#include "morvana/shell/screen/MorvanProductSettingsDialog.h"

using namespace Engine;

namespace Morvana {

// A type joins the registration only by being named in one of these calls; including its header
// alone does not register it. No call depends on a condition, so `TestDownload` and
// `WorkerThreadTest` are registered along with the rest.
void RegisterShell() {
    RegisterTypes<ServerPathSO, ServerPathSingleton>();
    RegisterTypes<MorvanProductDataAsset, MorvanProductLocalizationUpdate, TestResources>();
    RegisterTypes<MorvanProductLoginBehaviour, MorvanProductLoginStaticBehaviour>();
    RegisterTypes<MorvanProductApplicationBehaviour, MorvanProductDisplayBehaviour, MorvanaProductHistoryTimeline,
                  MorvanProductItemBehaviour, MorvanaProductDialogPopup, MorvanProductSettingsDialog,
                  MorvanProductSettingsDialogItem>();
    RegisterTypes<MorvanaProductAssetLoader, MorvanProductUiTextDocument, MorvanProductVuforiaDatabaseLoadBehaviour>();
    RegisterTypes<MorvanaSplashScreenManager, SplashscreenController, SceneLoader, HideLoadingPanel, AutoLoadScene,
                  SceneLoaderStringVariable>();
    RegisterTypes<SceneQualitySettingsHandler, SceneQualitySettingsHandlerData, SceneQualityIntVariable,
                  SceneQualitySliderBinding, SceneQualityToggleBinding>();
    RegisterTypes<AutoLoadBakingData, LevelLightmapData, Terrain>();
    // `blueprintsSingleton` is spelled with a small first letter, unlike its neighbours, and has
    // to match its declaration exactly.
    RegisterTypes<TestDownload, BlueprintLoader, BlueprintResourceLoader, blueprintsSingleton>();
    RegisterTypes<MorvanaObbSettingsSO, MorvanaObbBehaviour, WorkerThreadTest>();
}

} // namespace Morvana
