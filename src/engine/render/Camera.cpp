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

void CameraProjection::WorldToScreen(const PointColumns& points, PointColumns& onScreen) const {
    const std::size_t count = points.Size();
    onScreen.Resize(count);
    const float* __restrict inX = points.x.data();
    const float* __restrict inY = points.y.data();
    const float* __restrict inZ = points.z.data();
    float* __restrict outX = onScreen.x.data();
    float* __restrict outY = onScreen.y.data();
    float* __restrict outZ = onScreen.z.data();
    // The same sums as the matrices' products, in the same order, point by point: a lane of the vector registers
    // rounds as the scalar code does, so that the results are the same to the bit. A point is multiplied by the
    // matrix's columns and the last column added, which its w of 1 leaves as it is; of the clip point only x, y and w
    // are used.
    const Vector4* view = worldToView.columns;
    const Vector4* clip = projection.columns;
    const float vx0 = view[0].x, vx1 = view[1].x, vx2 = view[2].x, vx3 = view[3].x;
    const float vy0 = view[0].y, vy1 = view[1].y, vy2 = view[2].y, vy3 = view[3].y;
    const float vz0 = view[0].z, vz1 = view[1].z, vz2 = view[2].z, vz3 = view[3].z;
    const float cx0 = clip[0].x, cx1 = clip[1].x, cx2 = clip[2].x, cx3 = clip[3].x;
    const float cy0 = clip[0].y, cy1 = clip[1].y, cy2 = clip[2].y, cy3 = clip[3].y;
    const float cw0 = clip[0].w, cw1 = clip[1].w, cw2 = clip[2].w, cw3 = clip[3].w;
    const float left = pixels.x, bottom = pixels.y, width = pixels.width, height = pixels.height;
    for (std::size_t i = 0; i < count; ++i) {
#ifdef __clang__
        // Nor may a product and a sum be fused here, which the scalar code, spread over the vectors' operators, is not.
#pragma clang fp contract(off)
#endif
        const float x = inX[i], y = inY[i], z = inZ[i];
        const float inViewX = vx0 * x + vx1 * y + vx2 * z + vx3;
        const float inViewY = vy0 * x + vy1 * y + vy2 * z + vy3;
        const float inViewZ = vz0 * x + vz1 * y + vz2 * z + vz3;
        const float clipX = cx0 * inViewX + cx1 * inViewY + cx2 * inViewZ + cx3;
        const float clipY = cy0 * inViewX + cy1 * inViewY + cy2 * inViewZ + cy3;
        const float clipW = cw0 * inViewX + cw1 * inViewY + cw2 * inViewZ + cw3;
        // A point in the camera's plane has no viewport point: it comes out as the origin.
        const bool flat = clipW == 0;
        const float viewportX = flat ? 0.0f : 0.5f + clipX / clipW / 2;
        const float viewportY = flat ? 0.0f : 0.5f + clipY / clipW / 2;
        outX[i] = left + viewportX * width;
        outY[i] = bottom + viewportY * height;
        outZ[i] = flat ? 0.0f : inViewZ;
    }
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
