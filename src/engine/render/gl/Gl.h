#pragma once

// For sources only.

#include "engine/render/Window.h"

#include <GLES3/gl3.h>

namespace Engine {

inline int GlLimit(GLenum which) {
    GLint value = 0;
    glGetIntegerv(which, &value);
    return value;
}

inline void GlSwitch(GLenum feature, bool on) {
    if (on)
        glEnable(feature);
    else
        glDisable(feature);
}

} // namespace Engine
