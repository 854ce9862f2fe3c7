/*
 * Decides whether a point of the scene can be seen and fades its label in or out. TrackPoint picks
 * a camera, then tests distance, obstacles and place on the screen, and returns the answer without
 * acting on it. ChangeVisibility and SetVisibility take such an answer: they store the flag, start
 * a fade and raise onChange, at once when showing but after the fade when hiding. Derived classes
 * supply the label and may replace the target or refuse cameras.
 */
#include "morvana/building/labels/PointOfInterestBase.h"

#include "engine/device/Device.h"
#include "engine/physics/Physics.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

// With an offset of (0, 2, 0), the first form stays 2 units up the world's y axis however the
// target turns; the second turns and scales with the target.
Vector3 PointOfInterestBase::GetTransformPoint() const {
    return useWorldOffset ? Target().Position() + offset : Target().TransformPoint(offset);
}

bool PointOfInterestBase::SeesTarget(const Camera& camera) const {
    return camera.cullingMask.Contains(Target().GetLayer());
}

Camera* PointOfInterestBase::TargetCamera() {
    // Accepts is not asked again for a cached camera, just when a new one is chosen.
    if (!mCachedCamera || !mCachedCamera->GetObject().IsActiveInHierarchy() || !SeesTarget(*mCachedCamera))
        mCachedCamera = GetTargetCamera();
    return mCachedCamera.Get();
}

Camera* PointOfInterestBase::GetTargetCamera() const {
    // The first camera that suits is taken, so the order of the list decides between several.
    for (const Ref<Camera>& camera : Camera::AllEnabled())
        if (SeesTarget(*camera) && Accepts(*camera))
            return camera.Get();
    return nullptr;
}

bool PointOfInterestBase::GetPositionScreen(const Camera* camera, Vector2& position) const {
    position = {};
    if (!camera)
        return false;
    const Vector3 inViewport = camera->WorldToViewport(GetTransformPoint());
    position = inViewport.XY();
    // The point is level with the camera or behind it. `position` is not in pixels yet, so it
    // should be used as a place on the screen only past this return.
    if (inViewport.z <= 0)
        return false;
    // From the camera's picture to the whole screen. For a camera on the right half of a 1920 by
    // 1080 screen, the middle (0.5, 0.5) becomes (0.75, 0.5), which is pixel (1440, 540).
    position = (position * camera->viewport.Size() + camera->viewport.Min()) * Device::Current().ScreenSize();

    const Rect picture = camera->PixelRect();
    const auto [left, top, right, bottom] = screenPixelVisibilityOffset;
    // The width loses both sides because the left edge has moved as well: 1920 wide with 100 on
    // each side leaves 100 to 1820.
    return Rect(picture.x + left, picture.y + top, picture.width - left - right, picture.height - top - bottom)
        .Contains(position);
}

bool PointOfInterestBase::TrackPoint() {
    const Camera* camera = Target().IsActiveInHierarchy() ? TargetCamera() : nullptr;
    if (!camera)
        return false;
    const Vector3 eye = camera->GetObject().Position();
    // Stored before the tests, so the distance is fresh even when the point is out of range or
    // hidden. The place on the screen is updated only if the tests pass.
    mTargetDistance = GetTransformPoint() - eye;
    const float distance = mTargetDistance.Length();
    if (checkDistance && !checkRange.InRange(distance))
        return false;
    // The ray ends at the point, so colliders beyond it do not hide it.
    if (raycastTargetVisibility && Physics::CastRay({eye, mTargetDistance.Normalized()}, distance, raycastMask))
        return false;
    return FindOnScreen(camera);
}

void PointOfInterestBase::ChangeVisibility(bool visible) {
    if (visible != mVisibility)
        SetVisibility(visible);
}

void PointOfInterestBase::SetVisibility(bool visible) {
    // Changes at once, so Visibility is already false while the label is still fading out.
    mVisibility = visible;
    if (!visible)
        return FadeTo(0, [self = Ref(this)] {
            // The component may be destroyed before the fade ends, so the callback holds a
            // reference that it can test.
            if (self)
                self->OnFadeOutFinish();
        });
    onChange.Raise(true);
    // An earlier fade-out may have deactivated the label, so it is made active before the fade in.
    if (const CanvasGroup* label = LabelGroup())
        label->GetObject().SetActive(true);
    FadeTo(1);
}

// Without a label nothing fades and `then` is not called.
void PointOfInterestBase::FadeTo(float alpha, std::function<void()> then) const {
    if (const CanvasGroup* label = LabelGroup())
        UiAlphaFade::FadeAlpha(label->GetObject(), label->alpha, alpha, fadeTime, std::move(then));
}

void PointOfInterestBase::OnFadeOutFinish() {
    if (const CanvasGroup* label = LabelGroup(); label && disableTargetSceneobject)
        label->GetObject().SetActive(false);
    onChange.Raise(false);
}

void PointOfInterestBase::Describe(Type<PointOfInterestBase>& type) {
    using Self = PointOfInterestBase;
    // Writing the Visibility property goes through ChangeVisibility, so an equal value does
    // nothing, while the SetVisibility operation starts the fade again each time.
    type.Setting("targetTransform", &Self::targetTransform)
        .Setting("useWorldOffset", &Self::useWorldOffset)
        .Setting("offset", &Self::offset)
        .Setting("screenPixelVisibilityOffset", &Self::screenPixelVisibilityOffset)
        .Setting("fadeTime", &Self::fadeTime)
        .Setting("raycastTargetVisibility", &Self::raycastTargetVisibility)
        .Setting("raycastMask", &Self::raycastMask)
        .Setting("checkDistance", &Self::checkDistance)
        .Setting("checkRange", &Self::checkRange)
        .Setting("checkIfInParentCanvas", &Self::checkIfInParentCanvas)
        .Setting("moveTargetCanvasRectTransform", &Self::moveTargetCanvasRectTransform)
        .Setting("disableTargetSceneobject", &Self::disableTargetSceneobject)
        .Setting("onChange", &Self::onChange)
        .Property("Visibility", &Self::Visibility, &Self::ChangeVisibility)
        .Property("TargetScreenPixelPosition", &Self::TargetScreenPixelPosition)
        .Operation("SetVisibility", &Self::SetVisibility);
}

} // namespace Morvana
