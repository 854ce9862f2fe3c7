/*
 * Turns objects towards the camera that draws them, scales them for its screen, or reports which
 * side of them it sees. Each component asks its own TargetCameraCache for the camera whenever it
 * updates, and leaves its object alone when there is none. BillboardRendererBehaviour works from
 * the event raised before a camera draws, the others once a frame. The free functions hold the
 * vector arithmetic, and the components apply the results to their objects. The scaling components
 * need Init to record the starting scale before a frame or a disabling uses it.
 */
#include "morvana/camera/facing/Billboards.h"

#include "engine/device/Device.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"

#include <cmath>

using namespace Engine;

namespace Morvana {
namespace {

// One inch is 2.54 centimetres, and 1 / 2.54 = 0.39370078.
constexpr float kInchesPerCentimetre = 0.39370078f;

// Wraps the layer into 0 to 31. A remainder keeps the sign of its dividend in C++, so 32 is added
// before the second one: -1 gives 31, and 40 gives 8.
int LayerOf(const Object& object) {
    return ((object.GetLayer() % 32) + 32) % 32;
}

Vector3 Ground(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

Camera* TargetCameraCache::Get(const Object& object) {
    // A camera that still qualifies is kept without comparing it with others, even if a new search
    // would now find a different one. An empty cache fails the first test, so after a search that
    // found nothing the next call searches again.
    const bool kept = mCached && mCached->GetObject().IsActiveInHierarchy() &&
                      (!mRechecksMask || mCached->cullingMask.Contains(LayerOf(object)));
    if (!kept)
        mCached = Find(object);
    return mCached.Get();
}

Camera* TargetCameraCache::Find(const Object& object) {
    return Camera::FirstSeeing(LayerOf(object));
}

Quaternion EulerRotationCache::Of(Vector3 angles) {
    // The starting pair, zero angles and the default rotation, already agrees, so the first call
    // needs no special case.
    if (angles != mAngles) {
        mAngles = angles;
        mRotation = Quaternion::Euler(angles);
    }
    return mRotation;
}

Quaternion FacingRotation(Vector3 direction) {
    // Comparing squares avoids a root: a direction shorter than 0.00001 gives no line to look
    // along, and the default rotation is returned instead.
    if (direction.SquaredLength() < 1e-5f * 1e-5f)
        return {};
    return Quaternion::Look(direction, kUp);
}

Vector3 AwayFromScreen(Vector3 cameraForward, bool yawOnly) {
    // The height is dropped before normalising, so that a flattened direction also gets length
    // one: a forward axis of (0, -0.6, 0.8) gives (0, 0, -1) with yawOnly and (0, 0.6, -0.8)
    // without.
    return (yawOnly ? Ground(-cameraForward) : -cameraForward).Normalized();
}

float NorthArrowAngle(Vector3 cameraForward, Vector3 cameraUp, Vector3 north) {
    Vector3 heading = Ground(cameraForward);
    // For a forward axis of length one, this means a ground part shorter than 0.1, within about 6
    // degrees of the vertical, where the heading would swing wildly. When looking down, the up
    // axis points to the top of the screen and gives a steady heading.
    if (heading.x * heading.x + heading.z * heading.z < 0.01f)
        heading = Ground(cameraUp);
    const Vector3 n = Ground(north);
    const float length = std::sqrt((heading.x * heading.x + heading.z * heading.z) * (n.x * n.x + n.z * n.z));
    // A missing or vertical north has no ground part, and dividing by its length of 0 would spoil
    // the angle.
    if (length < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1, for which acos returns not a number, hence the
    // clamp. The factor 57.29578 is 180 / pi.
    float angle = std::acos(Clamp((heading.x * n.x + heading.z * n.z) / length, -1.0f, 1.0f)) * 57.29578f;
    // The arc cosine does not tell left from right, so the sign comes from the cross product:
    // heading (0, 0, 1) with north (1, 0, 0) gives -1, and the angle becomes -90.
    if (heading.x * n.z - heading.z * n.x < 0)
        angle = -angle;
    return angle;
}

int FieldOfViewFillPercent(float fieldOfView) {
    // A full circle of 360 degrees is 100 percent, so 3.6 degrees make one: 60 degrees give 16.67,
    // rounded to 17.
    return int(std::nearbyint(fieldOfView / 3.6f));
}

// ---------------------------------------------------------------------------------------------------------------------

void BillboardRendererBehaviour::OnEnabled() {
    Rendering::Get().beforeCameraDraws.Add(this, &BillboardRendererBehaviour::OnCameraDraws);
}

void BillboardRendererBehaviour::OnDisabled() {
    // Must name the same object and method as the Add in OnEnabled, or the object would go on
    // being turned while the component is disabled.
    Rendering::Get().beforeCameraDraws.Remove(this, &BillboardRendererBehaviour::OnCameraDraws);
}

// The drawing camera only decides whether to turn the object. The rotation follows the target
// camera, so two cameras that both see the object do not pull it in different directions.
void BillboardRendererBehaviour::OnCameraDraws(Camera& drawing) {
    const MeshRenderer* renderer = GetObject().Get<MeshRenderer>();
    if (renderer && renderer->IsActiveAndEnabled() && drawing.cullingMask.Contains(GetObject().GetLayer()))
        Face();
}

void BillboardRendererBehaviour::Face() {
    const Camera* camera = TargetCamera();
    if (!camera)
        return;
    const Vector3 direction = AwayFromScreen(camera->GetObject().Forward(), yawRotationOnly);
    GetObject().SetRotation(mOffset.After(FacingRotation(direction), rotationOffset));
}

void BillboardRendererBehaviour::Describe(Type<BillboardRendererBehaviour>& type) {
    type.Requires<MeshRenderer>()
        .Setting("rotationOffset", &BillboardRendererBehaviour::rotationOffset)
        .Setting("yawRotationOnly", &BillboardRendererBehaviour::yawRotationOnly)
        .Operation("Face", &BillboardRendererBehaviour::Face);
}

// ---------------------------------------------------------------------------------------------------------------------

void CameraFacingBillboard::Face() {
    const Camera* camera = TargetCamera();
    if (!camera)
        return;
    Object& object = GetObject();
    const Object& eye = camera->GetObject();
    Vector3 direction;
    // Only LookAt depends on where the camera stands. The other two modes use its forward axis
    // alone, so billboards at different places get the same facing.
    switch (mode) {
    case CameraFacingBillboardMode::LookAt:
        direction = (eye.Position() - object.Position()).Normalized();
        break;
    case CameraFacingBillboardMode::LookAtYawOnly:
        direction = AwayFromScreen(eye.Forward(), true);
        break;
    case CameraFacingBillboardMode::Parrallele:
        direction = AwayFromScreen(eye.Forward(), false);
        break;
    }
    object.SetRotation(mOffset.After(FacingRotation(direction), rotationOffset));
}

void CameraFacingBillboard::Describe(Type<CameraFacingBillboard>& type) {
    type.Setting("mode", &CameraFacingBillboard::mode)
        .Setting("rotationOffset", &CameraFacingBillboard::rotationOffset)
        .Operation("Face", &CameraFacingBillboard::Face);
}

// ---------------------------------------------------------------------------------------------------------------------

void CameraHidingBillboard::SetState(bool facing) {
    // A state set here lasts until UpdateFunction finds the camera on the other side.
    if (facing == _state)
        return;
    _state = facing;
    Dispatch();
}

void CameraHidingBillboard::UpdateFunction(bool force) {
    const Camera* camera = TargetCamera();
    if (!camera)
        return;
    // The front is visible when it points against the view: forward (0, 0, 1) and front (0, 0, -1)
    // give -1. Exactly edge-on gives 0 and counts as not facing.
    const bool facing = Dot(camera->GetObject().Forward(), frontAxis.ToVector3(GetObject())) < 0;
    // Enabling forces the events, so that listeners learn the first state even when it equals the
    // stored one.
    if (!force && facing == _state)
        return;
    _state = facing;
    Dispatch();
}

void CameraHidingBillboard::Dispatch() {
    // The copy makes all four events agree even if a listener calls SetState while they are being
    // raised.
    const bool facing = _state;
    onEventChange.Raise(facing);
    onEventChangeInverted.Raise(!facing);
    if (facing)
        onEventChangeTrue.Raise();
    else
        onEventChangeFalse.Raise();
}

void CameraHidingBillboard::Describe(Type<CameraHidingBillboard>& type) {
    type.Setting("frontAxis", &CameraHidingBillboard::frontAxis)
        .Setting("onEventChange", &CameraHidingBillboard::onEventChange)
        .Setting("onEventChangeInverted", &CameraHidingBillboard::onEventChangeInverted)
        .Setting("onEventChangeTrue", &CameraHidingBillboard::onEventChangeTrue)
        .Setting("onEventChangeFalse", &CameraHidingBillboard::onEventChangeFalse)
        .Property("State", &CameraHidingBillboard::State, &CameraHidingBillboard::SetState)
        .Operation("UpdateFunction", &CameraHidingBillboard::UpdateFunction);
}

// ---------------------------------------------------------------------------------------------------------------------

void ConstantScreenSizeScale::Init() {
    // Enabling again keeps the first recorded scale, even if the local scale was changed while the
    // component was disabled.
    if (isInit)
        return;
    isInit = true;
    initialScale = GetObject().LocalScale();
}

void ConstantScreenSizeScale::OnDisabled() {
    GetObject().SetLocalScale(initialScale);
}

void ConstantScreenSizeScale::OnFrame() {
    const Camera* camera = TargetCamera();
    if (!camera || !camera->orthographic)
        return;
    // orthographicSize is half of the visible height, hence the doubling.
    const Vector3 scale = ScaleFor(camera->orthographicSize * 2, float(Device::Current().screenHeight));
    // A screen height of 0 makes the quotient infinite or not a number, and the default mLimit has
    // no finite upper bound. The object then keeps its last scale.
    if (IsFinite(scale))
        GetObject().SetLocalScale(scale);
}

void ConstantScreenSizeScale::Describe(Type<ConstantScreenSizeScale>& type) {
    type.Setting("scaleMultiplier", &ConstantScreenSizeScale::scaleMultiplier)
        .Setting("mLimit", &ConstantScreenSizeScale::mLimit)
        .Operation("Init", &ConstantScreenSizeScale::Init);
}

Vector3 ConstantObjectPixelSizeScale::ScaleFor(float worldHeight, float screenHeight) const {
    // With pixelSize 2, a multiplier of 1, and 10 world units on 1000 pixels, the factor is 2 /
    // 1000 * 10 = 0.02. Only x of scaleMultiplier enters, and it does so before the limit.
    return initialScale * mLimit.Clamp(pixelSize / screenHeight * scaleMultiplier.x * worldHeight);
}

void ConstantObjectPixelSizeScale::Describe(Type<ConstantObjectPixelSizeScale>& type) {
    type.Inherits<ConstantScreenSizeScale>().Setting("pixelSize", &ConstantObjectPixelSizeScale::pixelSize);
}

Vector3 ConstantObjectSizeScale::ScaleFor(float worldHeight, float screenHeight) const {
    const float dotsPerInch = Device::Current().dotsPerInch;
    // At 96 dots per inch, 2 centimetres are about 75.6 pixels; with 10 world units on 1080 pixels
    // that gives k = 0.7. The multiplier is applied per axis after the limit, so the final factor
    // can lie outside mLimit.
    const float k = mLimit.Clamp(sizeInCentimeter * kInchesPerCentimetre * dotsPerInch / screenHeight * worldHeight);
    return initialScale * scaleMultiplier * k;
}

void ConstantObjectSizeScale::Describe(Type<ConstantObjectSizeScale>& type) {
    type.Inherits<ConstantScreenSizeScale>().Setting("sizeInCentimeter", &ConstantObjectSizeScale::sizeInCentimeter);
}

// ---------------------------------------------------------------------------------------------------------------------

void NorthCameraArrowRotation::Turn() {
    const Camera* camera = TargetCamera();
    if (!camera)
        return;
    Object& object = GetObject();
    const Object& eye = camera->GetObject();
    // Without a target the zero vector makes NorthArrowAngle return 0, which leaves rotationOffset
    // alone to turn the arrow.
    const Vector3 north = northTarget ? northTarget->Forward() : Vector3{};
    const float angle = NorthArrowAngle(eye.Forward(), eye.Up(), north);
    const Quaternion turn = Quaternion::AngleAxis(angle + rotationOffset, rotationAxis.ToVector3(object));
    if (useLocalSpace)
        object.SetLocalRotation(turn);
    else
        object.SetRotation(turn);

    // Has to follow the turn, which carries attached children along. They get the rotation of the
    // arrow's parent, or the default one when there is no parent.
    const Quaternion still = object.Parent() ? object.Parent()->Rotation() : Quaternion{};
    for (const Ref<Object>& child : fixRotationChildren)
        if (child)
            child->SetRotation(still);

    if (!camera->orthographic && cameraFieldOfView) {
        // Turning back by half the angle centres the sector: a field of view of 60 gives a turn of
        // -30 and a fill of 17 percent.
        cameraFieldOfView->GetObject().SetLocalEulerAngles({0, 0, -camera->fieldOfView / 2});
        cameraFieldOfView->SetFillPercent(FieldOfViewFillPercent(camera->fieldOfView));
    }
}

void NorthCameraArrowRotation::Describe(Type<NorthCameraArrowRotation>& type) {
    type.Setting("northTarget", &NorthCameraArrowRotation::northTarget)
        .Setting("rotationOffset", &NorthCameraArrowRotation::rotationOffset)
        .Setting("rotationAxis", &NorthCameraArrowRotation::rotationAxis)
        .Setting("useLocalSpace", &NorthCameraArrowRotation::useLocalSpace)
        .Setting("fixRotationChildren", &NorthCameraArrowRotation::fixRotationChildren)
        .Setting("cameraFieldOfView", &NorthCameraArrowRotation::cameraFieldOfView)
        .Operation("Turn", &NorthCameraArrowRotation::Turn);
}

} // namespace Morvana
