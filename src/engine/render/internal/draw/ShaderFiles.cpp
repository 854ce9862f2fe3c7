/*
 * Hands out a constant table of shader files, compiled into the program.
 */
#include "engine/render/internal/draw/ShaderFiles.h"

namespace Engine {

std::span<const ShaderFile> BuiltInShaderFiles() {
    static constexpr ShaderFile kFiles[] = {
#include "ShaderFiles.inc"
    };
    return kFiles;
}

} // namespace Engine
