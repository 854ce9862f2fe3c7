#pragma once

#include "engine/scene/Template.h"
#include "morvana/building/labels/PointOfInterestBase.h"
#include "morvana/building/labels/PointOfInterestOverlay2item.h"

namespace Morvana {

class PointOfInterestOverlay2Manager;

/// Makes a label for a point of the scene, by default its own object, and keeps it on the screen over or near that
/// point. The label exists from the end of the first frame; from then on the manager updates it.
class PointOfInterestOverlay2 : public PointOfInterestBase {
public:
    /// Lets the manager move the label away from its point and from the crowd. The radii are in pixels.
    bool autoLayoutView = false;
    float targetClearanceRadius = 100;
    float updateForceFactor = 0.5f;
    float maxClusterForceFactor = 50;
    // Kept for content that sets them: crossing lines are not untangled.
    float crossingLineCorrectionFactor = 0.2f;
    int crossingLineFrameDelay = 3;
    /// The opacity while a nearer label covers it.
    float hiddenAlpha = 0.2f;

    Engine::Prototype<PointOfInterestOverlay2item> poiBlueprints;
    Engine::Shared<Engine::Sprite> poiSprite;

    bool useLocalisation = true;
    std::string poiText;
    Engine::WiredEvent<bool> onPoiToggleClick;

    /// Puts the label at the target itself, under `mPoiParent`, and not on the screen under `mPoiCanvasParent`.
    bool useCanvas3D = false;
    Engine::Ref<Engine::Object> mPoiParent;
    Engine::Ref<Engine::UiRect> mPoiCanvasParent;
    Engine::Ref<Engine::ToggleGroup> poiToggleGroup;
    bool autoOffStateOnDisable = false;

    /// Makes the label, once.
    void Init();
    void UpdatePoi();
    void SetVisibility(bool visible) override;

    /// Whether it is dimmed.
    bool Hidden() const { return mHidden; }
    /// `SetHidden`, on a change only and while it shows.
    void ChangeHidden(bool hidden);
    void SetHidden(bool hidden);

    bool PoiObject() const { return bool(mLabel); }
    /// The label's toggle; false, and not to be set, until there is a label.
    bool PoiObjectState() const { return mLabel && mLabel->State(); }
    void SetPoiObjectState(bool on);
    void OnPoiToggled(bool on) const { onPoiToggleClick.Raise(on); }
    void SetIndexOrder(int index);

    /// None for an overlay.
    Engine::Camera* CanvasCamera() const;
    const Engine::Rect& ScreenPixelRect() const { return mScreenPixelRect; }
    /// From the label's centre to its point.
    Engine::Vector2 ScreenTargetDistance() const { return TargetScreenPixelPosition() - mScreenPixelRect.Center(); }

    Engine::Vector2 GetForceToward(Engine::Vector2 point, float radius, float least, float most) const;
    /// Towards the ring around its own point.
    Engine::Vector2 GetTarget2dScreenForce() const;
    /// Away from another label and from that one's point.
    Engine::Vector2 GetForceOut(const PointOfInterestOverlay2& other) const;
    /// Shifts the label from its next update on, with `autoLayoutView`.
    void AddForce(Engine::Vector2 force);
    /// Whether the two labels' lines cross.
    bool IsCrossing(const PointOfInterestOverlay2& other) const;

    /// Where the labels may go on the screen, in pixels: the rectangle of `mPoiCanvasParent`.
    Engine::Rect CanvasScreenRect() const;
    /// From the point's place on the canvas to the label's, in the units of `mPoiCanvasParent`.
    Engine::Vector2 CurrentAutoLayoutOffset() const { return mAutoLayoutOffset; }
    void SetCurrentAutoLayoutOffset(Engine::Vector2 offset) { mAutoLayoutOffset = offset; }
    /// Puts the label again at its point and layout offset, as the last update found the point.
    void Replace();
    /// Moves the label on the screen by that many pixels now, and keeps it there, with `autoLayoutView`.
    void MoveOnScreen(Engine::Vector2 shift);

    static void Describe(Engine::Type<PointOfInterestOverlay2>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Engine::Object& Target() const override { return targetTransform ? *targetTransform : GetObject(); }
    bool Accepts(const Engine::Camera& camera) const override { return camera.GetObject().Tag() != "StreamCamera"; }
    Engine::CanvasGroup* LabelGroup() const override { return mLabel ? mLabel->mCanvas.Get() : nullptr; }

    void JoinManager();
    void LoadIcon();
    void PlaceOnCanvas(const Engine::Camera* canvasCamera);

    Engine::Ref<PointOfInterestOverlay2item> mLabel;
    Engine::Ref<Engine::UiRect> mLabelRect;
    Engine::Ref<PointOfInterestOverlay2Manager> mManager;
    Engine::RoutineHandle mJoining;
    Engine::Vector2 mAutoLayoutOffset; ///< In the units of `mPoiCanvasParent`.
    Engine::Rect mScreenPixelRect;
    bool mHidden = false;
    bool mIsInit = false;
};

} // namespace Morvana
