/*
 * Builds a label from a template and keeps it at a scene point, on a canvas or in the scene
 * itself. Enabling starts a wait, after which the label is made and registered; from then on the
 * manager calls UpdatePoi. Two values carry the layout: mAutoLayoutOffset, which forces and moves
 * add to, and mScreenPixelRect, which PlaceOnCanvas measures and the force and crossing
 * calculations read. A changed offset therefore shows in the rectangle only after the next
 * placement.
 */
#include "morvana/building/labels/PointOfInterestOverlay2.h"

#include "engine/base/Random.h"
#include "morvana/building/internal/labels/LabelMaths.h"
#include "morvana/building/labels/PointOfInterestOverlay2Manager.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

namespace {

/// In the units of the labels' parent.
constexpr float kScreenMargin = 8;

} // namespace

void PointOfInterestOverlay2::OnEnabled() {
    // A first nudge, which gives the layout a direction to push in.
    mAutoLayoutOffset = autoLayoutView ? Random::Shared().InsideUnitCircle().Normalized() * 10 : Vector2();
    FindOnScreen(TargetCamera());
    // The label does not exist yet when OnEnabled returns, so the methods that touch it test
    // mLabel first. The handle is kept so that OnDisabled can stop the wait.
    mJoining = Start(Helpers::InvokeWaitEndFrame([this] { JoinManager(); }, 1));
}

// Runs after each enable, but Init makes the label only once and Register ignores a label it
// already lists. Init comes first so that the manager's first UpdatePoi finds a label. Without a
// manager the label is made but not registered.
void PointOfInterestOverlay2::JoinManager() {
    Init();
    mManager = PointOfInterestOverlay2Manager::Instance();
    if (mManager)
        mManager->Register(*this);
}

void PointOfInterestOverlay2::OnDisabled() {
    // Stopped first, or a component disabled during the wait would still register itself
    // afterwards. UnRegister erases by value, so it does no harm if the join never happened.
    mJoining.Stop();
    ChangeVisibility(false);
    if (mManager)
        mManager->UnRegister(*this);
    if (autoOffStateOnDisable)
        SetPoiObjectState(false);
}

// The label sits under mPoiParent, not necessarily under this object, so it has to be destroyed
// explicitly.
void PointOfInterestOverlay2::OnDestroyed() {
    if (mLabel)
        mLabel->GetObject().Destroy();
}

void PointOfInterestOverlay2::Init() {
    if (mIsInit)
        return;
    // On a canvas, mPoiCanvasParent must be set, and its object replaces whatever mPoiParent held;
    // the mPoiParent setting counts for 3D labels only.
    if (!useCanvas3D)
        mPoiParent = mPoiCanvasParent->GetObject();
    mLabel = poiBlueprints.Instantiate(mPoiParent.Get());
    mIsInit = true;
    Object& label = mLabel->GetObject();
    label.SetName(poiBlueprints->GetObject().Name() + "_" + GetObject().Name());
    mLabelRect = UiRect::Of(label);

    LoadIcon();
    // Has to precede SetPoiText, which fills the text parts at once and reads this flag while
    // doing so.
    mLabel->localizeText = useLocalisation;
    mLabel->SetPoiText(poiText);
    if (poiToggleGroup)
        mLabel->SetToggleGroup(poiToggleGroup.Get());
    // The label keeps this callback for itself, so the reference is tested at each click and a
    // click is dropped once this component is gone.
    mLabel->onPoiClickAction = [self = Ref(this)](bool on) {
        if (self)
            self->OnPoiToggled(on);
    };

    if (useCanvas3D) {
        label.SetPosition(Target().Position());
    } else {
        // A canvas label starts transparent and inactive, so it is not seen at the template's
        // position before its first placement.
        mLabel->SetAlpha(0);
        label.SetActive(false);
    }
}

void PointOfInterestOverlay2::LoadIcon() {
    // Without a sprite the template's own image stays; passing null on would deactivate the image
    // object.
    if (poiSprite)
        return mLabel->SetPoiSprite(poiSprite);
}

Camera* PointOfInterestOverlay2::CanvasCamera() const {
    return mLabelRect ? mLabelRect->ViewCamera() : nullptr;
}

// A 3D label follows its target even while it is not shown. The canvas steps depend on
// mPoiCanvasParent and are skipped without one. When the point cannot be tracked or lies outside a
// checked canvas, the label is hidden and keeps its last position and rectangle.
void PointOfInterestOverlay2::UpdatePoi() {
    if (!mLabel)
        return;
    if (useCanvas3D)
        mLabel->GetObject().SetPosition(Target().Position());
    if (!TrackPoint())
        return ChangeVisibility(false);

    if (mPoiCanvasParent) {
        const Camera* canvasCamera = CanvasCamera();
        if (checkIfInParentCanvas && !mPoiCanvasParent->ContainsScreenPoint(TargetScreenPixelPosition(), canvasCamera))
            return ChangeVisibility(false);
        if (moveTargetCanvasRectTransform)
            PlaceOnCanvas(canvasCamera);
    }
    // Comes after the placement, so that a label coming back does not show at its old place first.
    ChangeVisibility(true);
}

void PointOfInterestOverlay2::PlaceOnCanvas(const Camera* canvasCamera) {
    const Vector2 point = TargetScreenPixelPosition();
    if (const std::optional<Vector2> local = mPoiCanvasParent->ScreenToLocal(point, canvasCamera)) {
        // Kept whole on the screen, whatever the layout pulls: on a phone, a label beside its point would run off.
        const Vector2 place = *local + mAutoLayoutOffset;
        // The label's own rectangle is moved to the wanted place before the test. With a minimum
        // of (-50, -10), a size of (100, 20) and a place of (200, 0), it spans x from 150 to 250.
        // The resulting shift goes into the position alone: mAutoLayoutOffset keeps the unshifted
        // value, so the label goes back there once there is room.
        const Rect own = mLabelRect->LocalRect();
        const Vector2 shift =
            ShiftInside({own.Min() + place, own.Size()}, mPoiCanvasParent->LocalRect(), kScreenMargin);
        mLabel->GetObject().SetLocalPosition(Vector3(place + shift));
    }
    // Measured after the move, since the manager compares these rectangles between layout steps to
    // see whether labels have come to rest.
    mScreenPixelRect = mLabelRect->ScreenRect(canvasCamera);
    if (mLabel->mRectLine)
        mLabel->mRectLine->SetLine(mScreenPixelRect.Center(), point);
}

Rect PointOfInterestOverlay2::CanvasScreenRect() const {
    return mPoiCanvasParent ? mPoiCanvasParent->ScreenRect(CanvasCamera()) : Rect();
}

void PointOfInterestOverlay2::Replace() {
    if (mLabel && mPoiCanvasParent && moveTargetCanvasRectTransform && Visibility())
        PlaceOnCanvas(CanvasCamera());
}

void PointOfInterestOverlay2::MoveOnScreen(Vector2 shift) {
    if (!autoLayoutView || !mLabel || !mPoiCanvasParent || shift == Vector2())
        return;
    const Camera* canvasCamera = CanvasCamera();
    const Vector2 centre = mScreenPixelRect.Center();
    // Pixels become canvas units by converting two points and taking the difference, so the
    // canvas's origin cancels out. At two pixels to a unit, a shift of (30, 0) adds (15, 0) to the
    // offset.
    const std::optional<Vector2> from = mPoiCanvasParent->ScreenToLocal(centre, canvasCamera);
    const std::optional<Vector2> to = mPoiCanvasParent->ScreenToLocal(centre + shift, canvasCamera);
    if (!from || !to)
        return;
    mAutoLayoutOffset += *to - *from;
    // Placed at once because the manager reads ScreenPixelRect straight after this call. The label
    // may move less than asked, as it is still kept inside the canvas.
    PlaceOnCanvas(canvasCamera);
}

void PointOfInterestOverlay2::SetVisibility(bool visible) {
    // Dimming does not outlast a change of visibility. With the flag cleared, a later
    // ChangeHidden(true) counts as a change and dims the label again.
    mHidden = false;
    if (mLabel)
        mLabel->SetBlocksRaycasts(visible);
    PointOfInterestBase::SetVisibility(visible);
}

void PointOfInterestOverlay2::ChangeHidden(bool hidden) {
    if (hidden != mHidden && Visibility())
        SetHidden(hidden);
}

// Unlike ChangeHidden, this starts the fade even if the state is the same or the label is not
// showing.
void PointOfInterestOverlay2::SetHidden(bool hidden) {
    mHidden = hidden;
    FadeTo(hidden ? hiddenAlpha : 1);
}

void PointOfInterestOverlay2::SetPoiObjectState(bool on) {
    if (mLabel)
        mLabel->SetState(on);
}

// The manager counts down from its number of labels: with five, the nearest uncovered one gets
// index 4 and the next gets 3.
void PointOfInterestOverlay2::SetIndexOrder(int index) {
    if (mLabel)
        mLabel->GetObject().SetSiblingIndex(index);
}

// The bounds choose the direction that is left: minus infinity to 0 keeps only a push away, as in
// GetForceOut, while 0 to a maximum keeps only a pull, as the manager uses for the crowd.
Vector2 PointOfInterestOverlay2::GetForceToward(Vector2 point, float radius, float least, float most) const {
    return ForceToward(mScreenPixelRect, point, radius, least, most);
}

Vector2 PointOfInterestOverlay2::GetTarget2dScreenForce() const {
    return GetForceToward(TargetScreenPixelPosition(), targetClearanceRadius, -kInfinity, kInfinity);
}

Vector2 PointOfInterestOverlay2::GetForceOut(const PointOfInterestOverlay2& other) const {
    // The other label's diagonal serves as the radius around its centre: a label of 60 by 80
    // pixels gives 100.
    return GetForceToward(other.TargetScreenPixelPosition(), other.targetClearanceRadius, -kInfinity, 0) +
           GetForceToward(other.mScreenPixelRect.Center(), other.mScreenPixelRect.Size().Length(), -kInfinity, 0);
}

void PointOfInterestOverlay2::AddForce(Vector2 force) {
    // With the default factor of 0.5, a force of (20, 0) adds (10, 0) to the offset.
    if (autoLayoutView)
        mAutoLayoutOffset += force * updateForceFactor;
}

bool PointOfInterestOverlay2::IsCrossing(const PointOfInterestOverlay2& other) const {
    return segmentsIntersect(mScreenPixelRect.Center(), TargetScreenPixelPosition(), other.mScreenPixelRect.Center(),
                             other.TargetScreenPixelPosition());
}

void PointOfInterestOverlay2::Describe(Type<PointOfInterestOverlay2>& type) {
    using Self = PointOfInterestOverlay2;
    type.Inherits<PointOfInterestBase>()
        .Setting("autoLayoutView", &Self::autoLayoutView)
        .Setting("targetClearanceRadius", &Self::targetClearanceRadius)
        .Setting("updateForceFactor", &Self::updateForceFactor)
        .Setting("maxClusterForceFactor", &Self::maxClusterForceFactor)
        .Setting("crossingLineCorrectionFactor", &Self::crossingLineCorrectionFactor)
        .Setting("crossingLineFrameDelay", &Self::crossingLineFrameDelay)
        .Setting("hiddenAlpha", &Self::hiddenAlpha)
        .Setting("poiBlueprints", &Self::poiBlueprints)
        .Setting("poiSprite", &Self::poiSprite)
        .Setting("useLocalisation", &Self::useLocalisation)
        .Setting("poiText", &Self::poiText)
        .Setting("onPoiToggleClick", &Self::onPoiToggleClick)
        .Setting("useCanvas3D", &Self::useCanvas3D)
        .Setting("mPoiParent", &Self::mPoiParent)
        .Setting("mPoiCanvasParent", &Self::mPoiCanvasParent)
        .Setting("poiToggleGroup", &Self::poiToggleGroup)
        .Setting("autoOffStateOnDisable", &Self::autoOffStateOnDisable)
        .Property("Hidden", &Self::Hidden, &Self::ChangeHidden)
        .Property("PoiObject", &Self::PoiObject)
        .Property("PoiObjectState", &Self::PoiObjectState, &Self::SetPoiObjectState)
        .Operation("SetHidden", &Self::SetHidden);
}

} // namespace Morvana
