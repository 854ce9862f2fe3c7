/*
 * Gathers the visible graphics of a canvas as draw items, batches them and keeps the result in GL
 * buffers. Update collects on each call but uploads only if the items differ from those last
 * uploaded; Bind then selects the vertex array for drawing. Collect multiplies matrices and alpha
 * on the way, so moving or fading a graphic counts as a change.
 */
#include "engine/ui/canvas/CanvasMesh.h"

#include "engine/base/PerRun.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/internal/canvas/CanvasWalk.h"
#include "engine/ui/internal/text/GlyphAtlas.h"

namespace Engine {
namespace {

// Half of one step in an 8-bit channel: anything fainter would round to 0.
constexpr float kLeastVisibleAlpha = 0.5f / 255;
constexpr float kLeastScale = 1e-4f;

/// Puts the lower-left corner of an upright rectangle on a pixel's corner, which its mesh counts on to be crisp.
void SnapToPixels(Matrix4& toCanvas, const Rect& rect) {
    constexpr float kMostTilt = 1e-4f;
    // Off the half, where centred rectangles fall and rounding noise would make them flicker.
    constexpr float kRoundUpFrom = 0.49f;
    if (std::abs(toCanvas(1, 0)) > kMostTilt || std::abs(toCanvas(0, 1)) > kMostTilt)
        return;
    for (int axis : {0, 1}) {
        const float corner = toCanvas(axis, axis) * rect.Min()[axis] + toCanvas(axis, 3);
        // A corner at 10.3 moves to 10, since floor(10.81) is 10, while one at 10.5 moves to 11.
        toCanvas(axis, 3) += std::floor(corner + 1 - kRoundUpFrom) - corner;
    }
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // Types other than float are normalized, so a color byte of 255 reaches the shader as 1. The
    // pointer refers to the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(UiBatches::Vertex),
                          reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& content) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(content.size() * sizeof(T)), content.data(), GL_DYNAMIC_DRAW);
}

} // namespace

UiCounters& UiCounters::Get() {
    static PerRun<UiCounters> counters;
    return *counters;
}

CanvasMesh::~CanvasMesh() {
    // Zero means that nothing was ever uploaded, and then no GL call is made.
    if (mVertexArray) {
        glDeleteVertexArrays(1, &mVertexArray);
        glDeleteBuffers(2, mBuffers);
    }
}

void CanvasMesh::Update(const Canvas& canvas) {
    const int generation = GlyphAtlas::Get().Generation();
    Collect(canvas);
    // The atlas filled up on the way, and the first labels lost their glyphs.
    if (generation != GlyphAtlas::Get().Generation())
        Collect(canvas);
    if (mItems == mItemsOnGpu)
        return;
    Upload(BatchItems(mItems));
    // Remembers what was uploaded for the next comparison and leaves the old vector's memory for
    // the next Collect.
    std::swap(mItems, mItemsOnGpu);
}

void CanvasMesh::Bind() const {
    glBindVertexArray(mVertexArray);
}

void CanvasMesh::Collect(const Canvas& canvas) {
    mItems.clear();
    const bool overlay = canvas.IsOverlay();
    const Matrix4 worldToPixels = canvas.WorldToPixels();
    WalkCanvas(canvas, [&](Graphic& graphic, const Surroundings& around) {
        Color tint = graphic.Tint();
        tint.a *= around.groups.alpha;
        // Written as a negated comparison so that a NaN alpha is skipped too; the scale check
        // below works the same way.
        if (!(tint.a >= kLeastVisibleAlpha))
            return;
        const Rect rect = graphic.GetRect().LocalRect();
        const Matrix4& toWorld = graphic.GetObject().LocalToWorld();
        Matrix4 toCanvas = overlay ? toWorld : worldToPixels * toWorld;
        const float scale = std::max(toCanvas.columns[0].XYZ().Length(), toCanvas.columns[1].XYZ().Length());
        if (!(scale > kLeastScale))
            return;
        // The argument is the size of a pixel in the graphic's own units: 0.5 at a scale of 2. The
        // check above keeps this division away from zero.
        const UiMesh& mesh = graphic.MeshAt(1 / scale);
        if (mesh.indices.empty())
            return;
        if (graphic.SnapsToPixels())
            SnapToPixels(toCanvas, rect);
        mItems.push_back({&mesh, graphic.MeshVersion(), toCanvas, tint, graphic.ShownTexture(), around.clip});
    });
}

void CanvasMesh::Upload(const UiBatches& batched) {
    ++UiCounters::Get().canvasesBatched;
    ++mRevision;
    if (!mVertexArray) {
        glGenVertexArrays(1, &mVertexArray);
        glGenBuffers(2, mBuffers);
    }
    // The vertex array must be bound first, because it records the element buffer and the
    // attributes set below.
    Bind();
    Fill(GL_ARRAY_BUFFER, mBuffers[0], batched.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mBuffers[1], batched.indices);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(UiBatches::Vertex, position));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(UiBatches::Vertex, color));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(UiBatches::Vertex, uv));
    mBatches = batched.batches;
}

} // namespace Engine
