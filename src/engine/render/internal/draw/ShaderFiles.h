#pragma once

#include <span>
#include <string_view>

namespace Engine {

struct ShaderFile {
    std::string_view name;
    std::string_view text;
};

/// The files of the folder "shaders", as they were when the library was built.
std::span<const ShaderFile> BuiltInShaderFiles();

} // namespace Engine
