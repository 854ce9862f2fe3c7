#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/UiRect.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// What both kinds of screen label share: finding whether a point of the scene is in sight and where, and fading.
class PointOfInterestBase : public Engine::Component {
public:
    Engine::Ref<Engine::Object> targetTransform;
    /// Whether `offset` is along the world's axes, and not a point in the target's own space.
    bool useWorldOffset = false;
    Engine::Vector3 offset;
    /// Pixels at the picture's edges that count as outside. Its `top` is taken from the low side of y.
    Engine::Margins screenPixelVisibilityOffset;
    float fadeTime = 0.1f;
    /// Whether colliders of `raycastMask` hide the point.
    bool raycastTargetVisibility = false;
    Engine::LayerMask raycastMask;
    bool checkDistance = false;
    RangeFloat checkRange{0, 10};
    bool checkIfInParentCanvas = true;
    bool moveTargetCanvasRectTransform = true;
    /// Deactivates the label once it has faded out.
    bool disableTargetSceneobject = true;
    /// True when the label starts to show, false when it has faded out.
    Engine::WiredEvent<bool> onChange;

    Engine::Vector3 GetTransformPoint() const;
    /// The camera chosen before, while it is usable; else a new choice.
    Engine::Camera* TargetCamera();
    Engine::Camera* GetTargetCamera() const;
    /// Writes the point's place in pixels, and tells whether it is on the screen.
    bool GetPositionScreen(const Engine::Camera* camera, Engine::Vector2& position) const;

    bool Visibility() const { return mVisibility; }
    /// `SetVisibility`, on a change only.
    void ChangeVisibility(bool visible);
    virtual void SetVisibility(bool visible);
    void OnFadeOutFinish();

    /// From the camera to the point.
    Engine::Vector3 TargetDistance() const { return mTargetDistance; }
    Engine::Vector2 TargetScreenPixelPosition() const { return mTargetScreenPixelPosition; }

    static void Describe(Engine::Type<PointOfInterestBase>& type);

protected:
    virtual Engine::Object& Target() const { return *targetTransform; }
    virtual bool Accepts(const Engine::Camera&) const { return true; }
    /// None while there is no label.
    virtual Engine::CanvasGroup* LabelGroup() const = 0;

    /// Measures the distance and the place on the screen, and tells whether the point is in sight.
    bool TrackPoint();
    bool FindOnScreen(const Engine::Camera* camera) { return GetPositionScreen(camera, mTargetScreenPixelPosition); }
    /// From the present opacity. Takes over from a running fade.
    void FadeTo(float alpha, std::function<void()> then = {}) const;

private:
    bool SeesTarget(const Engine::Camera& camera) const;

    Engine::Ref<Engine::Camera> mCachedCamera;
    bool mVisibility = false;
    Engine::Vector3 mTargetDistance;
    Engine::Vector2 mTargetScreenPixelPosition;
};

} // namespace Morvana
