/*
 * Frames the floors with the active camera, and passes the view between the two. A framing works
 * out the standpoint that fits the objects into the part of the picture free of panels. The fly
 * camera is then placed directly, while the orbiter is led by its target and its pose, whose
 * distance is a fraction of a limit. Framing may widen that limit, so RestoreOrbiterLimit has to
 * follow in the end.
 */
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

/// The subject is straight ahead of the camera, as far as the middle of the objects: an orbiter turning about it
/// keeps them where `within` puts them.
Standpoint Frame(const Camera& camera, const FramedObjects& objects, Quaternion view, float coverage,
                 const Rect& within) {
    // Measured along the axes of the view, hence the centre is turned back by the view below.
    const Box box = GetObjectsBounds(objects, view);
    const Vector3 position = GetCameraFromPosition(box, camera.fieldOfView, camera.Aspect(), view, coverage, within);
    const Vector3 ahead = view * kForward;
    // Only the depth counts. From (0, 0, -10) with ahead (0, 0, 1), a centre at (2, 0, 0) is 10
    // deep, and the subject is (0, 0, 0).
    return {position, position + ahead * Dot(view * box.center - position, ahead)};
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

Rect Axonometry::FreePart(const Camera& camera, const Shot& shot) const {
    const Rect picture = camera.PixelRect();
    std::vector<Rect> panels;
    for (const Ref<UiRect>& area : avoidAreas)
        if (area)
            area->AddCoveredScreenRects(panels);
    // Also keeps the divisions by the picture's size below from meeting a zero.
    if (panels.empty() || picture.width <= 0 || picture.height <= 0)
        return {0, 0, 1, 1};
    const Box box = GetObjectsBounds(shot.objects, shot.view);
    const float aspect = box.extents.y > 0 ? box.extents.x / box.extents.y : 1;
    const Rect free = FreeArea(picture, panels, aspect);
    // Pixels become fractions: in a picture of 1000 by 500 at the origin, a free part of 750 by
    // 500 starting at x 250 gives (0.25, 0) and (0.75, 1).
    return {(free.Min() - picture.Min()) / picture.Size(), free.Size() / picture.Size()};
}

Quaternion Axonometry::ChooseView(bool isForced, Vector2 pitchAndYaw) const {
    const Camera* camera = CurrentCamera();
    return isForced || !camera ? Quaternion::Euler(pitchAndYaw.x, pitchAndYaw.y, 0) : camera->GetObject().Rotation();
}

void Axonometry::UsePlainBackground(bool plain) const {
    // The loop runs over copies of the viewers, but they refer to the real cameras. Both are
    // changed, so a handover does not change the background.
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
    // Framed before it is switched on, so that it starts with the finished picture. Its rotation
    // must be set by now, as the framing ends by reading it back.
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
    // Checked after the fly camera's move, so an orbiter that is switched on meanwhile is framed
    // as well. With neither camera active there is nothing to wait for.
    if (mOrbiter.IsActive())
        AWAIT(FrameOrbiterCameraAsync(seconds, shot, token));
    // A cancelled move must not clear the flag, which a newer step may have set.
    token.ThrowIfCancelled();
    mIsAnimatingCamera = false;
}

// In both framings the goal is measured again each frame, since the floors are moving too.

Task<> Axonometry::AutoFrameCameraAsync(float seconds, Shot shot, Token token) {
    const Ref<Object> eye = mFly.camera->GetObject();
    const Vector3 startPosition = eye->Position();
    const Quaternion startView = eye->Rotation();
    const auto goal = [&] {
        return Frame(*mFly.camera, shot.objects, shot.view, shot.coverage, FreePart(*mFly.camera, shot)).position;
    };

    const auto move = [&](float t) {
        eye->SetPosition(Lerp(startPosition, goal(), t));
        eye->SetRotation(Lerp(startView, shot.view, t));
    };
    Routine moving = Over(seconds, move, {.atEndOfFrame = true, .endsAtOne = false, .token = token});
    AWAIT(moving);
    // The routine is told not to end at 1, so the exact goal is set here.
    eye->SetPosition(goal());
    eye->SetRotation(shot.view);
}

float Axonometry::FarEnoughOrbit(float distance) {
    // A small free part of the picture may need the orbiter farther than it goes: it does, until the building is
    // whole again.
    RangeFloat& limit = orbiterCam->shape.distanceLimit;
    if (distance > limit.max) {
        // Only the first widening notes the orbiter's own limit. With 5 to 50, a distance of 80
        // gives 5 to 80 and returns 1; a later 65 then returns 0.8.
        if (!mOrbiterFarthest)
            mOrbiterFarthest = limit.max;
        limit.max = distance;
    }
    return limit.InverseLerp(distance);
}

void Axonometry::RestoreOrbiterLimit() {
    if (!mOrbiterFarthest || !orbiterCam)
        return;
    RangeFloat& limit = orbiterCam->shape.distanceLimit;
    float& pose = orbiterCam->currentPosition.z;
    // The pose is a fraction of the limit, so it is converted to keep the distance: within 5 to
    // 80, 0.2 means 20, which is a third of the way from 5 to 50.
    const float distance = Lerp(limit.min, limit.max, pose);
    limit.max = *std::exchange(mOrbiterFarthest, std::nullopt);
    pose = limit.InverseLerp(distance);
}

Task<> Axonometry::FrameOrbiterCameraAsync(float seconds, Shot shot, Token token) {
    const Vector3 startCentre = orbiterCam->target->Position();
    const Vector3 startPose = orbiterCam->currentPosition;
    Vector2 angles = OrbiterAnglesFor(shot.view);
    LogOrbiterGoal(startPose, angles);
    // Otherwise the Lerp below could take x the long way round.
    angles.x = ShortWayRound(startPose.x, angles.x);

    const auto place = [&](Quaternion view, float progress) {
        const Standpoint goal =
            Frame(*mOrbiter.camera, shot.objects, view, shot.coverage, FreePart(*mOrbiter.camera, shot));
        const float distance = FarEnoughOrbit(Distance(goal.subject, goal.position));
        orbiterCam->target->SetPosition(Lerp(startCentre, goal.subject, progress));
        orbiterCam->currentPosition = Lerp(startPose, Vector3(angles, distance), progress);
    };
    Routine moving = Over(seconds, [&](float t) { place(shot.view, t); },
                          {.atEndOfFrame = true, .endsAtOne = false, .token = token});
    AWAIT(moving);
    // Framed a last time for the rotation that the camera really has, which need not be the one
    // asked for.
    place(mOrbiter.camera->GetObject().Rotation(), 1);
}

} // namespace Morvana
