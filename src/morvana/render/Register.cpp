/*
 * Makes the rendering components known to the engine's type registry, group by group. The
 * registrations happen when RegisterRender is called, not when the program loads, so it has to run
 * before anything looks these types up. RegisterTypes takes the types as template arguments, so a
 * new component needs both its header above and its name in one of the lists.
 */
#include "morvana/render/Register.h"

#include "morvana/render/capture/CameraCaptures.h"
#include "morvana/render/capture/MorvanaCapture360.h"
#include "morvana/render/capture/RuntimeScreenshot.h"
#include "morvana/render/capture/VideoCaptures.h"
#include "morvana/render/customizer/CustomizerControllers.h"
#include "morvana/render/customizer/CustomizerProjectManager.h"
#include "morvana/render/customizer/GenericCustomizerCommandUI.h"
#include "morvana/render/fading/FadeObject.h"
#include "morvana/render/fading/FadeObjects.h"
#include "morvana/render/highlight/HighLightSystem.h"
#include "morvana/render/highlight/ListOutlined.h"
#include "morvana/render/highlight/MeshOverlays.h"
#include "morvana/render/links/ContactLinks.h"
#include "morvana/render/probes/LightProbeGrids.h"
#include "morvana/render/quality/DetectHeavyObject.h"
#include "morvana/render/quality/DownscaleRendering.h"
#include "morvana/render/scenes/SceneConfiguration.h"
#include "morvana/render/settings/RenderSettings.h"
#include "morvana/render/settings/ShadowDistance.h"
#include "morvana/render/switches/RenderSwitches.h"
#include "morvana/render/switches/Selectors.h"

using namespace Engine;

namespace Morvana {

void RegisterRender() {
    RegisterTypes<MorvanaCustomMaterialItem, MorvanaCustomMaterialItemSet, MorvanaCustomGoItem,
                  MorvanaCustomGoItemsSet>();
    RegisterTypes<MorvanaCustomMaterialController, MorvanaCustomSceneobjectSpawnerController>();
    RegisterTypes<RandomCustomizerController, GenericCustomizerCommandUI, GenericCustomizerCommandItemUI>();
    RegisterTypes<CustomizerProjectManager>();
    RegisterTypes<FadeObject, FadeObjects>();
    RegisterTypes<SetShadowDistance, ShadowCamDistance, TargetShadowDistance, TargetFPS, QualitySettingsToggle,
                  ApplicationBatchMode, DetectHeavyObject>();
    RegisterTypes<MorvanaHighLightBehaviour, MorvanaHightSystemV2, OutlinedBehaviour>();
    RegisterTypes<HighLightSystemCamera, HighLightSystemObject>();
    // ACameraCapture, the base of the two camera captures, is not listed: it is abstract, and
    // their descriptions name it through Inherits. The CaptureCameraItem structs are not
    // components either; they carry their own Describe and serve as elements of the resolutions
    // settings.
    RegisterTypes<CaptureCameraBehaviour, CaptureCamera360Equirectangular, RuntimeScreenshot>();
    RegisterTypes<VideoScreenCaptureFfmpeg, VideoScreenShotCapture>();
    RegisterTypes<ContactGenerator, PartnerGenerator>();
    RegisterTypes<ListOutlined, OutlinedUiItem>();
    RegisterTypes<LightProbesBoxGrid, LightProbesTetrahedralGrid>();
    RegisterTypes<SceneConfiguration, ImportSceneConfiguration, LoadAdditiveScene, SiblingIndex>();
    RegisterTypes<ChangeCameraCullingMask, ChangeLightShadowType, MaterialSetSwitcher, ChangeFogSettings, SwapMaterial,
                  OffsetRenderQueue, AndroidAdjustShader, ChangeMaterial, ChangeEmissive, UpdateReflectionProbes>();
    RegisterTypes<DownscaleRenderer, DownscaleRenderingImageEffect>();
    // Its config is a plain settings struct, MorvanaCapture360Item, which likewise has its own
    // Describe and no entry here.
    RegisterTypes<MorvanaCapture360>();
}

} // namespace Morvana
