#include "engine/render/gl/Gl.h"

#include <optional>
#include <string_view>

namespace Engine {
namespace {

/// llvmpipe bins each pass (what is drawn into one framebuffer until another is bound) into a scene of its own, which
/// its threads draw while the next is binned. A scene keeps every texture and buffer that it drew with until it is
/// binned into again, and the first idle scene is taken, so that the scenes that a frame needed when it ran several
/// passes ahead went on holding what they drew with once the frames that followed needed fewer: pictures long deleted,
/// megabytes that came back only when a later frame ran as far ahead. Waiting at each pass for the one before last
/// keeps it to two scenes, which every frame takes again, and still lets one pass be drawn while the next is binned.
///
/// A pass of many triangles fills scene after scene, which llvmpipe sends to its threads as each fills up: with a
/// million triangles, their lists held 100 MB at once, far ahead of the threads. Such a pass is parted into batches of
/// `kTrianglesAhead`, each waited for as a pass is.
struct Passes {
    /// Of the current context; the process has one.
    std::optional<bool> throttled;
    std::optional<GLuint> drawing;
    GLsync beforeLast = nullptr;
    /// Since the last wait.
    std::int64_t triangles = 0;
} passes;

constexpr GLuint64 kForever = ~GLuint64(0);
/// Some 30 MB of llvmpipe's lists for a surface with shadows at four samples a pixel, and 15 MB for a shadow map.
/// Fewer held less still but made the threads wait: 50,000 took a million triangles' frame from 259 to 239 MiB and
/// from 0.51 to 0.61 s.
constexpr std::int64_t kTrianglesAhead = 100'000;

void WaitForBeforeLast() {
    passes.triangles = 0;
    GLsync last = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (passes.beforeLast) {
        glClientWaitSync(passes.beforeLast, GL_SYNC_FLUSH_COMMANDS_BIT, kForever);
        glDeleteSync(passes.beforeLast);
    }
    passes.beforeLast = last;
}

void BeginPass(GLuint framebuffer) {
    if (!passes.throttled)
        passes.throttled = GlIsSoftwareRenderer();
    if (!*passes.throttled || passes.drawing == framebuffer)
        return;
    passes.drawing = framebuffer;
    WaitForBeforeLast();
}

} // namespace

void GlNoteDrawn(std::int64_t triangles) {
    if (!passes.throttled.value_or(false))
        return;
    passes.triangles += triangles;
    if (passes.triangles >= kTrianglesAhead)
        WaitForBeforeLast();
}

bool GlIsSoftwareRenderer() {
    Window::RequireContext();
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void GlBindFramebuffer(GLenum target, GLuint framebuffer) {
    if (target != GL_READ_FRAMEBUFFER)
        BeginPass(framebuffer);
    glBindFramebuffer(target, framebuffer);
}

} // namespace Engine
