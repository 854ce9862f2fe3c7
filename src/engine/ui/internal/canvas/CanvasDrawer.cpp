/*
 * Draws the canvases' batched meshes with two shader programs, one plain and one that fades pixels
 * out at a clip's edges. Each pass first updates the canvases, then brings a shown canvas's mesh
 * up to date, and only then reads its batches. A batch without a texture of its own samples the
 * shared glyph atlas, whose pending changes are uploaded just before the draw. The fingerprint
 * takes the same path through the canvases but hashes what they would look like in place of
 * drawing it.
 */
#include "engine/ui/internal/canvas/CanvasDrawer.h"

#include "engine/base/PerRun.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasMesh.h"
#include "engine/ui/internal/text/GlyphAtlas.h"

namespace Engine {
namespace {

// Mesh positions are in canvas pixels. They are also passed on untransformed as `vPixel`, because
// the clip is tested in that space.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 pixelsToClip;
out vec4 vColor;
out vec2 vUv;
out vec2 vPixel;
void main() {
    gl_Position = pixelsToClip * vec4(position, 1.0);
    vColor = color;
    vUv = uv;
    vPixel = position.xy;
})";

// Coverage is the signed distance to a rounded box, turned into a soft edge one unit wide. With a
// half size of (50, 20) and a radius of 8, the point (50, 0) gives a corner of (8, -12), a
// distance of 0 and so a coverage of 0.5; the point (50, 20) lies 3.3 outside the rounded corner
// and gets 0. The colour is written premultiplied by its alpha, so blending has to take the source
// with a factor of GL_ONE.
constexpr std::string_view kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
in vec4 vColor;
in vec2 vUv;
out vec4 result;
#ifdef CLIPPED
in vec2 vPixel;
uniform vec4 bounds;
uniform vec3 toShapeX;
uniform vec3 toShapeY;
uniform vec3 shape; // half size, corner radius
float Coverage() {
    vec2 inside = min(vPixel - bounds.xy, bounds.zw - vPixel);
    vec3 point = vec3(vPixel, 1.0);
    vec2 corner = abs(vec2(dot(toShapeX, point), dot(toShapeY, point))) - shape.xy + shape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
    return clamp(min(min(inside.x, inside.y), -outside) + 0.5, 0.0, 1.0);
}
#else
float Coverage() { return 1.0; }
#endif
void main() {
    vec4 color = vColor * texture(picture, vUv);
    result = vec4(color.rgb, 1.0) * (color.a * Coverage());
})";

/// The GL objects that all canvases share.
class CanvasDrawer {
public:
    CanvasDrawer() {
        glGenTextures(1, &mAtlas);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mAtlas);
        // Storage starts with undefined contents. A new GlyphAtlas reports itself as cleared,
        // which makes BindAtlas write zeros before its first glyphs.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
        mAtlasBytes.Set(ImageBytes(GlyphAtlas::kSide, GlyphAtlas::kSide, 1));
        // The atlas holds coverage only, and reads as white of that opacity.
        for (const auto& [name, value] : {std::pair{GL_TEXTURE_SWIZZLE_R, GL_ONE},
                                          {GL_TEXTURE_SWIZZLE_G, GL_ONE},
                                          {GL_TEXTURE_SWIZZLE_B, GL_ONE},
                                          {GL_TEXTURE_SWIZZLE_A, GL_RED},
                                          {GL_TEXTURE_MIN_FILTER, GL_LINEAR},
                                          {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                          {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}})
            glTexParameteri(GL_TEXTURE_2D, GLenum(name), value);
    }
    // A copy would delete the same texture name a second time.
    CanvasDrawer(const CanvasDrawer&) = delete;
    ~CanvasDrawer() { glDeleteTextures(1, &mAtlas); }

    // Batches are drawn in the order they are stored, as later ones blend over earlier ones.
    void Draw(const CanvasMesh& mesh, const Matrix4& pixelsToClip) {
        for (const UiBatches::Batch& batch : mesh.Batches()) {
            if (batch.texture)
                batch.texture->Bind(0);
            else
                BindAtlas();
            // Unclipped batches are spared the distance computation for every pixel.
            const GlProgram& program = batch.clip ? mClipped : mPlain;
            program.Use();
            // Uniforms go to the program in use, so this and SetClip must come after Use().
            glUniformMatrix4fv(program.Location("pixelsToClip"), 1, GL_FALSE, pixelsToClip.Data());
            if (batch.clip)
                SetClip(*batch.clip);
            mesh.Bind();
            // With an index buffer bound, the last argument is a byte offset into it: a first
            // index of 6 becomes 24.
            GlDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
            Rendering::Get().CountDraw(int64_t(batch.indexCount / 3));
        }
        // Leaves no mesh's vertex array bound, so that a later change of buffers cannot alter it.
        glBindVertexArray(0);
    }

private:
    void BindAtlas() const {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mAtlas);
        // Taking the changes also empties them, so they must be uploaded here or they are lost.
        // Later atlas batches find nothing left to do.
        const GlyphAtlas::Changes changes = GlyphAtlas::Get().TakeChanges();
        // A clearing comes with at least the piece for the solid block, so no pieces also means no
        // clearing.
        if (changes.pieces.empty())
            return;
        // Rows are packed at one byte a pixel. The default alignment of 4 would read a row 7
        // pixels wide as 8 bytes and skew the picture.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (changes.cleared) {
            // A band at a time, which passes.
            constexpr int kRows = 64;
            // The last band is as high as the others, so kSide must be a multiple of kRows: GL
            // rejects an upload that reaches past the texture.
            const std::vector<uint8_t> zeros(size_t{GlyphAtlas::kSide} * kRows);
            for (int row = 0; row < GlyphAtlas::kSide; row += kRows)
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, GlyphAtlas::kSide, kRows, GL_RED, GL_UNSIGNED_BYTE,
                                zeros.data());
        }
        // Pieces go in after the zeros, which would otherwise wipe them.
        for (const GlyphAtlas::Piece& piece : changes.pieces)
            glTexSubImage2D(GL_TEXTURE_2D, 0, piece.x, piece.y, piece.width, piece.height, GL_RED, GL_UNSIGNED_BYTE,
                            piece.coverage.data());
        // Back to GL's default, which other uploads may count on.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    void SetClip(const UiClip& clip) const {
        // Two corners, not a corner and a size: the shader subtracts the pixel from `bounds.zw`.
        glUniform4f(mClipped.Location("bounds"), clip.bounds.x, clip.bounds.y, clip.bounds.Max().x,
                    clip.bounds.Max().y);
        glUniform3f(mClipped.Location("toShapeX"), clip.toShapeX.x, clip.toShapeX.y, clip.toShapeX.z);
        glUniform3f(mClipped.Location("toShapeY"), clip.toShapeY.x, clip.toShapeY.y, clip.toShapeY.z);
        glUniform3f(mClipped.Location("shape"), clip.halfSize.x, clip.halfSize.y, clip.radius);
    }

    GlProgram mPlain{"UI", kVertexShader, kFragmentShader};
    // The shader text begins with a line break, which ends the #define line; without it the
    // directive would swallow the first line of the shader.
    GlProgram mClipped{"masked UI", kVertexShader, "#define CLIPPED" + std::string(kFragmentShader)};
    GLuint mAtlas = 0;
    /// Counted among the textures in the statistics.
    LiveBytes<Texture> mAtlasBytes;
};

PerRun<CanvasDrawer> drawer;

} // namespace

void DrawCanvases(const DrawView& view) {
    UpdateCanvases();
    for (const Ref<Canvas>& canvas : Canvas::InDrawOrder()) {
        // The camera is null in the overlay's pass.
        if (!canvas->IsShownBy(view.camera.Get()))
            continue;
        CanvasMesh& mesh = canvas->GetMesh();
        mesh.Update(*canvas);
        if (mesh.Batches().empty())
            continue;
        // An overlay is flattened, so that no depth is ever clipped.
        const Matrix4 pixelsToWorld =
            view.camera ? canvas->WorldToPixels().Inverse() : Matrix4::Compose({}, {}, {1, 1, 0});
        glEnable(GL_BLEND);
        // Canvases seen by a camera can be hidden by the scene in front of them; the overlay
        // covers whatever was drawn before.
        GlSwitch(GL_DEPTH_TEST, bool(view.camera));
        // Applied from right to left: canvas pixels to world, then world to clip space.
        drawer->Draw(mesh, view.worldToClip * pixelsToWorld);
    }
}

void FingerprintCanvases(const Camera& camera, Fingerprint& print) {
    UpdateCanvases();
    for (const Ref<Canvas>& canvas : Canvas::InDrawOrder()) {
        if (!canvas->IsShownBy(&camera))
            continue;
        // Inside the loop, so that a camera which shows no canvas asks for no context.
        Window::RequireContext();
        CanvasMesh& mesh = canvas->GetMesh();
        mesh.Update(*canvas);
        // The matrix is added beside the revision, so a canvas that only moves also changes the
        // print.
        print.Add(canvas.Id(), canvas->WorldToPixels(), mesh.Revision());
        // Textures add themselves, since their pictures are not part of the mesh. Batches on the
        // glyph atlas add nothing here.
        for (const UiBatches::Batch& batch : mesh.Batches()) {
            if (batch.texture)
                batch.texture->AddTo(print);
        }
    }
}

} // namespace Engine
