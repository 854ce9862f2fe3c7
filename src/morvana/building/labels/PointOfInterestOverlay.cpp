/*
 * Each late frame tests whether the target's screen point may show, puts the canvas piece over it
 * and passes the outcome to ChangeVisibility. The piece moves before that call, so it is in place
 * when it shows.
 */
#include "morvana/building/labels/PointOfInterestOverlay.h"

#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

void PointOfInterestOverlay::OnEnabled() {
    // Later enables stop here: the parent rectangle is looked up once and the group hidden at once
    // only once.
    if (std::exchange(mIsInit, true))
        return;
    mRectCanvasParent = UiRect::Of(targetCanvasOverlay->GetObject()).ParentRect();
    HideAtOnce(*targetCanvasOverlay);
}

void PointOfInterestOverlay::OnLateFrame() {
    const bool shows = TrackPoint() && (!checkIfInParentCanvas ||
                                        mRectCanvasParent->ContainsScreenPoint(TargetScreenPixelPosition(), nullptr));
    if (shows && moveTargetCanvasRectTransform)
        if (const std::optional<Vector2> local = mRectCanvasParent->ScreenToLocal(TargetScreenPixelPosition(), nullptr))
            targetCanvasOverlay->GetObject().SetLocalPosition(Vector3(*local));
    ChangeVisibility(shows);
}

void PointOfInterestOverlay::Describe(Type<PointOfInterestOverlay>& type) {
    type.Inherits<PointOfInterestBase>().Setting("targetCanvasOverlay", &PointOfInterestOverlay::targetCanvasOverlay);
}

} // namespace Morvana
