/*
 * Compiles a shader with one set of macros and feeds its uniforms. The constructor splits off the
 * engine's own uniforms, which callers set by name through Set, and keeps the rest in mProperties,
 * which SetProperties fills from a material or the global values. Use must come before any setter,
 * since glUniform calls write to the program in use.
 */
#include "engine/render/draw/ShaderVariant.h"

#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

/// The engine's own uniforms are named like "uSunColor".
bool IsEngineUniform(const GlProgram::Uniform& uniform) {
    // "uFog" passes, while "uvScale" does not, as its second letter is small.
    return uniform.name.size() > 1 && uniform.name[0] == 'u' && uniform.name[1] >= 'A' && uniform.name[1] <= 'Z';
}

} // namespace

// GlProgram puts the version line before these sources, so the code must not bring its own: it
// would come after the #define, where GLSL does not allow it.
ShaderVariant::ShaderVariant(std::string_view name, const std::string& defines, const std::string& code)
    : mProgram(name, "#define VERTEX\n" + defines + code, "#define FRAGMENT\n" + defines + code),
      mProperties(mProgram.Uniforms()), mObjectToWorld(mProgram.Location("uObjectToWorld")),
      mLightmapTiling(mProgram.Location("uLightmapTiling")) {
    std::erase_if(mProperties, IsEngineUniform);
}

void ShaderVariant::Use() const {
    mProgram.Use();
    // Samplers start out at unit 0, and GL refuses a draw in which samplers of different types
    // share a unit, so these get units of their own.
    glUniform1i(mProgram.Location("uShadowMaps"), kShadowUnit);
    glUniform1i(mProgram.Location("uLightmap"), kLightmapUnit);
    glUniform1i(mProgram.Location("uReflectionCube"), kReflectionUnit);
}

void ShaderVariant::SetProperties(const Material& material) const {
    const Rendering& rendering = Rendering::Get();
    // A name that neither the material nor its shader's defaults hold is looked up among the global values.
    const auto texture = [&](const std::string& name) {
        return material.Find(name) ? material.GetTexture(name) : rendering.GlobalTexture(name);
    };
    // Counted up before each use, so the material's textures start at unit 2. Thirteen fit, in 2
    // to 14, below kReflectionUnit.
    int unit = kLightmapUnit;
    for (const auto& [name, location, type, count] : mProperties) {
        if (type == GL_SAMPLER_2D) {
            ++unit;
            // A picture whose file could not be had draws as none.
            const Shared<Texture> found = texture(name);
            if (!found || !found->Bind(unit, TextureWrap::Repeat))
                Texture::White()->Bind(unit, TextureWrap::Repeat);
            glUniform1i(location, unit);
        } else if (type == GL_SAMPLER_CUBE) {
            if (const Shared<Texture> found = texture(name)) {
                found->Bind(++unit);
            } else {
                // Unbinds, lest a cube that an earlier draw left on this unit be read.
                glActiveTexture(GL_TEXTURE0 + ++unit);
                glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
            }
            glUniform1i(location, unit);
        } else if (type == GL_FLOAT) {
            glUniform1f(location, material.Find(name) ? material.GetFloat(name) : rendering.GlobalFloat(name));
        } else if (type == GL_FLOAT_MAT4) {
            const Matrix4 value = material.GetMatrix(name);
            glUniformMatrix4fv(location, 1, GL_FALSE, value.Data());
        } else if (type == GL_FLOAT_VEC4 && count > 1) {
            std::vector<Vector4> values = material.GetVectors(name);
            // Cut or filled up to the count that GL reported, since glUniform4fv reads that many
            // vectors from the address.
            values.resize(count);
            glUniform4fv(location, count, &values[0].x);
        } else if (type == GL_FLOAT_VEC4) {
            const Vector4 value = material.GetVector(name);
            glUniform4fv(location, 1, &value.x);
        }
    }
}

void ShaderVariant::SetObjectToWorld(const Matrix4& matrix) const {
    glUniformMatrix4fv(mObjectToWorld, 1, GL_FALSE, matrix.Data());
}

void ShaderVariant::SetLightmapTiling(Vector4 tiling) const {
    glUniform4fv(mLightmapTiling, 1, &tiling.x);
}

void ShaderVariant::SetProbe(ReflectionProbe& probe) const {
    probe.Cube()->Bind(kReflectionUnit);
    const Box box = probe.Bounds();
    Set("uProbePosition", probe.GetObject().Position());
    Set("uProbeBoxMin", box.Min());
    Set("uProbeBoxMax", box.Max());
    // Holds the intensity, 1 or 0 for the box projection, and the base-2 logarithm of the cube's
    // side: a side of 128 gives 7.
    Set("uProbe", Vector3(std::max(probe.intensity, 0.f), probe.boxProjection ? 1.f : 0.f,
                          std::log2(float(probe.Cube()->Side()))));
}

void ShaderVariant::SetNoProbe() const {
    // Nor is a cube read: the one bound might be the one being drawn.
    glActiveTexture(GL_TEXTURE0 + kReflectionUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    // A cube with a side of 1 or more has a logarithm of at least 0, so -1 stands apart from any
    // probe.
    Set("uProbe", Vector3(0, 0, -1));
}

void ShaderVariant::Set(const char* uniform, float value) const {
    glUniform1f(mProgram.Location(uniform), value);
}

void ShaderVariant::Set(const char* uniform, Vector2 value) const {
    glUniform2fv(mProgram.Location(uniform), 1, &value.x);
}

// Needs at least one value, because the address of the first is taken. Several are read as floats
// packed three by three.
void ShaderVariant::Set(const char* uniform, std::span<const Vector3> values) const {
    glUniform3fv(mProgram.Location(uniform), GLsizei(values.size()), &values[0].x);
}

void ShaderVariant::Set(const char* uniform, const Matrix4& value) const {
    glUniformMatrix4fv(mProgram.Location(uniform), 1, GL_FALSE, value.Data());
}

} // namespace Engine
