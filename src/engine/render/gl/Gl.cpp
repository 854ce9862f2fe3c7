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
/// `kTrianglesAhead`, each waited for as a pass is. A batch must fit in one scene: one that llvmpipe had to part
/// itself took a scene more, which kept the batch's lists until it was binned into again.
struct Passes {
    /// Of the current context; the process has one.
    std::optional<bool> throttled;
    std::optional<GLuint> drawing;
    GLsync beforeLast = nullptr;
    /// Since the last wait.
    std::int64_t triangles = 0;
} passes;

constexpr GLuint64 kForever = ~GLuint64(0);
/// Some 15 MB of llvmpipe's lists for small triangles of a lit surface, and 8 MB for a shadow map. 75,000 or more of
/// the residence's larger triangles overflowed a scene, and left 30 MB more held after its first frame; 100,000 held
/// a million small triangles' start to 254 MiB instead of 234, and took 0.05 to 0.1 s less.
constexpr std::int64_t kTrianglesAhead = 50'000;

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
