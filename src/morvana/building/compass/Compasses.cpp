/*
 * Drives two compasses, each from its own late frame step. The strip takes the flat angle between
 * the camera's heading and north, maps it to a fraction of its band and scrolls that point to the
 * middle of the viewport. The dial is built once per `Refresh` as rings of eight marks, and
 * afterwards only its parent is turned, by the difference of two yaws. The two share no state.
 */
#include "morvana/building/compass/Compasses.h"

#include "engine/reflect/Type.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/LocalizedText.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
/// The heading's range, and the band's fractions that it maps onto (67/192 to 131/192).
const RangeFloat kHeadingRange{-180, 180};
// A full turn covers 64/192, a third of the band. The middle of this range is 99/192 = 0.515625,
// not 0.5.
const RangeFloat kBandRange{0.34895834f, 0.6822917f};
/// Below this, a direction is too near the vertical to give a heading.
constexpr float kLeastGroundLength = 0.01f;
constexpr int kMarksPerRing = 8;

Vector3 OnGround(Vector3 direction) {
    return {direction.x, 0, direction.z};
}

} // namespace

// The cosine gives the size of the angle and the cross product its sign: from +z to +x the cross
// product is -1 and the result -90. Exactly opposite directions give +180. A direction with no
// length on the ground gives 0 instead of a division by zero.
float GroundAngle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(a.x * a.x + a.z * a.z) * std::sqrt(b.x * b.x + b.z * b.z);
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1, for which `acos` gives no number.
    const float angle = std::acos(std::clamp((a.x * b.x + a.z * b.z) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
    return a.x * b.z - a.z * b.x < 0 ? -angle : angle;
}

StripCompassPose StripCompassFor(Vector3 cameraForward, Vector3 cameraUp, Vector3 north, float rotationOffset) {
    Vector3 heading = OnGround(cameraForward);
    // The squared length is compared, so for a unit vector the limit is a flat length of 0.1,
    // about 6 degrees from the vertical.
    if (heading.x * heading.x + heading.z * heading.z < kLeastGroundLength)
        heading = OnGround(cameraUp); // Looking straight up or down.
    // The offset can carry the sum out of range, so it is wrapped before it is mapped: 170 + 30 =
    // 200 becomes -160.
    const float wrapped = kHeadingRange.Clamp180(GroundAngle(heading, OnGround(north)) + rotationOffset);
    return {.heading = wrapped, .fraction = kHeadingRange.Map(wrapped, kBandRange)};
}

// The strip.

Ref<Camera> Compass::TargetCamera() {
    // The cameras are searched again only when none is kept or the kept one's object is inactive.
    // Until then it stays, even if another camera would now be found first.
    if (!mCachedCamera || !mCachedCamera->GetObject().IsActiveInHierarchy())
        mCachedCamera = GetTargetCamera();
    return mCachedCamera;
}

Ref<Camera> Compass::GetTargetCamera() const {
    for (const Ref<Camera>& camera : Camera::AllEnabled())
        if (camera->cullingMask.Contains(GetObject().GetLayer()))
            return camera;
    return {};
}

// Works from where the band is now: it measures how far the wanted point is from the viewport's
// middle and corrects the present scroll position by that distance. Once the point is in the
// middle, `offset` is 0 and the position stays as it is.
void Compass::UpdateRotation() {
    const Ref<Camera> camera = TargetCamera();
    if (!camera || !northTarget || !scrollRect || !scrollRect->content)
        return;
    const Object& eye = camera->GetObject();
    const StripCompassPose pose = StripCompassFor(eye.Forward(), eye.Up(), northTarget->Forward(), rotationOffset);
    _c = pose.heading;
    _h = pose.fraction;

    UiRect& viewport = scrollRect->Viewport();
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();
    // The corners are taken into the viewport's own space, so that the band and `LocalRect` are
    // measured in the same units whatever the scale of either.
    for (const Vector3 corner : scrollRect->content->WorldCorners()) {
        const float x = viewport.GetObject().InverseTransformPoint(corner).x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    centerX = (least + most) / 2;
    sizeX = most - least;
    const Rect view = viewport.LocalRect();
    // The band's point at the fraction `_h` goes to the middle of the viewport.
    offset = view.x + view.width / 2 - (centerX + (_h - 0.5f) * sizeX);
    const float scrollable = sizeX - view.width;
    const float position = scrollRect->NormalizedPosition().x;
    // A higher position moves the band left, hence the minus: with 1000 to scroll, 0.5 and an
    // offset of -120 give 0.62. A band no wider than the viewport has nothing to scroll and would
    // divide by zero or less.
    scrollPos = scrollable > 0 ? position - offset / scrollable : position;
    result = Clamp01(scrollPos);
    scrollRect->SetNormalizedPosition(Axis::Horizontal, result);
}

void Compass::Describe(Type<Compass>& type) {
    type.Setting("northTarget", &Compass::northTarget)
        .Setting("rotationOffset", &Compass::rotationOffset)
        .Setting("rotationAxis", &Compass::rotationAxis)
        .Setting("scrollRect", &Compass::scrollRect)
        .Setting("_c", &Compass::_c)
        .Setting("_h", &Compass::_h)
        .Setting("centerX", &Compass::centerX)
        .Setting("sizeX", &Compass::sizeX)
        .Setting("offset", &Compass::offset)
        .Setting("scrollPos", &Compass::scrollPos)
        .Setting("result", &Compass::result)
        .Operation("UpdateRotation", &Compass::UpdateRotation)
        .Operation("Init", &Compass::Init);
}

// The dial.

void RoundCompass::Refresh() {
    for (const Orientations& ring : compassItems)
        for (const Ref<UiRect>& mark : {ring.north, ring.northEast, ring.east, ring.southEast, ring.south,
                                        ring.southWest, ring.West, ring.northWest})
            if (mark)
                mark->GetObject().DestroyNow();
    compassItems.clear();
    const int rings = std::clamp(iteration, 1, 5);
    mStepAngle = 360.0f / float(rings * kMarksPerRing);
    for (int ring = 0; ring < rings; ++ring) {
        Orientations& marks = compassItems.emplace_back();
        // The order here must match `labels`, as one index picks the slot, the text and the angle.
        // The pointers hold only until the next `emplace_back` moves the rings.
        Ref<UiRect>* slots[] = {&marks.north, &marks.northEast, &marks.east, &marks.southEast,
                                &marks.south, &marks.southWest, &marks.West, &marks.northWest};
        const char* labels[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        for (int index = 0; index < kMarksPerRing; ++index)
            *slots[index] = Create(labels[index], index, ring);
    }
}

// Without a blueprint the result is null, which leaves the slot empty.
UiRect* RoundCompass::Create(const std::string& _label, int _index, int _currentIteration) {
    if (!orientationBlueprint.Get())
        return nullptr;
    UiRect& mark = orientationBlueprint.Instantiate(orientationParent.Get());
    Object& object = mark.GetObject();
    // Each ring starts eight steps after the one before. With two rings the step is 22.5, so E
    // (index 2) of the second ring stands at 45 + 180 = 225.
    object.SetLocalEulerAngles(
        {0, 0, mStepAngle * float(_index) + mStepAngle * float(kMarksPerRing) * float(_currentIteration)});
    if (RichLabel* label = object.GetInChildren<RichLabel>(Search::IncludeInactive))
        label->SetText(_label);
    if (LocalizedText* localized = object.GetInChildren<LocalizedText>(Search::IncludeInactive))
        localized->SetTerm(prefixTerm + _label);
    if (Image* arc = object.GetInChildren<Image>(Search::IncludeInactive)) {
        // With a step of 45 and a `lineSpace` of 2 the arc fills 41 / 360 of the circle and is
        // turned by 43, which leaves 4 degrees between neighbours.
        arc->SetFillAmount((mStepAngle - 2 * lineSpace) / 360);
        arc->GetObject().SetLocalEulerAngles({0, 0, mStepAngle - lineSpace});
    }
    return &mark;
}

float RoundCompass::DialAngle(float northYaw, float cameraYaw, int iteration, bool invert) {
    const float difference = northYaw - cameraYaw;
    // With several rings the pattern repeats every 360 / `iteration` degrees, so the dial turns
    // that much slower than the camera. With two rings a camera yaw of 90 gives 45, the two steps
    // from N to E. A yaw that jumps from 360 to 0 shifts the dial by one whole repeat, which shows
    // the same marks.
    return (invert ? difference : -difference) / float(std::max(iteration, 1));
}

void RoundCompass::OnLateFrame() {
    const Ref<Camera> main = Camera::Main();
    if (!main || !northTr || !parentToRotate)
        return;
    // `iteration` is read anew here, while the rings date from the last `Refresh`: after a change,
    // `Refresh` must run for the two to agree.
    parentToRotate->GetObject().SetLocalEulerAngles(
        {0, 0, DialAngle(northTr->EulerAngles().y, main->GetObject().EulerAngles().y, iteration, invertRotation)});
}

void RoundCompass::Orientations::Describe(Type<Orientations>& type) {
    type.Setting("north", &Orientations::north)
        .Setting("northEast", &Orientations::northEast)
        .Setting("east", &Orientations::east)
        .Setting("southEast", &Orientations::southEast)
        .Setting("south", &Orientations::south)
        .Setting("southWest", &Orientations::southWest)
        .Setting("West", &Orientations::West)
        .Setting("northWest", &Orientations::northWest);
}

void RoundCompass::Describe(Type<RoundCompass>& type) {
    type.Setting("compassItems", &RoundCompass::compassItems)
        .Setting("iteration", &RoundCompass::iteration)
        .Setting("lineSpace", &RoundCompass::lineSpace)
        .Setting("invertRotation", &RoundCompass::invertRotation)
        .Setting("northTr", &RoundCompass::northTr)
        .Setting("orientationParent", &RoundCompass::orientationParent)
        .Setting("orientationBlueprint", &RoundCompass::orientationBlueprint)
        .Setting("parentToRotate", &RoundCompass::parentToRotate)
        .Setting("prefixTerm", &RoundCompass::prefixTerm)
        .Operation("Refresh", &RoundCompass::Refresh);
}

} // namespace Morvana
