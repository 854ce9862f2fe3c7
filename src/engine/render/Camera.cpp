#include "engine/render/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/base/ScopeGuard.h"
#include "engine/device/Device.h"
#include "engine/image/Panorama.h"
#include "engine/render/Rendering.h"

#include <algorithm>

namespace Engine {
namespace {

PerRun<std::vector<Ref<Camera>>> enabledCameras;

/// Has `draw` turn the camera to the faces of a cube, which it sees square and 90 degrees wide, and then gives the
/// camera back its settings and its turn, however `draw` ends.
template <class Draw>
void AsCubeFaces(Camera& camera, std::optional<float> aspect, const Draw& draw) {
    Object& object = camera.GetObject();
    const ScopeGuard restore([&, settings = CameraSettings(camera), rotation = object.LocalRotation()] {
        static_cast<CameraSettings&>(camera) = settings;
        object.SetLocalRotation(rotation);
    });
    camera.fieldOfView = 90;
    camera.orthographic = false;
    camera.viewport = {0, 0, 1, 1};
    camera.customAspect = aspect;
    camera.customProjection.reset();
    draw(object);
}

} // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : *enabledCameras) {
        if (camera->GetObject().Tag() == "MainCamera")
            return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::AllEnabled() {
    std::vector<Ref<Camera>> cameras = *enabledCameras;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Camera* Camera::FirstSeeing(int layer) {
    for (const Ref<Camera>& camera : AllEnabled())
        if (camera->cullingMask.Contains(layer))
            return camera.Get();
    return nullptr;
}

void Camera::CopyFrom(const Camera& other) {
    static_cast<CameraSettings&>(*this) = other;
    GetObject().SetPosition(other.GetObject().Position());
    GetObject().SetRotation(other.GetObject().Rotation());
}

Rect Camera::PixelRect() const {
    const Vector2 size =
        target ? Vector2(float(target->Width()), float(target->Height())) : Device::Current().ScreenSize();
    const auto toPixels = [size](Vector2 fraction) {
        return Vector2(float(RoundToInt(Clamp01(fraction.x) * size.x)),
                       float(RoundToInt(Clamp01(fraction.y) * size.y)));
    };
    return Rect::FromCorners(toPixels(viewport.Min()), toPixels(viewport.Max()));
}

Rect Camera::ScreenRect() const {
    return presentedBy ? presentedBy->PixelRect() : PixelRect();
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return customAspect.value_or(pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1);
}

Matrix4 Camera::Projection() const {
    if (customProjection)
        return *customProjection;
    if (!orthographic)
        return Matrix4::Perspective(Clamp(fieldOfView, 0.001f, 179), Aspect(), nearClip, farClip);
    const float halfWidth = orthographicSize * Aspect();
    return Matrix4::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Matrix4 Camera::WorldToView() const {
    const Quaternion turn = GetObject().Rotation().Inverse();
    return Matrix4::Compose(turn * -GetObject().Position(), turn);
}

Vector3 CameraProjection::WorldToViewport(Vector3 point) const {
    const Vector3 inView = worldToView.TransformPoint(point);
    const Vector4 clip = projection * Vector4(inView, 1);
    if (clip.w == 0)
        return {};
    return {0.5f + clip.x / clip.w / 2, 0.5f + clip.y / clip.w / 2, inView.z};
}

Vector3 CameraProjection::WorldToScreen(Vector3 point) const {
    const Vector3 inViewport = WorldToViewport(point);
    return Vector3(pixels.Min() + inViewport.XY() * pixels.Size(), inViewport.z);
}

Vector2 CameraProjection::ScreenToViewport(Vector2 point) const {
    return (point - pixels.Min()) / Max(pixels.Size(), {1, 1});
}

CameraProjection Camera::Snapshot() const {
    return {.worldToView = WorldToView(), .projection = Projection(), .pixels = ScreenRect()};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    // Solved directly: inverting the projection loses most digits to its depth range.
    const Matrix4 projection = Projection();
    const Vector4 onAxis = projection * Vector4(0, 0, point.z, 1);
    const Vector3 inView(((2 * point.x - 1) * onAxis.w - onAxis.x) / projection(0, 0),
                         ((2 * point.y - 1) * onAxis.w - onAxis.y) / projection(1, 1), point.z);
    return GetObject().Position() + GetObject().Rotation() * inView;
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    return ViewportToWorld(Vector3(ScreenToViewport(point.XY()), point.z));
}

Ray Camera::ViewportRay(Vector2 point) const {
    const Vector3 origin = ViewportToWorld(Vector3(point, nearClip));
    return {origin, (ViewportToWorld(Vector3(point, farClip)) - origin).Normalized()};
}

void Camera::Render() {
    Rendering::Get().DrawCamera(*this);
}

Bitmap Camera::RenderToBitmap(int width, int height, int samples) {
    const ScopeGuard restore([this, previous = target] { target = previous; });
    target = MakeAsset<RenderTexture>(width, height, samples);
    Render();
    return target->Read();
}

void Camera::RenderToCubemap(CubeRenderTexture& cube, int faceMask) {
    // The cube's faces have no aspect of their own: it is set.
    AsCubeFaces(*this, 1.0f, [&](Object& object) {
        for (int face = 0; face < CubeRenderTexture::kFaces; ++face) {
            if (faceMask & (1 << face)) {
                object.SetRotation(CubeRenderTexture::FaceRotation(face));
                Rendering::Get().DrawCameraFace(*this, cube, face);
            }
        }
    });
    cube.FinishFaces();
}

Bitmap Camera::RenderPanorama(int width) {
    const Quaternion facing = GetObject().Rotation();
    // At this size the middle of a face is as fine as the panorama's equator.
    const int side = CeilToInt(width / kPi);
    CubeMap faces;
    // Square pictures give the aspect.
    AsCubeFaces(*this, std::nullopt, [&](Object& object) {
        for (size_t face = 0; face < faces.size(); ++face) {
            object.SetRotation(facing * CubeFaceRotation(face));
            faces[face] = RenderToBitmap(side, side);
        }
    });
    return CubeToEquirectangular(faces, width);
}

void Camera::OnEnabled() {
    enabledCameras->push_back(this);
}

void Camera::OnDisabled() {
    std::erase(*enabledCameras, Ref(this));
}

void Camera::Describe(Type<Camera>& type) {
    type.Unique()
        .Setting("fieldOfView", &Camera::fieldOfView)
        .Setting("orthographic", &Camera::orthographic)
        .Setting("orthographicSize", &Camera::orthographicSize)
        .Setting("nearClip", &Camera::nearClip)
        .Setting("farClip", &Camera::farClip)
        .Setting("depth", &Camera::depth)
        .Setting("viewport", &Camera::viewport)
        .Setting("cullingMask", &Camera::cullingMask)
        .Setting("clear", &Camera::clear)
        .Setting("background", &Camera::background)
        .Setting("target", &Camera::target)
        .Setting("presented", &Camera::presented)
        .Operation("Render", &Camera::Render);
}

} // namespace Engine
