#pragma once

#include "engine/render/Shader.h"

#include <set>

namespace Engine {

enum class Surface { Opaque, Cutout, Transparent };

/// A shader with values for its properties. Whoever shares a material sees a change at once.
///
/// Any property may be written; reading one that is unknown, or of another kind, gives zero or nothing. Every shader
/// has these, which drive the drawing itself: "_SrcBlend", "_DstBlend", "_SrcBlendAlpha" and "_DstBlendAlpha" (0 zero,
/// 1 one, 5 source alpha, 10 one minus source alpha), "_ZWrite", "_Cull" (0 none, 1 front, 2 back) and "_SeeThrough".
class Material : public Asset {
public:
    static constexpr std::string_view kShadowPass = "SHADOWCASTER";
    static constexpr std::string_view kAlphaTestKeyword = "_ALPHATEST_ON";
    /// With it, the lit shaders discard what lies beyond the plane (normal, normal · point) of `kSectionPlane`.
    static constexpr std::string_view kSectionKeyword = "_CROSS_SECTION";
    static constexpr std::string_view kSectionPlane = "_CrossSection";

    explicit Material(std::string_view shaderName = Shaders::kLit);
    explicit Material(Shared<Shader> shader);

    /// A new material of the same name.
    Shared<Material> Copy() const;
    /// Takes over everything but the identity and the name.
    void CopyFrom(const Material& other);

    const Shared<Shader>& GetShader() const { return mLook.shader; }
    /// Keeps the values; none is ignored.
    void SetShader(Shared<Shader> shader);
    const std::string& ShaderName() const { return mLook.shader->Declared().name; }

    /// Whether the shader declares the property.
    bool Has(std::string_view property) const;
    float GetFloat(std::string_view property) const { return Get<float>(property); }
    /// Colours and vectors read as each other.
    Color GetColor(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    std::vector<Vector4> GetVectors(std::string_view property) const { return Get<std::vector<Vector4>>(property); }
    Shared<Texture> GetTexture(std::string_view property) const { return Get<Shared<Texture>>(property); }
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetColor(std::string_view property, Color value) { Set(property, value); }
    void SetVector(std::string_view property, Vector4 value) { Set(property, value); }
    void SetVectors(std::string_view property, std::vector<Vector4> values) { Set(property, std::move(values)); }
    /// Kept as its four columns; anything else reads as the identity.
    Matrix4 GetMatrix(std::string_view property) const;
    void SetMatrix(std::string_view property, const Matrix4& value);
    void SetTexture(std::string_view property, Shared<Texture> value) { Set(property, std::move(value)); }
    void Set(std::string_view property, MaterialValue value);
    /// The material's own value, else the shader's default, else null.
    const MaterialValue* Find(std::string_view property) const;

    /// Scale and offset of a texture property's coordinates. Those of the main texture, named by its own name or as
    /// "_MainTex", are the ones the shaders draw with ("_Tiling"); any other property keeps its own in "NAME_ST".
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    // Whichever properties the shader names as its main ones.
    Color MainColor() const { return GetColor(mLook.shader->Declared().mainColor); }
    void SetMainColor(Color color) { SetColor(mLook.shader->Declared().mainColor, color); }
    Shared<Texture> MainTexture() const { return GetTexture(mLook.shader->Declared().mainTexture); }
    void SetMainTexture(Shared<Texture> texture) { Set(mLook.shader->Declared().mainTexture, std::move(texture)); }

    /// Keywords are defined as macros in the shader.
    bool HasKeyword(std::string_view keyword) const { return mLook.keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool on);
    bool IsPassEnabled(std::string_view pass) const { return !mLook.disabledPasses.contains(pass); }
    void SetPassEnabled(std::string_view pass, bool enabled);
    std::string Tag(const std::string& tag) const;
    void SetTag(const std::string& tag, std::string value) { mLook.tags[tag] = std::move(value); }

    /// Reading gives the queue in effect; writing -1 goes back to the shader's own.
    int Queue() const { return mLook.queue < 0 ? mLook.shader->Declared().queue : mLook.queue; }
    void SetQueue(int queue) { mLook.queue = queue; }

    /// Sets the blend factors, the alpha test, the shadow pass and the queue at once.
    void SetSurface(Surface surface);
    Surface GetSurface() const;

    /// For code that draws: its program for a mix of `DrawFeature` bits, or null if the shader is faulty.
    ShaderVariant* Variant(unsigned features);
    void AddTo(Fingerprint& print) const;

    static void Describe(Type<Material>& type);

private:
    using Names = std::set<std::string, std::less<>>;

    struct Look {
        Shared<Shader> shader;
        MaterialValues values;
        Names keywords;
        Names disabledPasses;
        std::map<std::string, std::string> tags;
        int queue = -1;
    };

    template <class T>
    T Get(std::string_view property) const {
        const T* value = std::get_if<T>(Find(property));
        return value ? *value : T();
    }

    /// Where a texture property's scale (x, y) and offset (z, w) are kept.
    std::string TilingProperty(std::string_view texture) const;
    Vector4 GetTiling(std::string_view texture) const;

    void OnLoaded() override;
    // What is saved: only what the surface, loaded first, does not give back.
    MaterialValues StoredValues() const;
    int StoredQueue() const;
    std::string Defines(unsigned features) const;

    Look mLook;
    std::map<unsigned, ShaderVariant*> mVariants; ///< Owned by the shader.
};

} // namespace Engine
