#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/graphics/CircleGraphic.h"
#include "morvana/toolbox/maths/AxisVectors.h"
#include "morvana/toolbox/maths/Ranges.h"

#include <limits>

namespace Morvana {

/// The camera that draws an object: the first enabled one whose culling mask holds the object's layer. It is kept
/// while its object is active and, when the mask is rechecked, while it still sees the layer.
class TargetCameraCache {
public:
    explicit TargetCameraCache(bool rechecksMask) : mRechecksMask(rechecksMask) {}

    Engine::Camera* Get(const Engine::Object& object);
    /// Looks again, caching nothing.
    static Engine::Camera* Find(const Engine::Object& object);

private:
    bool mRechecksMask;
    Engine::Ref<Engine::Camera> mCached;
};

/// The rotation of a setting in Euler degrees, worked out again only when the setting changes: billboards apply theirs
/// every frame.
class EulerRotationCache {
public:
    Engine::Quaternion Of(Engine::Vector3 angles);
    /// `rotation` followed by that of `angles`.
    Engine::Quaternion After(Engine::Quaternion rotation, Engine::Vector3 angles) {
        return angles == Engine::Vector3{} ? rotation : rotation * Of(angles);
    }

private:
    Engine::Vector3 mAngles;
    Engine::Quaternion mRotation;
};

/// The rotation that points +Z along `direction` with the world up as up; none for a direction of about no length.
Engine::Quaternion FacingRotation(Engine::Vector3 direction);
/// Minus the camera's forward axis, flattened onto the ground when `yawOnly`, normalised.
Engine::Vector3 AwayFromScreen(Engine::Vector3 cameraForward, bool yawOnly);

/// The signed angle in degrees, about the vertical, from the camera's heading to north; the camera's up axis gives the
/// heading when it looks almost straight down or up.
float NorthArrowAngle(Engine::Vector3 cameraForward, Engine::Vector3 cameraUp, Engine::Vector3 north);
/// The share of a circle that a field of view covers, in percent, rounded half to even.
int FieldOfViewFillPercent(float fieldOfView);

/// Turns its renderer's object, just before each drawing of it, so that it lies parallel to the target camera's screen.
class BillboardRendererBehaviour : public Engine::Component {
public:
    /// Euler degrees, applied after facing.
    Engine::Vector3 rotationOffset;
    bool yawRotationOnly = false;

    Engine::Camera* TargetCamera() { return mCamera.Get(GetObject()); }
    Engine::Camera* GetTargetCamera() const { return TargetCameraCache::Find(GetObject()); }
    /// Faces the target camera now.
    void Face();

    static void Describe(Engine::Type<BillboardRendererBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCameraDraws(Engine::Camera& drawing);

    TargetCameraCache mCamera{true};
    EulerRotationCache mOffset;
};

/// Turns its object to face the target camera every frame.
class CameraFacingBillboard : public Engine::Component {
public:
    enum class CameraFacingBillboardMode {
        /// The forward axis points at the camera.
        LookAt,
        /// Parallel to the screen, but upright.
        LookAtYawOnly,
        /// Parallel to the screen.
        Parrallele,
    };

    CameraFacingBillboardMode mode = CameraFacingBillboardMode::LookAtYawOnly;
    /// Euler degrees, applied after facing.
    Engine::Vector3 rotationOffset;

    Engine::Camera* TargetCamera() { return mCamera.Get(GetObject()); }
    Engine::Camera* GetTargetCamera() const { return TargetCameraCache::Find(GetObject()); }
    void Face();

    static void Describe(Engine::Type<CameraFacingBillboard>& type);

private:
    void OnEnabled() override { Face(); }
    void OnFrame() override { Face(); }

    TargetCameraCache mCamera{false};
    EulerRotationCache mOffset;
};

/// Tells, through its events, whether its object's front side faces the target camera, so that a label seen from
/// behind can be hidden.
class CameraHidingBillboard : public Engine::Component {
public:
    AxisVector3 frontAxis;
    Engine::WiredEvent<bool> onEventChange;
    Engine::WiredEvent<bool> onEventChangeInverted;
    Engine::WiredEvent<> onEventChangeTrue;
    Engine::WiredEvent<> onEventChangeFalse;

    bool State() const { return _state; }
    /// Raises the events when the value changes.
    void SetState(bool facing);
    /// Takes the state from the camera, raising the events when it changes or when forced.
    void UpdateFunction(bool force);

    Engine::Camera* TargetCamera() { return mCamera.Get(GetObject()); }
    Engine::Camera* GetTargetCamera() const { return TargetCameraCache::Find(GetObject()); }

    static void Describe(Engine::Type<CameraHidingBillboard>& type);

private:
    void OnEnabled() override { UpdateFunction(true); }
    void OnFrame() override { UpdateFunction(false); }
    void Dispatch();

    bool _state = false;
    TargetCameraCache mCamera{false};
};

/// Keeps its object at one size on the screen under an orthographic camera, from the scale that it had when first
/// enabled; that scale comes back when it is disabled.
class ConstantScreenSizeScale : public Engine::Component {
public:
    Engine::Vector3 scaleMultiplier{1, 1, 1};
    RangeFloat mLimit{0, std::numeric_limits<float>::infinity()};

    /// Takes the scale to start from, once in the component's life.
    void Init();
    Engine::Camera* TargetCamera() { return mCamera.Get(GetObject()); }
    Engine::Camera* GetTargetCamera() const { return TargetCameraCache::Find(GetObject()); }

    static void Describe(Engine::Type<ConstantScreenSizeScale>& type);

protected:
    /// The local scale for a visible world height of `worldHeight` on a screen `screenHeight` pixels high.
    virtual Engine::Vector3 ScaleFor(float worldHeight, float screenHeight) const = 0;

    Engine::Vector3 initialScale{1, 1, 1};

private:
    void OnEnabled() override { Init(); }
    void OnDisabled() override;
    void OnFrame() override;

    bool isInit = false;
    TargetCameraCache mCamera{true};
};

/// The same, `pixelSize` pixels per world unit of the object's own scale.
class ConstantObjectPixelSizeScale : public ConstantScreenSizeScale {
public:
    float pixelSize = 2;

    static void Describe(Engine::Type<ConstantObjectPixelSizeScale>& type);

private:
    Engine::Vector3 ScaleFor(float worldHeight, float screenHeight) const override;
};

/// The same, `sizeInCentimeter` centimetres of the screen per world unit of the object's own scale.
class ConstantObjectSizeScale : public ConstantScreenSizeScale {
public:
    float sizeInCentimeter = 2;

    static void Describe(Engine::Type<ConstantObjectSizeScale>& type);

private:
    Engine::Vector3 ScaleFor(float worldHeight, float screenHeight) const override;
};

/// Turns a compass arrow by the camera's heading against north, and shows the camera's field of view as a sector.
class NorthCameraArrowRotation : public Engine::Component {
public:
    /// Its forward axis points north.
    Engine::Ref<Engine::Object> northTarget;
    /// Degrees.
    float rotationOffset = 0;
    AxisVector3 rotationAxis;
    bool useLocalSpace = true;
    /// Kept unturned.
    std::vector<Engine::Ref<Engine::Object>> fixRotationChildren;
    Engine::Ref<Engine::CircleGraphic> cameraFieldOfView;

    Engine::Camera* TargetCamera() { return mCamera.Get(GetObject()); }
    Engine::Camera* GetTargetCamera() const { return TargetCameraCache::Find(GetObject()); }
    void Turn();

    static void Describe(Engine::Type<NorthCameraArrowRotation>& type);

private:
    void OnFrame() override { Turn(); }

    TargetCameraCache mCamera{false};
};

} // namespace Morvana
