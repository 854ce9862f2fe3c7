/*
 * Takes down a frame's draws, clears, copies and mip map generations, with the GL state that each
 * depends on, and issues them again. Between Start and Stop the wrappers in Gl.h call the Note
 * functions, which append to the one global recording; Stop completes it and hands it over. Replay
 * sends the calls through a Replayer, which remembers what it has set and sends only the
 * differences. The recording holds the names of GL objects, not their contents, so textures,
 * buffers, vertex arrays and programs must still exist when it is replayed.
 */
#include "engine/render/gl/GlRecording.h"

#include "engine/render/gl/Gl.h"

#include <GLES3/gl31.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace Engine {
namespace {

/// The switches that a call may depend on, one bit each in `Fixed::enabled`.
constexpr std::array<GLenum, 11> kFeatures{GL_BLEND,
                                           GL_CULL_FACE,
                                           GL_DEPTH_TEST,
                                           GL_STENCIL_TEST,
                                           GL_SCISSOR_TEST,
                                           GL_POLYGON_OFFSET_FILL,
                                           GL_SAMPLE_ALPHA_TO_COVERAGE,
                                           GL_SAMPLE_COVERAGE,
                                           GL_DITHER,
                                           GL_RASTERIZER_DISCARD,
                                           GL_PRIMITIVE_RESTART_FIXED_INDEX};

/// The attachments that a framebuffer of ours may have.
constexpr std::array<GLenum, 3> kAttachments{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};

// Read and written as integers, each at the same index in `TextureState::parameters`. The limits
// below are floats, so they have a list of their own.
constexpr std::array<GLenum, 9> kTextureParameters{
    GL_TEXTURE_WRAP_S,     GL_TEXTURE_WRAP_T,    GL_TEXTURE_WRAP_R,       GL_TEXTURE_MIN_FILTER,  GL_TEXTURE_MAG_FILTER,
    GL_TEXTURE_BASE_LEVEL, GL_TEXTURE_MAX_LEVEL, GL_TEXTURE_COMPARE_MODE, GL_TEXTURE_COMPARE_FUNC};
constexpr std::array<GLenum, 2> kTextureLods{GL_TEXTURE_MIN_LOD, GL_TEXTURE_MAX_LOD};

/// The context's own state, apart from what the objects hold.
struct Fixed {
    // Bit n stands for kFeatures[n]: the depth test is third in that list, so it is bit 2, with
    // the value 4.
    std::uint32_t enabled = 0;
    std::array<GLint, 4> viewport{};
    std::array<GLint, 4> scissor{};
    std::array<GLint, 6> blend{}; ///< Source and destination of colour and alpha, then the two equations.
    std::array<GLfloat, 4> blendColor{};
    GLint depthFunc = 0;
    GLint depthMask = 0;
    std::array<GLfloat, 2> depthRange{};
    /// Of the front faces, then the back ones: function, reference, value mask, three operations, write mask.
    std::array<std::array<GLint, 7>, 2> stencil{};
    GLint cullFace = 0;
    GLint frontFace = 0;
    std::array<GLint, 4> colorMask{};
    std::array<GLfloat, 2> polygonOffset{};
    GLfloat sampleCoverage = 0;
    GLint sampleCoverageInvert = 0;
    std::array<GLfloat, 4> clearColor{};
    GLfloat clearDepth = 0;
    GLint clearStencil = 0;
    GLint program = 0;
    GLint vertexArray = 0;

    bool operator==(const Fixed&) const = default;

    // A feature that is not in kFeatures gives index 11, whose bit is never set, so the answer is
    // false.
    bool Has(GLenum feature) const {
        return enabled >> (std::ranges::find(kFeatures, feature) - kFeatures.begin()) & 1;
    }
};

struct Attachment {
    GLint type = GL_NONE; ///< GL_TEXTURE, GL_RENDERBUFFER or GL_NONE.
    GLint name = 0;
    GLint level = 0;
    GLint layer = 0;
    GLint face = 0; ///< Of a cube, or 0.
    /// Of a texture array, which is attached by its layer; known from its use by a sampler.
    bool layered = false;
    /// Of a texture with several samples a pixel, known from its framebuffer's samples.
    bool multisample = false;

    // The Replayer attaches again whatever differs here, the two deduced flags included.
    bool operator==(const Attachment&) const = default;
};

struct Framebuffer {
    // 0 for the window's own framebuffer, whose attachments then keep their defaults.
    GLint name = 0;
    std::array<Attachment, kAttachments.size()> attachments{};

    // The attachments count as well, since one framebuffer object may be given others during a
    // frame. Spoil tells targets apart by this.
    bool operator==(const Framebuffer&) const = default;
};

struct TextureState {
    std::array<GLint, kTextureParameters.size()> parameters{};
    std::array<GLfloat, kTextureLods.size()> lods{};

    // Lets BindTexture pass over a texture whose parameters are already right.
    bool operator==(const TextureState&) const = default;
};

struct TextureUse {
    // Counted from 0, without GL_TEXTURE0 added.
    GLint unit = 0;
    GLenum target = 0;
    GLint name = 0;
    // The sampler object bound to the unit, or 0 for none. While one is bound, GL samples by its
    // parameters instead of the texture's own.
    GLint sampler = 0;
    TextureState state;
};

struct BlockUse {
    GLuint index = 0; ///< The program's block.
    // The binding point that the block reads from. The buffer is bound to that point, not to the
    // block.
    GLint binding = 0;
    GLint buffer = 0;
    GLint64 start = 0;
    GLint64 size = 0;
};

/// How a type of uniform is read and written.
struct UniformType {
    GLenum type;
    // Also the number of 32-bit words that one element takes in `GlRecordedCall::uniforms`.
    int components;
    char kind; ///< 'f', 'i' or 'u'.
};

// Introspect leaves out a uniform whose type is not listed here. A matrix counts columns times
// rows: GL_FLOAT_MAT4x3 has 4 * 3 = 12 components.
constexpr std::array<UniformType, 35> kUniformTypes{{
    {GL_FLOAT, 1, 'f'},
    {GL_FLOAT_VEC2, 2, 'f'},
    {GL_FLOAT_VEC3, 3, 'f'},
    {GL_FLOAT_VEC4, 4, 'f'},
    {GL_FLOAT_MAT2, 4, 'f'},
    {GL_FLOAT_MAT3, 9, 'f'},
    {GL_FLOAT_MAT4, 16, 'f'},
    {GL_FLOAT_MAT2x3, 6, 'f'},
    {GL_FLOAT_MAT2x4, 8, 'f'},
    {GL_FLOAT_MAT3x2, 6, 'f'},
    {GL_FLOAT_MAT3x4, 12, 'f'},
    {GL_FLOAT_MAT4x2, 8, 'f'},
    {GL_FLOAT_MAT4x3, 12, 'f'},
    {GL_INT, 1, 'i'},
    {GL_INT_VEC2, 2, 'i'},
    {GL_INT_VEC3, 3, 'i'},
    {GL_INT_VEC4, 4, 'i'},
    {GL_BOOL, 1, 'i'},
    {GL_BOOL_VEC2, 2, 'i'},
    {GL_BOOL_VEC3, 3, 'i'},
    {GL_BOOL_VEC4, 4, 'i'},
    {GL_UNSIGNED_INT, 1, 'u'},
    {GL_UNSIGNED_INT_VEC2, 2, 'u'},
    {GL_UNSIGNED_INT_VEC3, 3, 'u'},
    {GL_UNSIGNED_INT_VEC4, 4, 'u'},
    // Samplers hold the unit that they read.
    {GL_SAMPLER_2D, 1, 'i'},
    {GL_SAMPLER_3D, 1, 'i'},
    {GL_SAMPLER_CUBE, 1, 'i'},
    {GL_SAMPLER_2D_SHADOW, 1, 'i'},
    {GL_SAMPLER_2D_ARRAY, 1, 'i'},
    {GL_SAMPLER_2D_ARRAY_SHADOW, 1, 'i'},
    {GL_SAMPLER_CUBE_SHADOW, 1, 'i'},
    {GL_INT_SAMPLER_2D, 1, 'i'},
    {GL_UNSIGNED_INT_SAMPLER_2D, 1, 'i'},
    {GL_INT_SAMPLER_2D_ARRAY, 1, 'i'},
}};

const UniformType* FindUniformType(GLenum type) {
    for (const UniformType& known : kUniformTypes)
        if (known.type == type)
            return &known;
    return nullptr;
}

/// The texture target that a sampler reads, or 0 for a uniform that is no sampler.
GLenum SamplerTarget(GLenum type) {
    switch (type) {
    case GL_SAMPLER_2D:
    case GL_SAMPLER_2D_SHADOW:
    case GL_INT_SAMPLER_2D:
    case GL_UNSIGNED_INT_SAMPLER_2D:
        return GL_TEXTURE_2D;
    case GL_SAMPLER_3D:
        return GL_TEXTURE_3D;
    case GL_SAMPLER_CUBE:
    case GL_SAMPLER_CUBE_SHADOW:
        return GL_TEXTURE_CUBE_MAP;
    case GL_SAMPLER_2D_ARRAY:
    case GL_SAMPLER_2D_ARRAY_SHADOW:
    case GL_INT_SAMPLER_2D_ARRAY:
        return GL_TEXTURE_2D_ARRAY;
    default:
        return 0;
    }
}

// Gives the query that tells which texture is bound to a target. The default serves GL_TEXTURE_2D,
// so a new target needs a case of its own.
GLenum BindingOf(GLenum target) {
    switch (target) {
    case GL_TEXTURE_3D:
        return GL_TEXTURE_BINDING_3D;
    case GL_TEXTURE_CUBE_MAP:
        return GL_TEXTURE_BINDING_CUBE_MAP;
    case GL_TEXTURE_2D_ARRAY:
        return GL_TEXTURE_BINDING_2D_ARRAY;
    default:
        return GL_TEXTURE_BINDING_2D;
    }
}

/// A program's active uniforms outside blocks; an array is one uniform of `count` elements.
struct Uniform {
    GLint location = 0; ///< Of its first element.
    // Points into kUniformTypes, which lasts as long as the process.
    const UniformType* type = nullptr;
    GLint count = 1;
    std::size_t offset = 0;      ///< In a call's words.
    std::vector<GLint> elements; ///< The location of each element, to read it.
    GLenum samplerTarget = 0;    ///< 0 for a uniform that is no sampler.
};

struct Program {
    std::vector<Uniform> uniforms;
    // The sum over the uniforms, and so the length of `GlRecordedCall::uniforms`.
    std::size_t words = 0;
    GLint blocks = 0;
};

// Lays the uniforms end to end in one run of words. A mat4 followed by an array of three vec4 gets
// the offsets 0 and 16, and the two take 16 + 3 * 4 = 28 words.
Program Introspect(GLuint name) {
    Program program;
    GLint total = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &total);
    for (GLint index = 0; index < total; ++index) {
        char text[256] = "";
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(name, GLuint(index), sizeof text, nullptr, &count, &type, text);
        const UniformType* known = FindUniformType(type);
        const GLint location = glGetUniformLocation(name, text);
        // Uniforms in blocks have no location: their buffers hold them.
        if (!known || location < 0)
            continue;
        // `elements` starts with the array's first location; the loop below adds the others.
        Uniform uniform{location, known, count, program.words, {location}, SamplerTarget(type)};
        // GL reports an array as "name[0]", and cutting at the bracket gives the stem for the
        // other elements. A name without a bracket stays whole.
        const std::string base = std::string(text).substr(0, std::string_view(text).find('['));
        for (GLint element = 1; element < count; ++element)
            uniform.elements.push_back(glGetUniformLocation(name, fmt::format("{}[{}]", base, element).c_str()));
        program.words += std::size_t(known->components) * std::size_t(count);
        program.uniforms.push_back(std::move(uniform));
    }
    glGetProgramiv(name, GL_ACTIVE_UNIFORM_BLOCKS, &program.blocks);
    return program;
}

// GL hands out one array element at a time, whereas WriteUniform sets a whole array with one call.
void ReadUniform(GLuint program, const Uniform& uniform, std::uint32_t* words) {
    for (std::size_t element = 0; element < uniform.elements.size(); ++element) {
        const GLint location = uniform.elements[element];
        // Element 2 of a vec4 array starts 2 * 4 = 8 words in.
        std::uint32_t* into = words + element * std::size_t(uniform.type->components);
        // The getters convert to the type asked for, so the kind has to match for the values to
        // come back unchanged.
        if (uniform.type->kind == 'f')
            glGetUniformfv(program, location, reinterpret_cast<GLfloat*>(into));
        else if (uniform.type->kind == 'i')
            glGetUniformiv(program, location, reinterpret_cast<GLint*>(into));
        else
            glGetUniformuiv(program, location, into);
    }
}

// Writes to the program in use, so ApplyFixed must have bound the right one before.
void WriteUniform(const Uniform& uniform, const std::uint32_t* words) {
    const auto* floats = reinterpret_cast<const GLfloat*>(words);
    const auto* ints = reinterpret_cast<const GLint*>(words);
    const GLint at = uniform.location;
    const GLsizei count = uniform.count;
    switch (uniform.type->type) {
    case GL_FLOAT:
        return glUniform1fv(at, count, floats);
    case GL_FLOAT_VEC2:
        return glUniform2fv(at, count, floats);
    case GL_FLOAT_VEC3:
        return glUniform3fv(at, count, floats);
    case GL_FLOAT_VEC4:
        return glUniform4fv(at, count, floats);
    case GL_FLOAT_MAT2:
        // glGetUniformfv gives matrices column by column, so they go back without being
        // transposed.
        return glUniformMatrix2fv(at, count, GL_FALSE, floats);
    case GL_FLOAT_MAT3:
        return glUniformMatrix3fv(at, count, GL_FALSE, floats);
    case GL_FLOAT_MAT4:
        return glUniformMatrix4fv(at, count, GL_FALSE, floats);
    case GL_FLOAT_MAT2x3:
        return glUniformMatrix2x3fv(at, count, GL_FALSE, floats);
    case GL_FLOAT_MAT2x4:
        return glUniformMatrix2x4fv(at, count, GL_FALSE, floats);
    case GL_FLOAT_MAT3x2:
        return glUniformMatrix3x2fv(at, count, GL_FALSE, floats);
    case GL_FLOAT_MAT3x4:
        return glUniformMatrix3x4fv(at, count, GL_FALSE, floats);
    case GL_FLOAT_MAT4x2:
        return glUniformMatrix4x2fv(at, count, GL_FALSE, floats);
    case GL_FLOAT_MAT4x3:
        return glUniformMatrix4x3fv(at, count, GL_FALSE, floats);
    case GL_INT_VEC2:
    case GL_BOOL_VEC2:
        return glUniform2iv(at, count, ints);
    case GL_INT_VEC3:
    case GL_BOOL_VEC3:
        return glUniform3iv(at, count, ints);
    case GL_INT_VEC4:
    case GL_BOOL_VEC4:
        return glUniform4iv(at, count, ints);
    case GL_UNSIGNED_INT:
        return glUniform1uiv(at, count, words);
    case GL_UNSIGNED_INT_VEC2:
        return glUniform2uiv(at, count, words);
    case GL_UNSIGNED_INT_VEC3:
        return glUniform3uiv(at, count, words);
    case GL_UNSIGNED_INT_VEC4:
        return glUniform4uiv(at, count, words);
    default: // Integers, booleans and samplers.
        // GL takes a sampler's unit through the signed integer calls alone.
        return glUniform1iv(at, count, ints);
    }
}

// One for each wrapper in Gl.h that draws, clears, copies or makes mip maps.
enum class Kind { Draw, Clear, Blit, Mipmaps };

// GL is not told the length, so the array must have as many elements as GL writes for `which`.
template <std::size_t N>
void Integers(GLenum which, std::array<GLint, N>& values) {
    glGetIntegerv(which, values.data());
}

template <std::size_t N>
void Floats(GLenum which, std::array<GLfloat, N>& values) {
    glGetFloatv(which, values.data());
}

// Asks GL for each value instead of tracking changes, so state that was set by bare GL calls is
// caught too.
Fixed ReadFixed() {
    Fixed fixed;
    for (std::size_t bit = 0; bit < kFeatures.size(); ++bit)
        fixed.enabled |= glIsEnabled(kFeatures[bit]) ? 1u << bit : 0;
    Integers(GL_VIEWPORT, fixed.viewport);
    Integers(GL_SCISSOR_BOX, fixed.scissor);
    // In the order of `Fixed::blend`, which ApplyFixed splits after the fourth.
    constexpr GLenum kBlend[] = {GL_BLEND_SRC_RGB,   GL_BLEND_DST_RGB,      GL_BLEND_SRC_ALPHA,
                                 GL_BLEND_DST_ALPHA, GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA};
    for (std::size_t index = 0; index < std::size(kBlend); ++index)
        fixed.blend[index] = GlInteger(kBlend[index]);
    Floats(GL_BLEND_COLOR, fixed.blendColor);
    fixed.depthFunc = GlInteger(GL_DEPTH_FUNC);
    fixed.depthMask = GlInteger(GL_DEPTH_WRITEMASK);
    Floats(GL_DEPTH_RANGE, fixed.depthRange);
    // In the order of a row of `Fixed::stencil`. ApplyFixed takes 0 to 2 for the function, 3 to 5
    // for the operations and 6 for the write mask.
    constexpr GLenum kStencil[2][7] = {{GL_STENCIL_FUNC, GL_STENCIL_REF, GL_STENCIL_VALUE_MASK, GL_STENCIL_FAIL,
                                        GL_STENCIL_PASS_DEPTH_FAIL, GL_STENCIL_PASS_DEPTH_PASS, GL_STENCIL_WRITEMASK},
                                       {GL_STENCIL_BACK_FUNC, GL_STENCIL_BACK_REF, GL_STENCIL_BACK_VALUE_MASK,
                                        GL_STENCIL_BACK_FAIL, GL_STENCIL_BACK_PASS_DEPTH_FAIL,
                                        GL_STENCIL_BACK_PASS_DEPTH_PASS, GL_STENCIL_BACK_WRITEMASK}};
    for (int face = 0; face < 2; ++face)
        for (int item = 0; item < 7; ++item)
            fixed.stencil[face][item] = GlInteger(kStencil[face][item]);
    fixed.cullFace = GlInteger(GL_CULL_FACE_MODE);
    fixed.frontFace = GlInteger(GL_FRONT_FACE);
    Integers(GL_COLOR_WRITEMASK, fixed.colorMask);
    // GL has no single query for the pair, so factor and units are read one by one.
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &fixed.polygonOffset[0]);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &fixed.polygonOffset[1]);
    glGetFloatv(GL_SAMPLE_COVERAGE_VALUE, &fixed.sampleCoverage);
    fixed.sampleCoverageInvert = GlInteger(GL_SAMPLE_COVERAGE_INVERT);
    Floats(GL_COLOR_CLEAR_VALUE, fixed.clearColor);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &fixed.clearDepth);
    fixed.clearStencil = GlInteger(GL_STENCIL_CLEAR_VALUE);
    fixed.program = GlInteger(GL_CURRENT_PROGRAM);
    fixed.vertexArray = GlInteger(GL_VERTEX_ARRAY_BINDING);
    return fixed;
}

// Takes GL_DRAW_FRAMEBUFFER or GL_READ_FRAMEBUFFER. `layered` stays false here, as it cannot be
// told yet; Stop fills it in.
Framebuffer ReadFramebuffer(GLenum target) {
    Framebuffer framebuffer;
    framebuffer.name =
        GlInteger(target == GL_DRAW_FRAMEBUFFER ? GL_DRAW_FRAMEBUFFER_BINDING : GL_READ_FRAMEBUFFER_BINDING);
    // The window's own has no attachments to name.
    if (framebuffer.name == 0)
        return framebuffer;
    for (std::size_t index = 0; index < kAttachments.size(); ++index) {
        Attachment& attachment = framebuffer.attachments[index];
        const auto read = [&](GLenum what, GLint& value) {
            glGetFramebufferAttachmentParameteriv(target, kAttachments[index], what, &value);
        };
        read(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, attachment.type);
        // With nothing attached, asking GL for a level or a layer is an error.
        if (attachment.type == GL_NONE)
            continue;
        read(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, attachment.name);
        // A renderbuffer has no level, layer or face to ask for.
        if (attachment.type != GL_TEXTURE)
            continue;
        read(GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL, attachment.level);
        read(GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LAYER, attachment.layer);
        read(GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_CUBE_MAP_FACE, attachment.face);
    }
    // GL tells the samples of the framebuffer bound for drawing only.
    const GLint drawn = GlInteger(GL_DRAW_FRAMEBUFFER_BINDING);
    // The bare call: GlBindFramebuffer would take this for a new pass and, on a software renderer,
    // wait.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(framebuffer.name));
    const bool multisample = GlInteger(GL_SAMPLES) > 0;
    // Puts the binding back, since the call being recorded is yet to be issued and draws into it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
    for (Attachment& attachment : framebuffer.attachments)
        attachment.multisample = multisample && attachment.type == GL_TEXTURE;
    return framebuffer;
}

// Reads the texture bound to `target` on the active unit, so the caller selects the unit first.
TextureState ReadTextureState(GLenum target) {
    TextureState state;
    for (std::size_t index = 0; index < kTextureParameters.size(); ++index)
        glGetTexParameteriv(target, kTextureParameters[index], &state.parameters[index]);
    for (std::size_t index = 0; index < kTextureLods.size(); ++index)
        glGetTexParameterfv(target, kTextureLods[index], &state.lods[index]);
    return state;
}

// Acts on the texture bound to `target` on the active unit. With `known` null nothing is known of
// the texture, and each value is written; otherwise just those that differ from `known`.
void WriteTextureState(GLenum target, const TextureState& state, const TextureState* known) {
    for (std::size_t index = 0; index < kTextureParameters.size(); ++index)
        if (!known || known->parameters[index] != state.parameters[index])
            glTexParameteri(target, kTextureParameters[index], state.parameters[index]);
    for (std::size_t index = 0; index < kTextureLods.size(); ++index)
        if (!known || known->lods[index] != state.lods[index])
            glTexParameterf(target, kTextureLods[index], state.lods[index]);
}

} // namespace

struct GlRecordedCall {
    // Tells which of the groups below were filled in; the others keep their defaults.
    Kind kind = Kind::Draw;
    // Of a draw.
    GLenum mode = 0;
    GLsizei count = 0;
    GLenum type = 0;
    // Kept as it was passed. With an index buffer in the vertex array, this is an offset into that
    // buffer.
    const void* indices = nullptr;
    // 0 for a plain draw, as in GlDrawElements.
    GLsizei instances = 0;
    // Of a clear or a copy.
    GLbitfield mask = 0;
    GLenum filter = 0;
    // Two corners of the source as x0, y0, x1, y1, then two of the destination.
    std::array<GLint, 8> corners{};
    // Of a mip map generation: the texture on the active unit.
    GLenum target = 0;
    GLint unit = 0;
    GLint texture = 0;

    Fixed fixed;
    Framebuffer draw;
    Framebuffer read;
    // Points into `GlRecording::Data::programs`. Null for a call that is not a draw, and for a
    // draw with no program in use.
    const Program* program = nullptr;
    // The values of each uniform begin at its `Uniform::offset`.
    std::vector<std::uint32_t> uniforms;
    std::vector<TextureUse> textures;
    std::vector<BlockUse> blocks;
};

struct GlRecording::Data {
    // In the order in which they were issued. Growing the vector may move the calls, so a
    // reference from NoteCall is good until the next call is noted.
    std::vector<GlRecordedCall> calls;
    // A map keeps its entries in place while others are added, which the pointers in the calls
    // rely on.
    std::map<GLuint, Program> programs;
};

namespace {

// Set from Start to Stop, and null otherwise. NoteCall uses it unchecked, relying on
// `GlRecorder::on` being true in that span alone.
std::unique_ptr<GlRecording::Data> recording;

// Introspects a program at its first draw and reuses the result. A program must therefore not be
// linked again while recording, nor its name pass to another.
const Program& ProgramOf(GLuint name) {
    const auto found = recording->programs.find(name);
    return found != recording->programs.end() ? found->second
                                              : recording->programs.emplace(name, Introspect(name)).first->second;
}

/// What every call depends on: the context's state, both framebuffers, and the program with its uniforms, textures and
/// uniform buffers.
GlRecordedCall& NoteCall(Kind kind) {
    GlRecordedCall& call = recording->calls.emplace_back();
    call.kind = kind;
    call.fixed = ReadFixed();
    call.draw = ReadFramebuffer(GL_DRAW_FRAMEBUFFER);
    call.read = ReadFramebuffer(GL_READ_FRAMEBUFFER);
    // Clears, copies and mip map generations use no program, so they are done here.
    if (kind != Kind::Draw || call.fixed.program == 0)
        return call;

    const GLuint name = GLuint(call.fixed.program);
    const Program& program = ProgramOf(name);
    call.program = &program;
    call.uniforms.resize(program.words);
    // GL tells of a unit's bindings only while that unit is active, so the loop switches units.
    // The old one is put back after it, because the recorded code goes on from there.
    const GLint activeUnit = GlInteger(GL_ACTIVE_TEXTURE);
    for (const Uniform& uniform : program.uniforms) {
        ReadUniform(name, uniform, &call.uniforms[uniform.offset]);
        for (GLint element = 0; uniform.samplerTarget && element < uniform.count; ++element) {
            // A sampler's value is the unit that it reads, so the words just read tell where to
            // look. Each element takes one word, which makes offset plus element its place.
            TextureUse use{.unit = GLint(call.uniforms[uniform.offset + std::size_t(element)]),
                           .target = uniform.samplerTarget};
            glActiveTexture(GL_TEXTURE0 + GLenum(use.unit));
            use.name = GlInteger(BindingOf(use.target));
            use.sampler = GlInteger(GL_SAMPLER_BINDING);
            // With name 0 no texture object is bound, and the parameters are neither read here nor
            // set by the replay.
            if (use.name)
                use.state = ReadTextureState(use.target);
            call.textures.push_back(use);
        }
    }
    glActiveTexture(GLenum(activeUnit));
    for (GLint block = 0; block < program.blocks; ++block) {
        BlockUse use{.index = GLuint(block)};
        // The block gives a binding point, and the buffer with its range is then looked up at that
        // point.
        glGetActiveUniformBlockiv(name, use.index, GL_UNIFORM_BLOCK_BINDING, &use.binding);
        glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, GLuint(use.binding), &use.buffer);
        glGetInteger64i_v(GL_UNIFORM_BUFFER_START, GLuint(use.binding), &use.start);
        glGetInteger64i_v(GL_UNIFORM_BUFFER_SIZE, GLuint(use.binding), &use.size);
        call.blocks.push_back(use);
    }
    return call;
}

// Acts on the framebuffer bound to `target`. An empty attachment takes off whatever is at that
// point. A cube's face is kept as GL's own constant, so it serves as the texture target; 0 means a
// plain 2D texture.
void Attach(GLenum target, GLenum point, const Attachment& attachment) {
    if (attachment.type == GL_RENDERBUFFER)
        glFramebufferRenderbuffer(target, point, GL_RENDERBUFFER, GLuint(attachment.name));
    else if (attachment.type != GL_TEXTURE)
        glFramebufferTexture2D(target, point, GL_TEXTURE_2D, 0, 0);
    else if (attachment.multisample)
        glFramebufferTexture2D(target, point, GL_TEXTURE_2D_MULTISAMPLE, GLuint(attachment.name), 0);
    else if (attachment.layered)
        glFramebufferTextureLayer(target, point, GLuint(attachment.name), attachment.level, attachment.layer);
    else
        glFramebufferTexture2D(target, point, attachment.face ? GLenum(attachment.face) : GL_TEXTURE_2D,
                               GLuint(attachment.name), attachment.level);
}

/// The state that the replay has set, or that it found: unknown at first.
class Replayer {
public:
    // The order matters: ApplyFixed puts the call's program in use before ApplyUniforms writes to
    // it. GL is called without the wrappers of Gl.h, so a replay is not itself recorded.
    void Issue(const GlRecordedCall& call) {
        // Of the recorded kinds, only a copy reads from a framebuffer, so the others leave this
        // binding alone.
        if (call.kind == Kind::Blit)
            UseFramebuffer(GL_READ_FRAMEBUFFER, call.read, mRead);
        UseFramebuffer(GL_DRAW_FRAMEBUFFER, call.draw, mDraw);
        ApplyFixed(call.fixed);
        if (call.program) {
            ApplyUniforms(call);
            ApplyBlocks(call);
        }
        for (const TextureUse& use : call.textures)
            BindTexture(use.unit, use.target, use.name, &use);

        switch (call.kind) {
        case Kind::Draw:
            if (call.instances)
                glDrawElementsInstanced(call.mode, call.count, call.type, call.indices, call.instances);
            else
                glDrawElements(call.mode, call.count, call.type, call.indices);
            break;
        case Kind::Clear:
            glClear(call.mask);
            break;
        case Kind::Blit: {
            const auto& c = call.corners;
            glBlitFramebuffer(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], call.mask, call.filter);
            break;
        }
        case Kind::Mipmaps:
            BindTexture(call.unit, call.target, call.texture, nullptr);
            // BindTexture selects the unit only if it has something to change, yet
            // glGenerateMipmap works on the active unit. The exchange stores the new unit and
            // returns the old, so nothing is sent when it is active already.
            if (std::exchange(mActiveUnit, call.unit) != call.unit)
                glActiveTexture(GL_TEXTURE0 + GLenum(call.unit));
            glGenerateMipmap(call.target);
            break;
        }
    }

private:
    // `bound` is mDraw or mRead, to match `target`. Attachments belong to the framebuffer object
    // rather than to the binding, so both targets share mAttachments.
    void UseFramebuffer(GLenum target, const Framebuffer& framebuffer, std::optional<GLint>& bound) {
        // An empty optional equals no name, so the first use always binds.
        if (bound != framebuffer.name) {
            glBindFramebuffer(target, GLuint(framebuffer.name));
            bound = framebuffer.name;
        }
        if (framebuffer.name == 0)
            return;
        // A framebuffer that has not come up in this replay gets each of its points attached;
        // later, just those that changed.
        const auto found = mAttachments.find(framebuffer.name);
        for (std::size_t index = 0; index < kAttachments.size(); ++index)
            if (found == mAttachments.end() || found->second[index] != framebuffer.attachments[index])
                Attach(target, kAttachments[index], framebuffer.attachments[index]);
        mAttachments[framebuffer.name] = framebuffer.attachments;
    }

    // Sends what differs from the state that the last call left, or the whole state on the first
    // call.
    void ApplyFixed(const Fixed& to) {
        const bool all = !mFixed;
        // On the first call this refers to `to` itself. Its values do not matter then, since `all`
        // settles each test.
        const Fixed& from = mFixed ? *mFixed : to;
        // The exclusive or leaves a 1 where a switch changed: 0b101 against 0b100 gives 0b001, so
        // only bit 0, GL_BLEND, is set again.
        for (std::size_t bit = 0; bit < kFeatures.size(); ++bit)
            if (all || ((from.enabled ^ to.enabled) >> bit & 1))
                GlSwitch(kFeatures[bit], to.enabled >> bit & 1);
        // Spans have no == of their own, so ranges are compared element by element and single
        // values directly.
        const auto differs = [&](const auto& a, const auto& b) {
            if constexpr (std::ranges::range<decltype(a)>)
                return all || !std::ranges::equal(a, b);
            else
                return all || a != b;
        };
        if (differs(from.viewport, to.viewport))
            glViewport(to.viewport[0], to.viewport[1], to.viewport[2], to.viewport[3]);
        if (differs(from.scissor, to.scissor))
            glScissor(to.scissor[0], to.scissor[1], to.scissor[2], to.scissor[3]);
        const auto& b = to.blend;
        // Separate GL calls set the factors and the equations, so each part is compared by itself.
        if (differs(std::span(from.blend).first(4), std::span(b).first(4)))
            glBlendFuncSeparate(GLenum(b[0]), GLenum(b[1]), GLenum(b[2]), GLenum(b[3]));
        if (differs(std::span(from.blend).last(2), std::span(b).last(2)))
            glBlendEquationSeparate(GLenum(b[4]), GLenum(b[5]));
        if (differs(from.blendColor, to.blendColor))
            glBlendColor(to.blendColor[0], to.blendColor[1], to.blendColor[2], to.blendColor[3]);
        if (differs(from.depthFunc, to.depthFunc))
            glDepthFunc(GLenum(to.depthFunc));
        if (differs(from.depthMask, to.depthMask))
            glDepthMask(GLboolean(to.depthMask));
        if (differs(from.depthRange, to.depthRange))
            glDepthRangef(to.depthRange[0], to.depthRange[1]);
        constexpr GLenum kFaces[] = {GL_FRONT, GL_BACK};
        // The faces go one at a time, so that settings which differ between front and back are
        // kept.
        for (int face = 0; face < 2; ++face) {
            const auto& s = to.stencil[face];
            const auto& was = from.stencil[face];
            if (differs(std::span(was).first(3), std::span(s).first(3)))
                glStencilFuncSeparate(kFaces[face], GLenum(s[0]), s[1], GLuint(s[2]));
            if (differs(std::span(was).subspan(3, 3), std::span(s).subspan(3, 3)))
                glStencilOpSeparate(kFaces[face], GLenum(s[3]), GLenum(s[4]), GLenum(s[5]));
            if (differs(was[6], s[6]))
                glStencilMaskSeparate(kFaces[face], GLuint(s[6]));
        }
        if (differs(from.cullFace, to.cullFace))
            glCullFace(GLenum(to.cullFace));
        if (differs(from.frontFace, to.frontFace))
            glFrontFace(GLenum(to.frontFace));
        if (differs(from.colorMask, to.colorMask))
            glColorMask(GLboolean(to.colorMask[0]), GLboolean(to.colorMask[1]), GLboolean(to.colorMask[2]),
                        GLboolean(to.colorMask[3]));
        if (differs(from.polygonOffset, to.polygonOffset))
            glPolygonOffset(to.polygonOffset[0], to.polygonOffset[1]);
        // One GL call sets both values, so a change in either sends the pair.
        if (differs(from.sampleCoverage, to.sampleCoverage) ||
            differs(from.sampleCoverageInvert, to.sampleCoverageInvert))
            glSampleCoverage(to.sampleCoverage, GLboolean(to.sampleCoverageInvert));
        if (differs(from.clearColor, to.clearColor))
            glClearColor(to.clearColor[0], to.clearColor[1], to.clearColor[2], to.clearColor[3]);
        if (differs(from.clearDepth, to.clearDepth))
            glClearDepthf(to.clearDepth);
        if (differs(from.clearStencil, to.clearStencil))
            glClearStencil(to.clearStencil);
        if (differs(from.program, to.program))
            glUseProgram(GLuint(to.program));
        // Binding the vertex array brings back its attributes and its index buffer, which a draw's
        // `indices` refer to.
        if (differs(from.vertexArray, to.vertexArray))
            glBindVertexArray(GLuint(to.vertexArray));
        // `from` may refer to mFixed, so this has to come after the last comparison.
        mFixed = to;
    }

    // Uniform values belong to a program and outlast a switch to another, so what was sent is
    // remembered for each program.
    void ApplyUniforms(const GlRecordedCall& call) {
        // A program not met before gets an empty entry here, which stands for unknown values and
        // has each uniform written.
        std::vector<std::uint32_t>& known = mUniforms[GLuint(call.fixed.program)];
        const bool all = known.empty();
        for (const Uniform& uniform : call.program->uniforms) {
            const std::size_t words = std::size_t(uniform.type->components) * std::size_t(uniform.count);
            const std::uint32_t* values = &call.uniforms[uniform.offset];
            // Compares bits, not numbers: 0 and -0 count as different, and a NaN equals itself.
            if (all || std::memcmp(&known[uniform.offset], values, words * sizeof(std::uint32_t)) != 0)
                WriteUniform(uniform, values);
        }
        known = call.uniforms;
    }

    void ApplyBlocks(const GlRecordedCall& call) {
        for (const BlockUse& use : call.blocks) {
            const GLuint program = GLuint(call.fixed.program);
            // A block not met before reads as 0. Binding 0 is stored as 1, so it is still set the
            // first time instead of being taken for known.
            if (const auto key = std::pair(program, use.index); mBlockBindings[key] != use.binding + 1) {
                glUniformBlockBinding(program, use.index, GLuint(use.binding));
                mBlockBindings[key] = use.binding + 1;
            }
            // Another range of the same buffer needs binding again, so all three values are
            // compared.
            const std::array<GLint64, 3> buffer{use.buffer, use.start, use.size};
            if (const auto found = mBuffers.find(use.binding); found == mBuffers.end() || found->second != buffer) {
                glBindBufferRange(GL_UNIFORM_BUFFER, GLuint(use.binding), GLuint(use.buffer), GLintptr(use.start),
                                  GLsizeiptr(use.size));
                mBuffers[use.binding] = buffer;
            }
        }
    }

    // Without `use` only the texture is bound, as for a mip map generation. With it, the unit's
    // sampler object and the texture's parameters are brought in line too.
    void BindTexture(GLint unit, GLenum target, GLint name, const TextureUse* use) {
        // Called just before a step that needs the active unit, so a texture that is already in
        // place costs no switch.
        const auto select = [&] {
            if (std::exchange(mActiveUnit, unit) != unit)
                glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        };
        // Each unit has a separate binding for each target, hence the pair as the key.
        if (const auto key = std::pair(unit, target); mBound.find(key) == mBound.end() || mBound[key] != name) {
            select();
            glBindTexture(target, GLuint(name));
            mBound[key] = name;
        }
        if (!use)
            return;
        // glBindSampler is given the unit, so it does not matter which one is active.
        if (const auto found = mSamplers.find(unit); found == mSamplers.end() || found->second != use->sampler) {
            glBindSampler(GLuint(unit), GLuint(use->sampler));
            mSamplers[unit] = use->sampler;
        }
        if (!name)
            return;
        // Parameters belong to the texture, not to the unit, so one that is bound to two units is
        // set once.
        const auto found = mTextures.find(name);
        if (found != mTextures.end() && found->second == use->state)
            return;
        // The texture may have been bound here earlier with another unit active since, and the
        // parameters go to the active unit's texture.
        select();
        WriteTextureState(target, use->state, found != mTextures.end() ? &found->second : nullptr);
        mTextures[name] = use->state;
    }

    // The state after the last call; empty until the first.
    std::optional<Fixed> mFixed;
    std::optional<GLint> mDraw;
    std::optional<GLint> mRead;
    // By framebuffer name. The window's framebuffer, 0, is never entered.
    std::map<GLint, std::array<Attachment, kAttachments.size()>> mAttachments;
    // By program: the last values sent, laid out as in `GlRecordedCall::uniforms`.
    std::map<GLuint, std::vector<std::uint32_t>> mUniforms;
    std::map<std::pair<GLuint, GLuint>, GLint> mBlockBindings; ///< Plus one: 0 for unknown.
    // By binding point: the buffer, its start and its size.
    std::map<GLint, std::array<GLint64, 3>> mBuffers;
    std::optional<GLint> mActiveUnit;
    // By unit and target. An entry of 0 means that nothing is bound, whereas a missing one means
    // unknown.
    std::map<std::pair<GLint, GLenum>, GLint> mBound;
    std::map<GLint, GLint> mSamplers;
    std::map<GLint, TextureState> mTextures;
};

} // namespace

// The wrappers in Gl.h call the Note functions before the real GL call, so the state read is the
// one that the call will meet.
void GlRecorder::NoteDraw(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
    GlRecordedCall& call = NoteCall(Kind::Draw);
    call.mode = mode;
    call.count = count;
    call.type = type;
    call.indices = indices;
    call.instances = instances;
}

void GlRecorder::NoteClear(GLbitfield mask) {
    NoteCall(Kind::Clear).mask = mask;
}

void GlRecorder::NoteBlit(const GLint (&corners)[8], GLbitfield mask, GLenum filter) {
    GlRecordedCall& call = NoteCall(Kind::Blit);
    std::copy(std::begin(corners), std::end(corners), call.corners.begin());
    call.mask = mask;
    call.filter = filter;
}

void GlRecorder::NoteMipmaps(GLenum target) {
    GlRecordedCall& call = NoteCall(Kind::Mipmaps);
    call.target = target;
    // NoteCall leaves the active unit as it was, so the unit and its texture can still be asked
    // for here.
    call.unit = GlInteger(GL_ACTIVE_TEXTURE) - GL_TEXTURE0;
    call.texture = GlInteger(BindingOf(target));
}

// Drops a recording that was started and not stopped. The data has to exist before the switch goes
// on, as the Note functions use it at once.
void GlRecording::Start() {
    recording = std::make_unique<Data>();
    GlRecorder::on = true;
}

// Without a Start before it, gives an empty recording.
GlRecording GlRecording::Stop() {
    GlRecorder::on = false;
    std::unique_ptr<Data> data = std::move(recording);
    if (!data)
        data = std::make_unique<Data>();
    // A texture that a sampler reads as an array is attached by its layer.
    std::map<GLint, GLenum> targets;
    // A texture's target is fixed when it is first bound, so it does not matter which use is
    // entered last.
    for (const GlRecordedCall& call : data->calls)
        for (const TextureUse& use : call.textures)
            targets[use.name] = use.target;
    for (GlRecordedCall& call : data->calls)
        for (Framebuffer* framebuffer : {&call.draw, &call.read})
            for (Attachment& attachment : framebuffer->attachments)
                if (attachment.type == GL_TEXTURE && attachment.face == 0) {
                    // GL reports layer 0 for a plain texture and for the first layer of an array
                    // alike, so the target has to tell them apart.
                    const auto found = targets.find(attachment.name);
                    attachment.layered = found != targets.end() &&
                                         (found->second == GL_TEXTURE_2D_ARRAY || found->second == GL_TEXTURE_3D);
                }
    // The data changes owner without moving in memory, so the calls' pointers to their programs
    // stay good.
    return GlRecording(std::move(data));
}

GlRecording::GlRecording(std::unique_ptr<Data> data) : mData(std::move(data)) {}
// Defaulted here, where Data is complete, as std::unique_ptr needs to be able to delete it.
GlRecording::GlRecording(GlRecording&&) noexcept = default;
GlRecording& GlRecording::operator=(GlRecording&&) noexcept = default;
GlRecording::~GlRecording() = default;

int GlRecording::Draws() const {
    return int(std::ranges::count(mData->calls, Kind::Draw, &GlRecordedCall::kind));
}

int GlRecording::Calls() const {
    return int(mData->calls.size());
}

// A new Replayer knows nothing of the context, so state is first set in full and no replay depends
// on the one before. The context is left as the last call had it.
void GlRecording::Replay() const {
    Replayer replayer;
    for (const GlRecordedCall& call : mData->calls)
        replayer.Issue(call);
}

// Fills the targets of the recorded draws, clears and copies with magenta, depth 0 and stencil
// 0x5A, so that old pixels cannot pass for the work of a replay.
void GlRecording::Spoil() const {
    // The engine sets the colour that it clears to each time, but not the depth and stencil values: all that is
    // changed here is put back.
    const Fixed before = ReadFixed();
    const GLint framebuffer = GlInteger(GL_DRAW_FRAMEBUFFER_BINDING);
    std::vector<Framebuffer> spoilt;
    // glClear heeds the scissor test and the write masks, so these are opened before anything is
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(1, 0, 1, 1);
    glClearDepthf(0);
    glClearStencil(0x5A);
    for (const GlRecordedCall& call : mData->calls) {
        // Generating mip maps draws into no framebuffer. A target that was cleared once is not
        // cleared again, but the same framebuffer with other attachments is.
        if (call.kind == Kind::Mipmaps || std::ranges::find(spoilt, call.draw) != spoilt.end())
            continue;
        spoilt.push_back(call.draw);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(call.draw.name));
        if (call.draw.name)
            for (std::size_t index = 0; index < kAttachments.size(); ++index)
                Attach(GL_DRAW_FRAMEBUFFER, kAttachments[index], call.draw.attachments[index]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(framebuffer));
    GlSwitch(GL_SCISSOR_TEST, before.Has(GL_SCISSOR_TEST));
    const auto& mask = before.colorMask;
    glColorMask(GLboolean(mask[0]), GLboolean(mask[1]), GLboolean(mask[2]), GLboolean(mask[3]));
    glDepthMask(GLboolean(before.depthMask));
    // glStencilMask changed both faces at once. They are put back one by one, as they may have
    // differed.
    glStencilMaskSeparate(GL_FRONT, GLuint(before.stencil[0][6]));
    glStencilMaskSeparate(GL_BACK, GLuint(before.stencil[1][6]));
    glClearColor(before.clearColor[0], before.clearColor[1], before.clearColor[2], before.clearColor[3]);
    glClearDepthf(before.clearDepth);
    glClearStencil(before.clearStencil);
}

// Reads from the lower left corner, bottom row first, with four bytes a pixel. The framebuffer
// stays bound for reading afterwards. An empty recording gives the bitmap as it was constructed.
Bitmap GlRecording::ReadLastTarget(int width, int height) const {
    Bitmap pixels(width, height);
    if (mData->calls.empty())
        return pixels;
    const Framebuffer& last = mData->calls.back().draw;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(last.name));
    // The framebuffer may have been given other attachments since, so the recorded ones are put
    // back before reading.
    if (last.name)
        for (std::size_t index = 0; index < kAttachments.size(); ++index)
            Attach(GL_READ_FRAMEBUFFER, kAttachments[index], last.attachments[index]);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    return pixels;
}

} // namespace Engine
