/*
 * Gives cameras a texture to draw into, backed by one framebuffer or two. With several samples,
 * drawing goes to `mSceneFramebuffer`, and `BindResult` averages it into `mResultFramebuffer`,
 * which wraps the texture itself; with one sample the latter serves both ends. `CreateBuffers`
 * makes the GL objects at the first `BeginScene` or `BindResult`, not in the constructor.
 * `mUnresolved` carries the state between the two calls, so `Read` and `CopyTo` go through
 * `BindResult` before they touch any pixels.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl31.h>
#include <fmt/format.h>

#include <bit>

namespace Engine {
namespace {

/// Averages the samples of each pixel, in their order, as GL's own resolving blit does: the same pixels, from a
/// program that the driver keeps compiled across runs, where a software renderer makes its blit's anew in each.
constexpr std::string_view kResolveVertex = R"(#version 310 es
void main() {
    // One triangle over the whole view.
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";
// Has no `#version` of its own: `ResolveProgram` puts that line first, as GLSL demands, and the
// `SAMPLES` count after it.
constexpr std::string_view kResolveFragment = R"(
precision highp float;
uniform highp sampler2DMS uSamples;
out vec4 color;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i)
        sum += texelFetch(uSamples, pixel, i);
    color = sum / float(SAMPLES);
}
)";

/// Whether a program can read the samples of a texture: OpenGL ES 3.1.
bool CanReadSamples() {
    // Version 3.1 gives 3 * 10 + 1 = 31 and passes, 3.0 gives 30 and does not. GL is asked once,
    // so a context must be current at the first call.
    static const bool can = GlInteger(GL_MAJOR_VERSION) * 10 + GlInteger(GL_MINOR_VERSION) >= 31;
    return can;
}

/// Belongs to the process, as the context does.
const GlProgram& ResolveProgram(int samples) {
    static std::map<int, std::unique_ptr<GlProgram>> programs;
    // A new count gets an empty entry here, filled just below. If building the program throws, the
    // entry stays empty and the next call tries again.
    std::unique_ptr<GlProgram>& program = programs[samples];
    if (!program)
        program = std::make_unique<GlProgram>(
            "Resolve Samples", kResolveVertex,
            fmt::format("#version 310 es\n#define SAMPLES {}\n{}", samples, kResolveFragment));
    return *program;
}

/// Draws the average of the samples of `texture` over the bound framebuffer, leaving the context's state as it was.
void ResolveByProgram(GLuint texture, int samples, int width, int height) {
    const GLint program = GlInteger(GL_CURRENT_PROGRAM);
    const GLint vertexArray = GlInteger(GL_VERTEX_ARRAY_BINDING);
    const GLint activeUnit = GlInteger(GL_ACTIVE_TEXTURE);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLboolean colorMask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    // Any of these could drop or alter the triangle's pixels. The scissor test is not among them
    // because `BindResult` has turned it off, and depth writes need no care since GL makes none
    // while the depth test is off.
    constexpr GLenum kSwitches[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_STENCIL_TEST, GL_RASTERIZER_DISCARD};
    bool switches[std::size(kSwitches)];
    for (std::size_t index = 0; index < std::size(kSwitches); ++index) {
        switches[index] = glIsEnabled(kSwitches[index]);
        glDisable(kSwitches[index]);
    }

    ResolveProgram(samples).Use();
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
    glViewport(0, 0, width, height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // No vertex data is read. Vertices 0, 1 and 2 get the corners (0,0), (4,0) and (0,4), which
    // less 1 are (-1,-1), (3,-1) and (-1,3): a triangle that contains the whole clip square.
    glDrawArrays(GL_TRIANGLES, 0, 3);

    for (std::size_t index = 0; index < std::size(kSwitches); ++index)
        GlSwitch(kSwitches[index], switches[index]);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glActiveTexture(GLenum(activeUnit));
    glBindVertexArray(GLuint(vertexArray));
    glUseProgram(GLuint(program));
}

void Clear() {
    // A GL clear obeys the scissor and the depth mask, so both are opened first, or parts of new
    // buffers would keep undefined contents.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    GlClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int samples, bool withDepth)
    : mWidth(width), mHeight(height), mSamples(samples), mWithDepth(withDepth) {
    // Only the lower bound is checked here; the upper one depends on the GPU and waits for
    // `Upload`.
    if (width < 1 || height < 1)
        throw GraphicsError(fmt::format("A render texture cannot measure {}x{} pixels", width, height));
    filter = TextureFilter::Bilinear;
}

RenderTexture::~RenderTexture() {
    // Without this framebuffer `CreateBuffers` never ran, and no GL call is made. Past this point
    // some names may still be 0, as with a single sample or no depth, and GL ignores those.
    if (!mResultFramebuffer)
        return;
    glDeleteFramebuffers(1, &mResultFramebuffer);
    glDeleteFramebuffers(1, &mSceneFramebuffer);
    if (mColorSamplesTexture)
        glDeleteTextures(1, &mColorSamples);
    else
        glDeleteRenderbuffers(1, &mColorSamples);
    glDeleteRenderbuffers(1, &mDepth);
}

Bitmap RenderTexture::Read() {
    BindResult();
    Bitmap picture(mWidth, mHeight);
    // `BindResult` left the resolved pixels bound for reading. Four bytes a pixel keep rows at
    // GL's default alignment for any width.
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void RenderTexture::BeginScene() {
    if (!mResultFramebuffer)
        CreateBuffers();
    GlBindFramebuffer(GL_FRAMEBUFFER, mSamples > 1 ? mSceneFramebuffer : mResultFramebuffer);
    // Set before anything is drawn, since all drawing from here on lands in the samples. With one
    // sample it stays false and there is nothing to resolve.
    mUnresolved = mSamples > 1;
    NoteChange();
}

void RenderTexture::BindResult() {
    if (!mResultFramebuffer)
        CreateBuffers();
    // The mark is lowered as it is tested, so a second call without a `BeginScene` between them
    // only binds the framebuffer.
    if (std::exchange(mUnresolved, false)) {
        glDisable(GL_SCISSOR_TEST);
        GlBindFramebuffer(GL_READ_FRAMEBUFFER, mSceneFramebuffer);
        GlBindFramebuffer(GL_DRAW_FRAMEBUFFER, mResultFramebuffer);
        // A frame being recorded is made of bare calls that another program would make, and the blit is one.
        if (mColorSamplesTexture && !GlRecorder::on)
            ResolveByProgram(mColorSamples, mBufferSamples, mWidth, mHeight);
        else
            GlBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, mWidth, mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    GlBindFramebuffer(GL_FRAMEBUFFER, mResultFramebuffer);
}

void RenderTexture::CopyTo(RenderTexture* destination, int width, int height) {
    // The destination goes first: this makes its buffers if need be, and resolves its pending
    // samples now rather than later over the copied pixels. This texture's own call must come
    // last, as it leaves the framebuffer to read from bound.
    if (destination)
        destination->BindResult();
    BindResult();
    GlBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination ? destination->mResultFramebuffer : 0);
    glDisable(GL_SCISSOR_TEST);
    GlBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::Upload() {
    // Both limits count, because the texture and its renderbuffers share one size.
    const int limit = std::min(GlInteger(GL_MAX_TEXTURE_SIZE), GlInteger(GL_MAX_RENDERBUFFER_SIZE));
    if (mWidth > limit || mHeight > limit)
        throw GraphicsError(
            fmt::format("Cannot draw into {}x{} pixels: the GPU's limit is {} a side", mWidth, mHeight, limit));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

std::int64_t RenderTexture::BufferBytes() const {
    // Both buffers have 4 bytes a sample.
    const std::int64_t sample = ImageBytes(mWidth, mHeight, 4);
    // A single sample is stored as 0 but takes one sample's room. With 4 samples and depth the sum
    // is 8 times `sample`; with one sample there is no separate colour buffer, and depth alone
    // counts once.
    const int samples = std::max(mBufferSamples, 1);
    return (mColorSamples ? samples * sample : 0) + (mDepth ? samples * sample : 0);
}

void RenderTexture::CreateBuffers() {
    Bind(0);
    mBufferSamples = mSamples > 1 ? std::min(mSamples, GlInteger(GL_MAX_SAMPLES)) : 0;
    // Attaches to whichever framebuffer is bound at the time, so the order of the steps below
    // decides where each buffer goes.
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, mBufferSamples, format, mWidth, mHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    glGenFramebuffers(1, &mResultFramebuffer);
    GlBindFramebuffer(GL_FRAMEBUFFER, mResultFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
    if (mSamples > 1) {
        // The clear at the end reaches only the scene's framebuffer, so the result's is cleared
        // while it is still bound.
        Clear();
        glGenFramebuffers(1, &mSceneFramebuffer);
        GlBindFramebuffer(GL_FRAMEBUFFER, mSceneFramebuffer);
        if (CanReadSamples() && mBufferSamples <= GlInteger(GL_MAX_COLOR_TEXTURE_SAMPLES)) {
            glGenTextures(1, &mColorSamples);
            glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, mColorSamples);
            // Fixed like those of the depth's renderbuffer, which the framebuffer requires.
            glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, mBufferSamples, GL_RGBA8, mWidth, mHeight, GL_TRUE);
            // The GPU may give more than were asked for, and the program must read them all.
            glGetTexLevelParameteriv(GL_TEXTURE_2D_MULTISAMPLE, 0, GL_TEXTURE_SAMPLES, &mBufferSamples);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, mColorSamples, 0);
            // A count whose average is not exact would not give the blit's pixels.
            mColorSamplesTexture = std::has_single_bit(unsigned(mBufferSamples));
            if (!mColorSamplesTexture) {
                // Deleting the texture also detaches it from the bound framebuffer, which frees
                // the colour attachment for the renderbuffer made next. That one asks for the
                // count the GPU just gave.
                glDeleteTextures(1, &mColorSamples);
                mColorSamples = 0;
            }
        }
        if (!mColorSamplesTexture)
            attach(mColorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Joins the scene's framebuffer with several samples and the result's with one, in each case
    // with the sample count of the colour beside it.
    if (mWithDepth)
        attach(mDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    CountGpuBytes();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(fmt::format("The GPU has no room to draw into {}x{} pixels", mWidth, mHeight));
    Clear();
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Inherits<Texture>()
        .Setting("width", &RenderTexture::mWidth)
        .Setting("height", &RenderTexture::mHeight)
        .Setting("samples", &RenderTexture::mSamples);
}

} // namespace Engine
