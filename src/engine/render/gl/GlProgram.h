#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A linked pair of GLSL ES 3.00 shaders.
class GlProgram {
public:
    struct Uniform {
        std::string name; ///< Of an array: without the brackets.
        int location;
        unsigned type;
        int count;
    };

    /// The sources may leave out their `#version` line. Throws `GraphicsError` with `name` and the compiler's words.
    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    /// -1, which GL ignores, for a uniform that the program does not use.
    int Location(const char* uniform) const;
    std::vector<Uniform> Uniforms() const;

private:
    unsigned mName = 0;
};

} // namespace Engine
