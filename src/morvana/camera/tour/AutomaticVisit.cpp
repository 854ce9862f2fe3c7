/*
 * Moves an object round a spline, and ends that automatic mode at a tap. CameraPath takes its
 * track from the container once, in the first frame, and then advances a progress between 0 and 1.
 * NavAutoTap clears the mode variable and places the manual cameras at its own object's pose.
 */
#include "morvana/camera/tour/AutomaticVisit.h"

#include "engine/device/Device.h"
#include "engine/input/TouchLayer.h"
#include "engine/scene/Runtime.h"
#include "morvana/camera/modes/OrbiterPathTest.h"
#include "morvana/camera/tour/SetPosition.h"
#include "morvana/camera/walker/CameraTouchWalker.h"

using namespace Engine;

namespace Morvana {

void CameraPath::OnEnabled() {
    // OnDisabled() stops this timer, so enabling again starts the full wait anew.
    if (Device::Current().headless)
        mStopBatchMode = CallAfter(timeOutBatchMode, &Runtime::RequestQuit);
}

void CameraPath::OnFrame() {
    // Whole loops are dropped, or after days in a showroom a frame's step would be lost in the rounding.
    mTrackProgress = Repeat(mTrackProgress + speed * Time::Delta(), 1);
    const Spline::Pose pose = mCameraTrack.PoseAt(mTrackProgress);
    GetObject().SetPosition(pose.position);
    // The cross product points sideways: a tangent of (0, 0, 1) and an up of (0, 1, 0) give (-1,
    // 0, 0).
    GetObject().LookAt(pose.position + Cross(pose.tangent, pose.up));
}

void CameraPath::Describe(Type<CameraPath>& type) {
    type.Setting("container", &CameraPath::container)
        .Setting("speed", &CameraPath::speed)
        .Setting("timeOutBatchMode", &CameraPath::timeOutBatchMode);
}

void NavAutoTap::HandleTappedFunc(Vector2) {
    autoModeVariable->Set(false);
    for (const Ref<Object>& camera : cameraManualList) {
        // The three checks are independent, so a camera with several of these components has each
        // of them told. Every entry in the list must be set.
        if (auto* placer = camera->Get<SetPosition>())
            placer->ForcePosition(GetObject());
        if (auto* walker = camera->Get<CameraTouchWalker>())
            walker->SpawnAtPosition(GetObject());
        if (auto* orbiter = camera->Get<OrbiterPathTest>())
            orbiter->SetPosition(GetObject());
    }
}

void NavAutoTap::Describe(Type<NavAutoTap>& type) {
    type.Inherits<TapDriven>()
        .Requires<FullScreenLayer>()
        .Setting("autoModeVariable", &NavAutoTap::autoModeVariable)
        .Setting("cameraManualList", &NavAutoTap::cameraManualList);
}

} // namespace Morvana
