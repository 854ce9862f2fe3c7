/*
 * Compiles and links a vertex and a fragment shader into one GL program and answers questions
 * about its uniforms. The constructor either ends with a linked program or throws after freeing
 * what it made. Uniforms lists what is active after linking, and Location finds one by name.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/base/ScopeGuard.h"
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {
namespace {

// A longer log is cut to this size, the closing zero included.
constexpr int kLogSize = 2048;

/// The shader goes once the program lets it go.
GLuint Attach(GLuint program, GLenum stage, std::string_view name, std::string_view source) {
    // GLSL wants the version line first, and takes a source without one for the older version
    // 1.00.
    const std::string whole = (source.starts_with("#version") ? "" : "#version 300 es\n") + std::string(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    // Runs on the throw below too. While the shader is attached, this only marks it for deletion.
    const ScopeGuard release([shader] { glDeleteShader(shader); });
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[kLogSize] = "";
        glGetShaderInfoLog(shader, kLogSize, nullptr, log);
        throw GraphicsError(fmt::format("The shader \"{}\" does not compile: {}", name, log));
    }
    glAttachShader(program, shader);
    return shader;
}

} // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    Window::RequireContext();
    mName = glCreateProgram();
    // No destructor runs for an object whose constructor throws, so this guard frees the program
    // until it is dismissed.
    ScopeGuard release([this] { glDeleteProgram(mName); });
    // Deleting the program on a failure lets go of the shaders attached so far.
    const GLuint vertex = Attach(mName, GL_VERTEX_SHADER, name, vertexSource);
    const GLuint fragment = Attach(mName, GL_FRAGMENT_SHADER, name, fragmentSource);
    glLinkProgram(mName);
    // The program keeps what it linked; an attached shader would keep its own compiled form besides, for as long.
    glDetachShader(mName, vertex);
    glDetachShader(mName, fragment);
    // Detaching does not undo the link, so its status and log can still be read.
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLogSize] = "";
        glGetProgramInfoLog(mName, kLogSize, nullptr, log);
        throw GraphicsError(fmt::format("The shader \"{}\" does not link: {}", name, log));
    }
    release.Dismiss();
}

GlProgram::~GlProgram() {
    glDeleteProgram(mName);
}

void GlProgram::Use() const {
    glUseProgram(mName);
}

int GlProgram::Location(const char* uniform) const {
    return glGetUniformLocation(mName, uniform);
}

std::vector<GlProgram::Uniform> GlProgram::Uniforms() const {
    GLint total = 0;
    glGetProgramiv(mName, GL_ACTIVE_UNIFORMS, &total);
    std::vector<Uniform> uniforms;
    for (GLint index = 0; index < total; ++index) {
        char name[256] = "";
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(mName, index, sizeof name, nullptr, &count, &type, name);
        const std::string_view whole = name;
        // GL names an array by its first element: "uColors[0]" is stored as "uColors", with its
        // location asked for under the full name. Uniforms inside blocks get location -1.
        uniforms.push_back({std::string(whole.substr(0, whole.find('['))), Location(name), type, count});
    }
    return uniforms;
}

} // namespace Engine
