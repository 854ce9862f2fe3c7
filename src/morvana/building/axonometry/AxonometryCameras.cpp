#include "engine/base/text/Culture.h"
#include "morvana/building/axonometry/Axonometry.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Where a camera must be to frame the objects, and the middle of what it then sees.
struct Standpoint {
    Vector3 position;
    Vector3 subject;
};

Standpoint Frame(const Camera& camera, const FramedObjects& objects, Quaternion view, float coverage) {
    const Box box = GetObjectsBounds(objects, view);
    return {GetCameraFromPosition(box, camera.fieldOfView, camera.Aspect(), view, coverage), view * box.center};
}

void LogOrbiterGoal(Vector3 start, Vector2 goal) {
    const auto format = [](float value) { return Culture::Invariant().Format(value, "G5"); };
    Log::Info("normalilzed_distance, ({}, {}, {})", format(start.x), format(start.y), format(start.z));
    Log::Info("targetX, {}", format(goal.x));
    Log::Info("targetY, {}", format(goal.y));
    Log::Info("targetX delta, {}", format(goal.x - start.x));
}

} // namespace

Axonometry::Viewer Axonometry::Viewer::Of(const Component* mode) {
    Camera* camera = mode ? mode->Get<Camera>() : nullptr;
    return camera ? Viewer{camera, camera->clear, camera->background} : Viewer{};
}

Camera* Axonometry::CurrentCamera() const {
    return mFly.IsActive() ? mFly.camera.Get() : mOrbiter.IsActive() ? mOrbiter.camera.Get() : nullptr;
}

Quaternion Axonometry::ChooseView(bool isForced, Vector2 pitchAndYaw) const {
    const Camera* camera = CurrentCamera();
    return isForced || !camera ? Quaternion::Euler(pitchAndYaw.x, pitchAndYaw.y, 0) : camera->GetObject().Rotation();
}

void Axonometry::UsePlainBackground(bool plain) const {
    for (const Viewer& viewer : {mFly, mOrbiter}) {
        if (!viewer.camera)
            continue;
        viewer.camera->clear = plain ? ClearMode::Solid : viewer.clear;
        viewer.camera->background = plain ? backgroundColor : viewer.background;
    }
}

void Axonometry::HandViewToOrbiter(Shot shot, Token token) {
    mNeedToRestoreFlyCam = forceOrbiterCamera && mFly.IsActive() && mOrbiter.camera;
    if (!mNeedToRestoreFlyCam)
        return;
    Object& fly = mFly.camera->GetObject();
    Object& orbiter = mOrbiter.camera->GetObject();
    orbiter.SetPosition(fly.Position());
    orbiter.SetRotation(fly.Rotation());
    shot.view = fly.Rotation();
    FrameOrbiterCameraAsync(0, shot, token).Result();
    fly.SetActive(false);
    orbiter.SetActive(true);
}

Task<> Axonometry::HandViewBackAsync(Shot shot, Token token) {
    // If the user has meanwhile chosen yet another camera, that one stays.
    if (!std::exchange(mNeedToRestoreFlyCam, false) || !mOrbiter.IsActive())
        co_return;
    shot.view = mOrbiter.camera->GetObject().Rotation();
    AWAIT(AutoFrameCameraAsync(0, shot, token));
    for (int frame = 0; frame < 3; ++frame)
        AWAIT(Wait::EndOfFrame().Unless(token));
    mFly.camera->GetObject().SetActive(true);
    mOrbiter.camera->GetObject().SetActive(false);
}

Task<> Axonometry::AnimateCameraAsync(float seconds, Shot shot, Token token) {
    token.ThrowIfCancelled();
    Log::Info("start Animating");
    mIsAnimatingCamera = true;
    if (mFly.IsActive())
        AWAIT(AutoFrameCameraAsync(seconds, shot, token));
    if (mOrbiter.IsActive())
        AWAIT(FrameOrbiterCameraAsync(seconds, shot, token));
    token.ThrowIfCancelled();
    mIsAnimatingCamera = false;
}

// In both framings the goal is measured again each frame, since the floors are moving too.

Task<> Axonometry::AutoFrameCameraAsync(float seconds, Shot shot, Token token) {
    const Ref<Object> eye = mFly.camera->GetObject();
    const Vector3 startPosition = eye->Position();
    const Quaternion startView = eye->Rotation();
    const auto goal = [&] { return Frame(*mFly.camera, shot.objects, shot.view, shot.coverage).position; };

    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        eye->SetPosition(Lerp(startPosition, goal(), elapsed / seconds));
        eye->SetRotation(Lerp(startView, shot.view, elapsed / seconds));
        AWAIT(Wait::EndOfFrame().Unless(token));
    }
    eye->SetPosition(goal());
    eye->SetRotation(shot.view);
}

Task<> Axonometry::FrameOrbiterCameraAsync(float seconds, Shot shot, Token token) {
    const Vector3 startCentre = orbiterCam->target->Position();
    const Vector3 startPose = orbiterCam->currentPosition;
    Vector2 angles = OrbiterAnglesFor(shot.view);
    LogOrbiterGoal(startPose, angles);
    angles.x = ShortWayRound(startPose.x, angles.x);

    const auto place = [&](Quaternion view, float progress) {
        const Standpoint goal = Frame(*mOrbiter.camera, shot.objects, view, shot.coverage);
        const float distance = orbiterCam->shape.distanceLimit.InverseLerp(Distance(goal.subject, goal.position));
        orbiterCam->target->SetPosition(Lerp(startCentre, goal.subject, progress));
        orbiterCam->currentPosition = Lerp(startPose, Vector3(angles, distance), progress);
    };
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        place(shot.view, elapsed / seconds);
        AWAIT(Wait::EndOfFrame().Unless(token));
    }
    place(mOrbiter.camera->GetObject().Rotation(), 1);
}

} // namespace Morvana
