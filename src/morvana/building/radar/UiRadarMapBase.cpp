/*
 * Shows the visitor and points of interest on a floor plan, and moves the visitor from it.
 * Enabling settles the anchors and derives the calibration, which every later conversion between
 * world and map relies on. Each frame then places the visitor, the icons and the camera's cone;
 * clicks are counted and passed on as map points, while TryMovePlayer and OnSelectPoi carry out
 * the moves.
 */
#include "morvana/building/radar/UiRadarMapBase.h"

#include "engine/base/text/Culture.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "morvana/building/internal/FitToSprite.h"
#include "morvana/building/radar/UiRadarMapAnchors.h"
#include "morvana/camera/walker/CameraTouchWalker.h"

using namespace Engine;

namespace Morvana {

void UiRadarMapBase::OnEnabled() {
    // Anchors found in the scene replace the configured world points, so this must come before
    // Calibrate.
    if (const auto* anchors = Scenes::FindFirst<UiRadarMapAnchors>()) {
        worldPoint1 = anchors->anchor1;
        worldPoint2 = anchors->anchor2;
    }
    // The image is fitted before calibrating, because the map points follow the map's rectangle.
    if (const Image* image = map->Get<Image>())
        FitToSprite(*image);
    Calibrate();
    // The flag is set only once a visitor exists, so an enabling without one leaves the search for
    // later. After that it isn't repeated, even if no camera was found.
    if (Visitor() && !std::exchange(mHasSoughtCamera, true))
        mCamera = Visitor()->GetInChildren<Camera>(Search::IncludeInactive);
    CreateIcons();
}

// The icons are built anew at the next enabling, so keeping them would double them.
void UiRadarMapBase::OnDisabled() {
    for (const Ref<UiRadarMapPoiItemBase>& icon : std::exchange(mIcons, {}))
        if (icon)
            icon->GetObject().Destroy();
}

void UiRadarMapBase::CreateIcons() {
    if (!poiItemTemplate || poiList.empty())
        return;
    // The template serves only as a pattern and stays hidden; its copies are switched on one by
    // one.
    poiItemTemplate->GetObject().SetActive(false);
    for (const UiRadarMapPoiData& data : poiList) {
        UiRadarMapPoiItemBase& icon = poiItemTemplate.Instantiate(&map->GetObject());
        icon.GetObject().SetActive(true);
        icon.Init(data);
        mIcons.push_back(icon);
    }
}

// Both map points are taken in the map's own space, so the calibration survives the map being
// moved, as PlaceVisitor does each frame. If the steps have no length, the previous calibration
// stays.
void UiRadarMapBase::Calibrate() {
    const auto onMap = [this](const UiRect& point) {
        // Asking for its rectangle has it follow the map's, if that has just changed.
        point.LocalRect();
        return map->GetObject().InverseTransformPoint(point.GetObject().Position()).XY();
    };
    mLocalMapPoint1 = onMap(*mapPoint1);
    if (worldPoint1 && worldPoint2)
        mCalibration = RadarCalibration::Matching(onMap(*mapPoint2) - mLocalMapPoint1,
                                                  worldPoint2->Position() - worldPoint1->Position())
                           .value_or(mCalibration);
}

// The first anchor is the common origin, so worldPoint1 must be set. With scale 2, angle 0 and the
// map point at (10, 20), a place 3 along x and 4 along z from the anchor lands on (16, 28).
Vector2 UiRadarMapBase::World2LocalMap(Vector3 position) const {
    return mLocalMapPoint1 + mCalibration.ToMap(position - worldPoint1->Position());
}

// The height returned is that of the first anchor, as the map knows none.
Vector3 UiRadarMapBase::LocalMap2World(Vector2 point) const {
    return worldPoint1->Position() + mCalibration.ToWorld(point - mLocalMapPoint1);
}

void UiRadarMapBase::OnFrame() {
    if (!IsReady())
        return;
    // The visitor comes first because this may move the plan, and the icons are placed through the
    // plan's transform.
    PlaceVisitor(World2LocalMap(Visitor()->Position()));
    for (const Ref<UiRadarMapPoiItemBase>& icon : mIcons)
        if (icon && icon->Target())
            icon->GetObject().SetPosition(
                map->GetObject().TransformPoint(Vector3(World2LocalMap(icon->Target()->Position()))));
    // An orthographic camera has no viewing angle to draw.
    if (mCamera && cameraFieldOfView && !mCamera->orthographic)
        TurnCone();
}

void UiRadarMapBase::PlaceVisitor(Vector2 point) {
    Object& plan = map->GetObject();
    if (centerPoint) {
        const Vector3 centre = centerPoint->GetObject().Position();
        // The offset is converted to world space with the plan's turn and scale, so the visitor's
        // point on the plan falls exactly on the centre.
        plan.SetPosition(centre - plan.TransformVector(Vector3(point)));
        playerMapPoint->GetObject().SetPosition(centre);
    } else if (mapBehaviour == MapBehaviour::MAP) {
        // Here the plan slides under a marker that isn't touched: point (16, 28) puts the plan at
        // (-16, -28) in its parent.
        plan.SetLocalPosition(Vector3(-point));
    } else {
        playerMapPoint->GetObject().SetPosition(plan.TransformPoint(Vector3(point)));
    }
}

void UiRadarMapBase::TurnCone() {
    const float fieldOfView = mCamera->fieldOfView;
    // Degrees become a percentage of the full circle: 90 / 3.6 = 25.
    cameraFieldOfView->SetFillPercent(RoundToInt(fieldOfView / 3.6f));
    const float heading = mCalibration.HeadingOnMap(mCamera->GetObject().Forward());
    // Turning back by half the angle puts the middle of the cone on the heading: heading 30 with a
    // field of 90 gives -15.
    cameraFieldOfView->GetObject().SetLocalEulerAngles({0, 0, heading - fieldOfView / 2});
}

// Unscaled time keeps the count right when the game's time is slowed or paused. With
// doubleClickTime 0.3, clicks at 10.0, 10.2 and 10.4 count 1, 2, 3, since each gap is measured
// from the click before. A click that misses the map still counts.
void UiRadarMapBase::OnClick(PointerEvent& event) {
    const double now = Time::UnscaledNow();
    const auto gap = float(now - std::exchange(mLastClickTime, now));
    mClickCount = gap > 0 && gap < doubleClickTime ? mClickCount + 1 : 1;
    Log::Info("OnPointerClick : {} -- {}", Culture::Invariant().Format(gap, "G5"), mClickCount);
    if (const std::optional<Vector2> point = map->ScreenToLocal(event.position, event.pressCamera.Get());
        point && IsReady())
        OnMapClicked(*point, mClickCount);
}

void UiRadarMapBase::TryMovePlayer(Vector3 position) {
    if (!Visitor())
        return;
    // The height asked for is ignored in favour of the visitor's own, since a point from the map
    // carries no useful one.
    const Vector3 level{position.x, Visitor()->Position().y, position.z};
    if (!checkCollider2Teleport)
        MoveVisitor(level, false);
    else if (const std::optional<RayHit> ground =
                 Physics::CastRay({level + kUp * heightCheckDistance, -kUp}, rayDistance, layerMask))
        MoveVisitor(ground->point, true);
    else
        return;
    CloseIfWanted();
}

// The icon must have a target, which is read before anything else. Only a visitor with a
// CameraTouchWalker is moved; otherwise the map stays open.
void UiRadarMapBase::OnSelectPoi(const UiRadarMapPoiItemBase& icon) {
    const Ref<Object> place = icon.Target();
    Log::Info("Select {}", place->Name());
    if (CameraTouchWalker* walker = Visitor() ? Visitor()->Get<CameraTouchWalker>() : nullptr) {
        walker->SpawnAtPosition(*place);
        CloseIfWanted();
    }
}

// Only raises the action; the closing itself is up to whatever is attached to it.
void UiRadarMapBase::CloseIfWanted() const {
    if (autoCloseAfterTeleport)
        closeAction.Raise();
}

void UiRadarMapBase::Describe(Type<UiRadarMapBase>& type) {
    type.Setting("map", &UiRadarMapBase::map)
        .Setting("mapPoint1", &UiRadarMapBase::mapPoint1)
        .Setting("worldPoint1", &UiRadarMapBase::worldPoint1)
        .Setting("mapPoint2", &UiRadarMapBase::mapPoint2)
        .Setting("worldPoint2", &UiRadarMapBase::worldPoint2)
        .Setting("playerMapPoint", &UiRadarMapBase::playerMapPoint)
        .Setting("playerWorldTransform", &UiRadarMapBase::playerWorldTransform)
        .Setting("cameraFieldOfView", &UiRadarMapBase::cameraFieldOfView)
        .Setting("centerPoint", &UiRadarMapBase::centerPoint)
        .Setting("poiItemTemplate", &UiRadarMapBase::poiItemTemplate)
        .Setting("poiList", &UiRadarMapBase::poiList)
        .Setting("allowDoubleClickTeleport", &UiRadarMapBase::allowDoubleClickTeleport)
        .Setting("doubleClickTime", &UiRadarMapBase::doubleClickTime)
        .Setting("checkCollider2Teleport", &UiRadarMapBase::checkCollider2Teleport)
        .Setting("layerMask", &UiRadarMapBase::layerMask)
        .Setting("heightCheckDistance", &UiRadarMapBase::heightCheckDistance)
        .Setting("rayDistance", &UiRadarMapBase::rayDistance)
        .Setting("autoCloseAfterTeleport", &UiRadarMapBase::autoCloseAfterTeleport)
        .Setting("closeAction", &UiRadarMapBase::closeAction)
        .Setting("mapBehaviour", &UiRadarMapBase::mapBehaviour)
        .Operation("TryMovePlayer", &UiRadarMapBase::TryMovePlayer)
        .Operation("SetPlayerWorldTransform", &UiRadarMapBase::SetPlayerWorldTransform)
        .Operation("UpdateHeightCheckDistance", &UiRadarMapBase::UpdateHeightCheckDistance);
}

} // namespace Morvana
