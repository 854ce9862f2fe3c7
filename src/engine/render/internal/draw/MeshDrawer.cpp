/*
 * Turns a sequence of draw items into GL calls, comparing each item with the state the one before
 * it left. Draw settles the material and its shader variant first, since the later uniforms go to
 * that variant, then mesh, winding, lightmap and per-object values. The remembered state holds
 * only while nothing else changes these GL settings, so other GL drawing must not be mixed in
 * during a drawer's life.
 */
#include "engine/render/internal/draw/MeshDrawer.h"

#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

GLenum BlendFactor(const Material& material, std::string_view property) {
    // The property is an index into this table, rounded and clamped to 0..10: 5 gives
    // GL_SRC_ALPHA, 10 gives GL_ONE_MINUS_SRC_ALPHA, and 12 is taken as 10.
    constexpr GLenum kFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
    return kFactors[Clamp(RoundToInt(material.GetFloat(property)), 0, int(std::size(kFactors)) - 1)];
}

void SetFixedState(const Material& material) {
    const GLenum source = BlendFactor(material, "_SrcBlend");
    const GLenum destination = BlendFactor(material, "_DstBlend");
    GlSwitch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    glBlendFuncSeparate(source, destination, BlendFactor(material, "_SrcBlendAlpha"),
                        BlendFactor(material, "_DstBlendAlpha"));

    // GL writes no depth while the depth test is off, so a nonzero _SeeThrough also overrides
    // _ZWrite.
    GlSwitch(GL_DEPTH_TEST, material.GetFloat("_SeeThrough") == 0);
    glDepthMask(material.GetFloat("_ZWrite") != 0);
    const float cull = material.GetFloat("_Cull");
    GlSwitch(GL_CULL_FACE, cull != 0);
    glCullFace(cull == 1 ? GL_FRONT : GL_BACK);

    // What avoids marks also leaves them, so that it covers no pixel twice.
    const Shader::Stencil stencil = material.GetShader()->Declared().stencil;
    GlSwitch(GL_STENCIL_TEST, stencil != Shader::Stencil::None);
    // With the GL_REPLACE set in the constructor, a drawn pixel is marked 1. Avoid passes only
    // where the mark is not yet 1.
    glStencilFunc(stencil == Shader::Stencil::Avoid ? GL_NOTEQUAL : GL_ALWAYS, 1, 0xFF);
}

// The sign of the determinant: a scale of (-1, 1, 1) gives -1 and mirrors, while (-1, -1, 1) gives
// 1 and is a mere rotation.
bool Mirrors(const Matrix4& matrix) {
    return Dot(Cross(matrix.columns[0].XYZ(), matrix.columns[1].XYZ()), matrix.columns[2].XYZ()) < 0;
}

} // namespace

MeshDrawer::MeshDrawer(ViewUniforms viewUniforms) : mViewUniforms(std::move(viewUniforms)) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

MeshDrawer::~MeshDrawer() {
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
}

void MeshDrawer::Draw(const DrawItem& item) {
    if (item.material != mMaterial || item.features != mFeatures)
        UseMaterial(*item.material, item.features);
    if (!mVariant)
        return;
    if (std::exchange(mMesh, item.mesh) != item.mesh)
        mMesh->Bind();
    // A mirrored transform reverses the winding of its triangles, so culling would otherwise drop
    // the wrong side.
    if (const bool mirrored = Mirrors(*item.objectToWorld); std::exchange(mMirrored, mirrored) != mirrored)
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    if (item.lightmap) {
        if (std::exchange(mLightmap, item.lightmap) != item.lightmap)
            mLightmap->Bind(ShaderVariant::kLightmapUnit);
        mVariant->SetLightmapTiling(item.lightmapTiling);
    }
    if (item.probe)
        mVariant->SetProbe(*item.probe);
    else if (item.features & DrawFeature::kReflections)
        mVariant->SetNoProbe();
    mVariant->SetObjectToWorld(*item.objectToWorld);

    const int copies = mMaterial->GetShader()->Declared().copies;
    const std::size_t indexSize = mMesh->IndexSize();
    // GL wants a byte offset into the index buffer: first index 300 with 2-byte indices gives 600.
    const auto* firstIndex = reinterpret_cast<const void*>(item.part.first * indexSize);
    GlDrawElements(GL_TRIANGLES, item.part.count, indexSize == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, firstIndex,
                   copies);
    mRendering.CountDraw(std::int64_t(item.part.count / 3) * copies);
}

void MeshDrawer::UseMaterial(Material& material, unsigned features) {
    mMaterial = &material;
    mFeatures = features;
    const ShaderVariant* previous = std::exchange(mVariant, material.Variant(features));
    if (!mVariant)
        return;
    // Uniforms belong to a program, so two materials that share a variant need the view's values
    // just once.
    if (mVariant != previous) {
        mVariant->Use();
        mViewUniforms(*mVariant);
    }
    mVariant->SetProperties(material);
    SetFixedState(material);
}

} // namespace Engine
