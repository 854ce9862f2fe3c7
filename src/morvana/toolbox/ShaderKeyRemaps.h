#pragma once

// Translates the property names of the standard shader ("_MainTex", "_Color") for the lit and unlit shaders of the two
// pipelines. A name without a translation, and any name for another shader, comes back as it is.

#include <string>
#include <string_view>

namespace Engine {
class Shader;
}

namespace Morvana {

namespace HdrpShaderKeyRemap {

std::string RemapStd2HdrpLit(std::string_view key);
std::string RemapStd2HdrpUnlit(std::string_view key);
std::string RemapStd2Hdrp(std::string_view key, const Engine::Shader& shader);

} // namespace HdrpShaderKeyRemap

namespace UrpShaderKeyRemap {

std::string RemapStd2UrpLit(std::string_view key);
std::string RemapStd2UrpUnlit(std::string_view key);
std::string RemapStd2Urp2022Unlit(std::string_view key);
std::string RemapStd2Urp(std::string_view key, const Engine::Shader& shader);

} // namespace UrpShaderKeyRemap

} // namespace Morvana
