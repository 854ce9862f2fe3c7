#pragma once

// For sources only.

#include "engine/render/Window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

/// One integer of GL's state or of its limits.
inline int GlInteger(GLenum which) {
    GLint value = 0;
    glGetIntegerv(which, &value);
    return value;
}

/// Whether GL draws on the processor, as Mesa's llvmpipe and softpipe do, rather than on a GPU.
bool GlIsSoftwareRenderer();

/// Binds a framebuffer as `glBindFramebuffer` does. On a software renderer, drawing into another framebuffer than the
/// last first waits until all passes but the last one are drawn (see Gl.cpp); so does a pass of many triangles, along
/// the way.
void GlBindFramebuffer(GLenum target, GLuint framebuffer);

inline void GlSwitch(GLenum feature, bool on) {
    if (on)
        glEnable(feature);
    else
        glDisable(feature);
}

/// For `GlDrawElements`: on a software renderer, waits once so many triangles have been drawn since the last wait
/// that the driver would hold too much ahead of its threads (see Gl.cpp).
void GlNoteDrawn(std::int64_t triangles);

/// What `GlRecording` takes down of the calls below, with the state that each depends on.
namespace GlRecorder {

/// Only while a frame is recorded; off, a call below costs one branch more than the bare one.
inline bool on = false;

void NoteDraw(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances);
void NoteClear(GLbitfield mask);
void NoteBlit(const GLint (&corners)[8], GLbitfield mask, GLenum filter);
void NoteMipmaps(GLenum target);

} // namespace GlRecorder

// Every call that draws, clears or copies pixels goes through one of these, so that a frame can be recorded whole.

/// `instances` 0 for a plain draw.
inline void GlDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances = 0) {
    if (GlRecorder::on) [[unlikely]]
        GlRecorder::NoteDraw(mode, count, type, indices, instances);
    if (instances)
        glDrawElementsInstanced(mode, count, type, indices, instances);
    else
        glDrawElements(mode, count, type, indices);
    GlNoteDrawn(std::int64_t(count / 3) * std::max(instances, 1));
}

inline void GlClear(GLbitfield mask) {
    if (GlRecorder::on) [[unlikely]]
        GlRecorder::NoteClear(mask);
    glClear(mask);
}

inline void GlBlitFramebuffer(GLint fromX0, GLint fromY0, GLint fromX1, GLint fromY1, GLint toX0, GLint toY0,
                              GLint toX1, GLint toY1, GLbitfield mask, GLenum filter) {
    if (GlRecorder::on) [[unlikely]]
        GlRecorder::NoteBlit({fromX0, fromY0, fromX1, fromY1, toX0, toY0, toX1, toY1}, mask, filter);
    glBlitFramebuffer(fromX0, fromY0, fromX1, fromY1, toX0, toY0, toX1, toY1, mask, filter);
}

/// Of the texture bound to `target` on the active unit.
inline void GlGenerateMipmap(GLenum target) {
    if (GlRecorder::on) [[unlikely]]
        GlRecorder::NoteMipmaps(target);
    glGenerateMipmap(target);
}

} // namespace Engine
