/*
 * Drives the engine's one shadow distance from an object's height, from the viewing camera and
 * quality level, or from the camera's distance to a rectangle. The first works once or on a
 * game-time timer, the second polls in real time, and the third writes every frame that a camera
 * sees its target. The two camera-based ones find their camera through `ViewingCamera`, which
 * keeps the last answer in the caller's own cache.
 */
#include "morvana/render/settings/ShadowDistance.h"

#include "engine/render/Rendering.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

Camera* ViewingCamera(Ref<Camera>& cached, int layer) {
    if (cached && cached->GetObject().IsActiveInHierarchy() && cached->cullingMask.Contains(layer))
        return cached.Get();
    Camera* found = Camera::FirstSeeing(layer);
    // A null result is cached too, which makes the next call search again.
    cached = found;
    return found;
}

float SetShadowDistance::CurrentDistance() const {
    return GetObject().Position().y;
}

void SetShadowDistance::ShadowDistance(float d) {
    float& distance = Rendering::Get().shadowDistance;
    if (distance != d)
        distance = d;
}

void SetShadowDistance::OnEnabled() {
    // Sorted on the first enable only, so steps added later are not put in order. The sort is
    // stable: of two steps with equal heights, the one listed later still comes later and wins in
    // `SetShadow`.
    if (!std::exchange(mSorted, true))
        std::ranges::stable_sort(stepList, {}, &ShadowDistanceStep::stepDistance);
    // Must be read before `SetShadow` overwrites it, since `OnDisabled` puts this value back.
    oldDistance = Rendering::Get().shadowDistance;
    SetShadow();
    // The mode is looked at here only for the timer; changing to `StepHeight` later starts no
    // timer until the next enable.
    if (processType == ProcessType::StepHeight)
        mTimer = CallEvery(updatePeriod, updatePeriod, [this] { SetShadow(); });
}

void SetShadowDistance::OnDisabled() {
    // The timer stops first, so that it cannot overwrite the restored distance.
    mTimer.Stop();
    ShadowDistance(oldDistance);
}

void SetShadowDistance::SetShadow() {
    if (processType == ProcessType::Constant)
        return ShadowDistance(defaultDistance);
    if (processType != ProcessType::StepHeight)
        return;
    float wanted = defaultDistance;
    const float height = CurrentDistance();
    // The last step at or below the height wins, which relies on ascending order. With steps 0 to
    // 50, 10 to 100 and 50 to 300, a height of 12 takes 50, then 100, and skips 300. Below the
    // lowest step `defaultDistance` remains.
    for (const ShadowDistanceStep& step : stepList)
        if (step.stepDistance <= height)
            wanted = step.shadowDistance;
    ShadowDistance(wanted);
}

void SetShadowDistance::ShadowDistanceStep::Describe(Type<ShadowDistanceStep>& type) {
    type.Setting("stepDistance", &ShadowDistanceStep::stepDistance)
        .Setting("shadowDistance", &ShadowDistanceStep::shadowDistance);
}

void SetShadowDistance::Describe(Type<SetShadowDistance>& type) {
    type.Setting("processType", &SetShadowDistance::processType)
        .Setting("defaultDistance", &SetShadowDistance::defaultDistance)
        .Setting("stepList", &SetShadowDistance::stepList)
        .Setting("updatePeriod", &SetShadowDistance::updatePeriod)
        .Property("CurrentDistance", &SetShadowDistance::CurrentDistance)
        .Operation("SetShadow", &SetShadowDistance::SetShadow);
}

void ShadowCamDistanceItemQuality::Apply() const {
    Rendering::Get().shadowDistance = distance;
}

void ShadowCamDistanceItemQuality::Describe(Type<ShadowCamDistanceItemQuality>& type) {
    type.Setting("quality", &ShadowCamDistanceItemQuality::quality)
        .Setting("distance", &ShadowCamDistanceItemQuality::distance);
}

Camera* ShadowCamDistance::TargetCamera() {
    return ViewingCamera(cachedCamera, GetObject().GetLayer());
}

void ShadowCamDistance::OnEnabled() {
    mPolling = Start(Polling());
}

void ShadowCamDistance::OnDisabled() {
    mPolling.Stop();
}

Routine ShadowCamDistance::Polling() {
    // A frequency of 10 gives 0.1 seconds; zero or less gives a period of 0 instead of a division
    // by zero. It is read once, so a new frequency counts from the next enable.
    const float period = updateFrequency > 0 ? 1 / updateFrequency : 0;
    // The first look comes one period after enabling, not at once.
    AWAIT(Wait::RealSeconds(period));
    while (true) {
        Process();
        if (!GetObject().IsActiveInHierarchy())
            co_return;
        AWAIT(Wait::RealSeconds(period));
    }
}

void ShadowCamDistance::Process() {
    const Camera* camera = TargetCamera();
    // With no viewing camera `camera` is null and matches an entry whose `m_Camera` is empty.
    const auto entry = std::ranges::find_if(
        cameraSettings, [camera](const ShadowCamDistanceItem& item) { return item.m_Camera.Get() == camera; });
    const std::vector<ShadowCamDistanceItemQuality>& list =
        entry != cameraSettings.end() ? entry->quality : defaultSettings;
    // A matching entry with an empty list ends here too: it does not fall back to
    // `defaultSettings`, and the distance stays as it was.
    if (list.empty())
        return;
    const int level = Rendering::Get().QualityLevel();
    // The earlier entry wins a tie, as `min_element` keeps the first.
    const auto nearest = std::ranges::min_element(
        list, {}, [level](const ShadowCamDistanceItemQuality& item) { return std::abs(item.quality - level); });
    nearest->Apply();
}

void ShadowCamDistance::ShadowCamDistanceItem::Describe(Type<ShadowCamDistanceItem>& type) {
    type.Setting("m_Camera", &ShadowCamDistanceItem::m_Camera).Setting("quality", &ShadowCamDistanceItem::quality);
}

void ShadowCamDistance::Describe(Type<ShadowCamDistance>& type) {
    type.Setting("cameraSettings", &ShadowCamDistance::cameraSettings)
        .Setting("defaultSettings", &ShadowCamDistance::defaultSettings)
        .Setting("updateFrequency", &ShadowCamDistance::updateFrequency)
        .Operation("Process", &ShadowCamDistance::Process);
}

Camera* TargetShadowDistance::TargetCamera() {
    return targetTransform ? ViewingCamera(cachedCamera, targetTransform->GetLayer()) : nullptr;
}

// Clamps the camera's position in the target's local space, then measures in world space, so the
// target's rotation and scale count. For an unrotated, unscaled target at the origin with
// `planeSize` (10, 5), an eye at (13, 4, 0) clamps to (10, 0, 0) and is 5 away. `targetTransform`
// must be set; `OnFrame` ensures it, as `TargetCamera` returns null without one.
float TargetShadowDistance::DistanceToTarget(const Camera& camera) const {
    const Object& target = *targetTransform;
    const Vector3 eye = camera.GetObject().Position();
    Vector3 local = target.InverseTransformPoint(eye);
    // `planeSize.y` bounds the local z axis, and y becomes 0 because the rectangle lies in the
    // local xz plane.
    local = {Clamp(local.x, -planeSize.x, planeSize.x), 0, Clamp(local.z, -planeSize.y, planeSize.y)};
    return Distance(eye, target.TransformPoint(local));
}

void TargetShadowDistance::OnFrame() {
    // Without a target or a viewing camera, the shadow distance keeps its last value.
    if (const Camera* camera = TargetCamera())
        Rendering::Get().shadowDistance = distanceRange.Map(DistanceToTarget(*camera), shadowRange);
}

void TargetShadowDistance::Describe(Type<TargetShadowDistance>& type) {
    type.Setting("targetTransform", &TargetShadowDistance::targetTransform)
        .Setting("planeSize", &TargetShadowDistance::planeSize)
        .Setting("distanceRange", &TargetShadowDistance::distanceRange)
        .Setting("shadowRange", &TargetShadowDistance::shadowRange);
}

} // namespace Morvana
