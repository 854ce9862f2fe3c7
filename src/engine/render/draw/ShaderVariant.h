#pragma once

#include "engine/render/Material.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {

/// What a draw asks of a shader, whatever the material. Each is a macro there.
namespace DrawFeature {
inline constexpr unsigned kShadows = 1 << 0;
inline constexpr unsigned kSoftShadows = 1 << 1;
inline constexpr unsigned kLightmap = 1 << 2;
inline constexpr unsigned kVertexColors = 1 << 3;
inline constexpr unsigned kReflections = 1 << 4;
inline constexpr std::string_view kMacros[] = {"SHADOWS", "SOFT_SHADOWS", "LIGHTMAP", "VERTEX_COLORS",
                                               "REFLECTION_PROBE"};
} // namespace DrawFeature

/// A shader compiled with one set of macros. Its setters act on the program in use, and skip unknown names.
class ShaderVariant {
public:
    static constexpr int kShadowUnit = 0;
    static constexpr int kLightmapUnit = 1;
    /// The last that every GPU has, clear of the materials' own textures.
    static constexpr int kReflectionUnit = 15;

    ShaderVariant(std::string_view name, const std::string& defines, const std::string& code);

    void Use() const;
    void SetProperties(const Material& material) const;
    void SetObjectToWorld(const Matrix4& matrix) const;
    void SetLightmapTiling(Vector4 tiling) const;
    /// Binds the probe's cube too.
    void SetProbe(ReflectionProbe& probe) const;
    /// For a variant that reflects probes, drawing where there is none.
    void SetNoProbe() const;

    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const { Set(uniform, std::span(&value, 1)); }
    void Set(const char* uniform, std::span<const Vector3> values) const;
    void Set(const char* uniform, const Matrix4& value) const;

private:
    GlProgram mProgram;
    std::vector<GlProgram::Uniform> mProperties;
    int mObjectToWorld;
    int mLightmapTiling;
};

} // namespace Engine
