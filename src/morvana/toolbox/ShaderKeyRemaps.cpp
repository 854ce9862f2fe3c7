/*
 * Looks up standard shader property names in one table that has a column of lit names and a column
 * of unlit names. The functions that take a shader choose a translation by its declared name, and
 * the others read a fixed column.
 */
#include "morvana/toolbox/ShaderKeyRemaps.h"

#include "engine/render/Shader.h"

using namespace Engine;

namespace Morvana {

namespace {

struct Translation {
    std::string_view standard;
    std::string_view lit;
    std::string_view unlit;
};

// The last three rows hold the same name in both columns, so the choice of column matters for
// _MainTex and _Color alone.
constexpr Translation kTranslations[] = {{"_MainTex", "_BaseColorMap", "_UnlitColorMap"},
                                         {"_Color", "_BaseColor", "_UnlitColor"},
                                         {"_BumpMap", "_NormalMap", "_NormalMap"},
                                         {"_EmissionMap", "_EmissiveColorMap", "_EmissiveColorMap"},
                                         {"_EmissionColor", "_EmissiveColor", "_EmissiveColor"}};

// The column is a pointer to member, so one search serves both: _Color gives _BaseColor through
// lit and _UnlitColor through unlit.
std::string Translate(std::string_view key, std::string_view Translation::*column) {
    for (const Translation& translation : kTranslations)
        if (translation.standard == key)
            return std::string(translation.*column);
    return std::string(key);
}

} // namespace

std::string HdrpShaderKeyRemap::RemapStd2HdrpLit(std::string_view key) {
    return Translate(key, &Translation::lit);
}

std::string HdrpShaderKeyRemap::RemapStd2HdrpUnlit(std::string_view key) {
    return Translate(key, &Translation::unlit);
}

std::string HdrpShaderKeyRemap::RemapStd2Hdrp(std::string_view key, const Shader& shader) {
    if (shader.Declared().name == "HDRP/Lit")
        return RemapStd2HdrpLit(key);
    return shader.Declared().name == "HDRP/Unlit" ? RemapStd2HdrpUnlit(key) : std::string(key);
}

std::string UrpShaderKeyRemap::RemapStd2UrpLit(std::string_view key) {
    return Translate(key, &Translation::lit);
}

std::string UrpShaderKeyRemap::RemapStd2UrpUnlit(std::string_view key) {
    return Translate(key, &Translation::unlit);
}

std::string UrpShaderKeyRemap::RemapStd2Urp2022Unlit(std::string_view key) {
    // Reads the lit column, so _MainTex becomes _BaseColorMap here, while RemapStd2UrpUnlit gives
    // _UnlitColorMap. RemapStd2Urp uses this function for the unlit shader.
    return Translate(key, &Translation::lit);
}

std::string UrpShaderKeyRemap::RemapStd2Urp(std::string_view key, const Shader& shader) {
    if (shader.Declared().name == Shaders::kLit)
        return RemapStd2UrpLit(key);
    return shader.Declared().name == Shaders::kUnlit ? RemapStd2Urp2022Unlit(key) : std::string(key);
}

} // namespace Morvana
