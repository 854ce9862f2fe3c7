/*
 * Draws objects into textures by placing a temporary camera around them. The single-view Preview
 * is the core: it measures the objects, creates the camera, may move them to an isolation layer,
 * renders, and puts everything back. The grid version calls it once per view and pastes the
 * pictures together, while the material version builds a quad and passes it through the same path.
 * The scene itself is altered during a call, so cleanup rests on scope guards that also run when
 * rendering throws.
 */
#include "morvana/render/internal/capture/MorvanaCamPreview.h"

#include "engine/base/ScopeGuard.h"

using namespace Engine;

namespace Morvana::MorvanaCamPreview {
namespace {

constexpr int kMaterialLayer = 31;
// The full vertical angle in degrees; CreatePreviewCamera halves it and converts it to radians.
constexpr float kMaterialFieldOfView = 45;

Shared<Texture> WithoutMips(Bitmap picture) {
    const Shared<Texture> texture = MakeAsset<Texture>(std::move(picture));
    texture->filter = TextureFilter::Bilinear;
    return texture;
}

// Starting from no box rather than a default one keeps the origin out of the bounds of objects
// that lie far from it.
void Enclose(std::optional<Box>& bounds, const Box& more) {
    if (bounds)
        bounds->Enclose(more);
    else
        bounds = more;
}

} // namespace

Shared<Texture> Preview(const ObjectList& objects, Quaternion rotation, float fieldOfView,
                        const PreviewOptions& options) {
    Camera& camera = CreatePreviewCamera(objects, rotation, fieldOfView, options);
    std::vector<std::pair<Object*, int>> formerLayers;
    // Set up before the first layer changes, so that an exception midway still restores the layers
    // recorded so far. It reads formerLayers by reference and therefore sees entries added later.
    // It runs after the returned texture has been built, when the camera is no longer needed.
    const ScopeGuard cleanUp([&] {
        for (const auto& [object, layer] : formerLayers)
            object->SetLayer(layer);
        camera.GetObject().DestroyNow();
    });
    if (options.isolationLayer) {
        camera.cullingMask = options.extraMask | LayerMask::Of(*options.isolationLayer);
        for (const Ref<MeshRenderer>& renderer : RenderersUnder(objects)) {
            Object& object = renderer->GetObject();
            // The former layer must be recorded before SetLayer overwrites it.
            formerLayers.emplace_back(&object, object.GetLayer());
            object.SetLayer(*options.isolationLayer);
        }
    }
    return RenderToTexture(camera, options.width, options.height, options.antiAliasing);
}

Shared<Texture> Preview(const ObjectList& objects, const std::vector<Vector4>& views, int viewsPerRow,
                        const PreviewOptions& options) {
    const int count = int(views.size());
    // Fewer views than a full row narrow the grid to the views there are, so no empty columns are
    // drawn. Zero views or a viewsPerRow below 1 end in the error below, which also protects the
    // divisions by columns.
    const int columns = std::min(viewsPerRow, count);
    if (columns < 1) {
        Log::Error("[MorvanaCamPreview] A grid preview needs at least one view, and at least one per row");
        return nullptr;
    }
    PreviewOptions cell = options;
    cell.width /= columns;
    // The row count is rounded up: 5 views at 3 per row need (5 + 2) / 3 = 2 rows. A 256x256
    // picture then has cells of 85x128, and the integer division leaves one pixel column on the
    // right without a view.
    cell.height /= (count + columns - 1) / columns;

    Bitmap grid(options.width, options.height);
    for (int index = 0; index < count; ++index) {
        const Shared<Texture> view = Preview(objects, Quaternion::Euler(views[index].XYZ()), views[index].w, cell);
        // Block positions count from the bottom, hence the subtraction that puts the first row on
        // top. With cells of 85x128 in a 256x256 picture, index 0 lands at (0, 128) and index 4 at
        // (85, 0).
        grid.SetBlock(cell.width * (index % columns), options.height - cell.height * (index / columns + 1),
                      view->Pixels());
    }
    return WithoutMips(std::move(grid));
}

Shared<Texture> Preview(const Shared<Material>& material, MaterialPreviewType type, int width, int height) {
    if (type != MaterialPreviewType::Quad)
        throw std::invalid_argument("preview type not supported");
    return MaterialPreviewQuad(material, width, height);
}

Shared<Texture> MaterialPreviewQuad(const Shared<Material>& material, int width, int height) {
    Object& quad = Object::Create("Quad");
    const ScopeGuard destroy([&] { quad.DestroyNow(); });
    quad.SetEulerAngles({90, 0, 0});
    MeshRenderer::AddTo(quad, Mesh::Quad(), {material});
    // The camera takes the quad's own rotation and so faces it squarely. The isolation layer keeps
    // the rest of the scene out of the picture.
    return Preview({quad}, quad.Rotation(), kMaterialFieldOfView,
                   {.width = width, .height = height, .isolationLayer = kMaterialLayer});
}

Camera& CreatePreviewCamera(const ObjectList& objects, Quaternion rotation, float fieldOfView,
                            const PreviewOptions& options) {
    // Measured in the camera's orientation, so that extents x and y are half the width and height
    // as seen and z is half the depth.
    const Box bounds = GetObjectsBounds(objects, Matrix4::Compose({}, rotation.Inverse()));
    const float vertical = fieldOfView / 2 * kDegreesToRadians;
    const float horizontal = std::atan(float(options.width) / float(options.height) * std::tan(vertical));
    // Far enough for the wider demand of the two axes, plus half the depth so that the nearest
    // face fits as well. With a 90 degree field of view, a square picture, coverage 1 and extents
    // of 1, the tangents are 1 and the distance is 1 + 1 = 2. Coverage scales the half angles, not
    // the lengths.
    const float distance =
        bounds.extents.z + std::max(bounds.extents.x / std::tan(horizontal * options.viewportCoverage),
                                    bounds.extents.y / std::tan(vertical * options.viewportCoverage));

    Object& object = Object::Create("PreviewCam");
    // The centre is still in the rotated frame; stepping back along forward there and then
    // applying the rotation gives the world position.
    object.SetPosition(rotation * (bounds.center - kForward * distance));
    object.SetRotation(rotation);
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.background = options.background;
    camera.clear = options.clear;
    return camera;
}

Shared<Texture> RenderToTexture(Camera& camera, int width, int height, int antiAliasing) {
    return WithoutMips(camera.RenderToBitmap(width, height, antiAliasing));
}

Box GetObjectsBounds(const ObjectList& objects) {
    std::optional<Box> bounds;
    for (const Ref<MeshRenderer>& renderer : RenderersUnder(objects))
        Enclose(bounds, renderer->Bounds());
    return bounds.value_or(Box());
}

// Transforms each vertex instead of a ready-made box, which would grow when turned and frame the
// objects too loosely. The cost therefore rises with the vertex count.
Box GetObjectsBounds(const ObjectList& objects, const Matrix4& matrix) {
    std::optional<Box> bounds;
    for (const Ref<Object>& object : objects) {
        for (const MeshShape* shape : object->GetAllInChildren<MeshShape>()) {
            if (!shape->mesh)
                continue;
            const Matrix4 toFrame = matrix * shape->GetObject().LocalToWorld();
            for (Vector3 vertex : shape->mesh->Data().positions)
                Enclose(bounds, {toFrame.TransformPoint(vertex)});
        }
    }
    return bounds.value_or(Box());
}

} // namespace Morvana::MorvanaCamPreview
