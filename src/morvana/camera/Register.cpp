/*
 * Passes the camera types to RegisterTypes, one call for each group of related types. The includes
 * above supply the types that the calls name, so the two lists have to be kept in step. Nothing is
 * kept here between calls.
 */
#include "morvana/camera/Register.h"

#include "morvana/camera/facing/Billboards.h"
#include "morvana/camera/gestures/MorvanaScreenTransformGesture.h"
#include "morvana/camera/gestures/TapController.h"
#include "morvana/camera/gestures/TouchLayers.h"
#include "morvana/camera/modes/Camera2dTouch.h"
#include "morvana/camera/modes/CameraFlyTouch.h"
#include "morvana/camera/modes/CameraLookBehaviour.h"
#include "morvana/camera/modes/CameraZoomBehaviour.h"
#include "morvana/camera/modes/OrbiterPathTest.h"
#include "morvana/camera/stereo/VrCameras.h"
#include "morvana/camera/tour/AutomaticVisit.h"
#include "morvana/camera/tour/CameraLerpBehaviour.h"
#include "morvana/camera/tour/CameraModeNeed.h"
#include "morvana/camera/tour/InitCameraMode.h"
#include "morvana/camera/tour/PointOfView.h"
#include "morvana/camera/transitions/CameraTransitions.h"
#include "morvana/camera/walker/CameraTouchWalker.h"
#include "morvana/camera/walker/FirstPersonHeadBobMod.h"
#include "morvana/camera/walker/MorvanaNavWalkerTap.h"

using namespace Engine;

namespace Morvana {

// A further camera type needs its header above and its name in one of these calls. Removing a type
// means taking it out of both places, or the build breaks on the missing name.
void RegisterCamera() {
    RegisterTypes<MorvanaScreenTransformGesture, TouchPanNavAbstractBehaviour>();
    RegisterTypes<TapController, TapControllerItemEvent, TapTouchAction>();
    RegisterTypes<SceneTouchLayer, uiCameraLayer, RegisterCameraTouchLayer, MorvanaChangeLayerOrder>();
    RegisterTypes<CameraFlyTouch, OrbiterPathTest, CameraLookBehaviour, CameraZoomBehaviour, Camera2dTouch>();
    RegisterTypes<CameraTouchWalker, FirstPersonHeadBobMod, MorvanaNavWalkerTap, TeleportWalkerHelper>();
    RegisterTypes<CameraItem, CameraLerpBehaviour, CameraModeNeed, InitCameraMode, PointOfView, SetPosition>();
    RegisterTypes<CameraPath, NavAutoTap, SplineContainerHelper>();
    // ConstantScreenSizeScale is abstract, since its ScaleFor is pure virtual, yet it is listed
    // too: the descriptions of ConstantObjectPixelSizeScale and ConstantObjectSizeScale refer to
    // it through Inherits.
    RegisterTypes<BillboardRendererBehaviour, CameraFacingBillboard, CameraHidingBillboard, ConstantScreenSizeScale,
                  ConstantObjectPixelSizeScale, ConstantObjectSizeScale, NorthCameraArrowRotation>();
    RegisterTypes<VrCamsController, VrUiController>();
    RegisterTypes<ACameraTransitionBehaviour, FadeCameraTransitionBehaviour, SmoothLerpCameraTransitionBehaviour,
                  TransitionBehaviour, TestTransition, CameraModeTransitions>();
}

} // namespace Morvana
