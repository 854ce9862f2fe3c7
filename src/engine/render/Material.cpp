/*
 * Joins a shader with values, keywords, disabled passes, tags and a queue of its own, and turns
 * them into shader variants for drawing. Reads go through `Find`, from the material's own values
 * to the shader's declared defaults; writes land in `mLook`. `Variant` caches by feature bits what
 * `Defines` leads to, so setting the shader, a keyword, a texture or a blend factor clears
 * `mVariants`. A surface is not stored as such: `SetSurface` writes it as factors, a keyword, a
 * pass and a queue, `GetSurface` infers it from them, and saving leaves out what it implies.
 */
#include "engine/render/Material.h"

#include "engine/render/draw/ShaderVariant.h"

#include <fmt/format.h>

#include <array>

namespace Engine {
namespace {

// Floats, since `MaterialValue` has no integer kind. Zero and one also serve as off and on for
// "_ZWrite".
constexpr float kZero = 0;
constexpr float kOne = 1;
constexpr float kSourceAlpha = 5;
constexpr float kOneMinusSourceAlpha = 10;

/// The factors that `SetSurface` writes.
std::array<std::pair<std::string_view, float>, 5> SurfaceFactors(Surface surface) {
    // Blended, a source of alpha 0.25 gives a quarter of its colour plus three quarters of what is
    // there, and leaves depth unwritten. Otherwise the factors 1 and 0 replace what is there.
    const bool blended = surface == Surface::Transparent;
    return {{{"_SrcBlend", blended ? kSourceAlpha : kOne},
             {"_DstBlend", blended ? kOneMinusSourceAlpha : kZero},
             {"_SrcBlendAlpha", kOne},
             {"_DstBlendAlpha", blended ? kOneMinusSourceAlpha : kZero},
             {"_ZWrite", blended ? kZero : kOne}}};
}

// Gives -1 for an opaque surface, which `SetQueue` takes as the shader's own queue and
// `StoredQueue` resolves itself.
int SurfaceQueue(Surface surface) {
    return surface == Surface::Transparent ? RenderQueue::kTransparent
           : surface == Surface::Cutout    ? RenderQueue::kCutout
                                           : -1;
}

// Adding a name twice or removing an absent one changes nothing. The transparent comparator serves
// lookups, but `erase` by key needs a real string before C++23.
void Include(std::set<std::string, std::less<>>& names, std::string_view name, bool included) {
    if (included)
        names.emplace(name);
    else
        names.erase(std::string(name));
}

// Taken for floats, colours and vectors; the two overloads below win for their exact types, as
// plain functions go before templates.
void AddValue(Fingerprint& print, const auto& plain) {
    print.Add(plain);
}

// A null texture adds nothing, so that only the hash of its property, added by `AddTo`, stands for
// it.
void AddValue(Fingerprint& print, const Shared<Texture>& texture) {
    if (texture)
        texture->AddTo(print);
}

void AddValue(Fingerprint& print, const std::vector<Vector4>& vectors) {
    for (Vector4 vector : vectors)
        print.Add(vector);
}

} // namespace

// The other methods dereference `mLook.shader` without a check, so both constructors refuse null
// and `SetShader` ignores it.
Material::Material(std::string_view shaderName) : mLook{Shader::Find(shaderName)} {
    if (!mLook.shader)
        throw std::invalid_argument(fmt::format("There is no shader named \"{}\"", shaderName));
}

Material::Material(Shared<Shader> shader) : mLook{std::move(shader)} {
    if (!mLook.shader)
        throw std::invalid_argument("A material needs a shader");
}

// The shader given here only satisfies the constructor; `CopyFrom` then replaces the whole look.
// The name is set apart because `CopyFrom` leaves it alone.
Shared<Material> Material::Copy() const {
    Shared<Material> copy = MakeAsset<Material>(mLook.shader);
    copy->CopyFrom(*this);
    copy->SetName(Name());
    return copy;
}

void Material::CopyFrom(const Material& other) {
    mLook = other.mLook;
    // The cached pointers stay usable, since the look copied above shares the shader that owns
    // them.
    mVariants = other.mVariants;
}

void Material::SetShader(Shared<Shader> shader) {
    if (shader)
        mLook.shader = std::move(shader);
    // The cached variants belong to the previous shader and were built from its source.
    mVariants.clear();
}

// Asks the declaration only: a value written under an undeclared name can be read, yet gives false
// here.
bool Material::Has(std::string_view property) const {
    return mLook.shader->Declared().properties.contains(property);
}

Color Material::GetColor(std::string_view property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

// With "_BaseMap" as the main texture, "_BaseMap" and "_MainTex" both give "_Tiling", while
// "_BumpMap" gives "_BumpMap_ST".
std::string Material::TilingProperty(std::string_view texture) const {
    if (texture == mLook.shader->Declared().mainTexture || texture == "_MainTex")
        return "_Tiling";
    return fmt::format("{}_ST", texture);
}

Vector4 Material::GetTiling(std::string_view texture) const {
    const std::string property = TilingProperty(texture);
    // Without this fallback a missing tiling would read as zero, and a scale of 0 would squeeze
    // the texture into one point.
    return Find(property) ? GetVector(property) : Vector4{1, 1, 0, 0};
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Vector4 tiling = GetTiling(property);
    return {tiling.z, tiling.w};
}

// Scale and offset share one vector, so the scale is read first and written back: an offset of
// (0.5, 0) turns (2, 2, 0, 0) into (2, 2, 0.5, 0).
void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    const Vector4 tiling = GetTiling(property);
    SetVector(TilingProperty(property), {tiling.x, tiling.y, offset.x, offset.y});
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const Vector4 tiling = GetTiling(property);
    return {tiling.x, tiling.y};
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    const Vector4 tiling = GetTiling(property);
    SetVector(TilingProperty(property), {scale.x, scale.y, tiling.z, tiling.w});
}

Vector4 Material::GetVector(std::string_view property) const {
    // `std::get_if` takes the null that `Find` gives for an unknown property and returns null, so
    // that case ends in `Get` with a zero vector.
    if (const Color* color = std::get_if<Color>(Find(property)))
        return {color->r, color->g, color->b, color->a};
    return Get<Vector4>(property);
}

void Material::Set(std::string_view property, MaterialValue value) {
    // These are the values that `Defines` looks at: textures for the HAS macros, "_SrcBlend" and
    // "_DstBlend" for the blending ones. A colour or a plain number can thus change every frame
    // without a new variant lookup. "_SrcBlendAlpha" does not end in "Blend" and yields no macro.
    const bool affectsMacros = std::holds_alternative<Shared<Texture>>(value) || property.ends_with("Blend");
    if (affectsMacros)
        mVariants.clear();
    mLook.values[std::string(property)] = std::move(value);
}

Matrix4 Material::GetMatrix(std::string_view property) const {
    const std::vector<Vector4> columns = GetVectors(property);
    Matrix4 matrix;
    // An unknown property arrives here as an empty list and leaves the matrix as constructed.
    if (columns.size() == 4)
        std::ranges::copy(columns, matrix.columns);
    return matrix;
}

void Material::SetMatrix(std::string_view property, const Matrix4& value) {
    SetVectors(property, {value.columns[0], value.columns[1], value.columns[2], value.columns[3]});
}

// The material's own value hides the default even when it is of another kind: a float written over
// a colour makes `GetColor` give zero, not the shader's colour. The pointer leads into one of the
// two maps, so it must not be kept across `CopyFrom` or `SetShader`.
const MaterialValue* Material::Find(std::string_view property) const {
    for (const MaterialValues* values : {&mLook.values, &mLook.shader->Declared().properties}) {
        if (const auto found = values->find(property); found != values->end())
            return &found->second;
    }
    return nullptr;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    Include(mLook.keywords, keyword, on);
    mVariants.clear();
}

// Only disabled passes are listed, so a pass that nobody named is enabled. The variants stay, as
// no macro depends on passes.
void Material::SetPassEnabled(std::string_view pass, bool enabled) {
    Include(mLook.disabledPasses, pass, !enabled);
}

std::string Material::Tag(const std::string& tag) const {
    const auto found = mLook.tags.find(tag);
    return found == mLook.tags.end() ? "" : found->second;
}

// Overwrites factors and a queue set earlier, so individual changes have to come after it.
void Material::SetSurface(Surface surface) {
    for (const auto& [property, factor] : SurfaceFactors(surface))
        SetFloat(property, factor);
    SetKeyword(kAlphaTestKeyword, surface == Surface::Cutout);
    SetPassEnabled(kShadowPass, surface != Surface::Transparent);
    SetQueue(SurfaceQueue(surface));
}

Surface Material::GetSurface() const {
    // The destination factor goes first: additive blending, with 1 here, counts as transparent,
    // and so does a blended material with the alpha test on.
    if (GetFloat("_DstBlend") != kZero)
        return Surface::Transparent;
    return HasKeyword(kAlphaTestKeyword) ? Surface::Cutout : Surface::Opaque;
}

ShaderVariant* Material::Variant(unsigned features) {
    // A null result is cached too, so a faulty shader is not asked again at each draw until
    // something clears the map.
    const auto [entry, isNew] = mVariants.try_emplace(features);
    if (isNew)
        entry->second = mLook.shader->Variant(Defines(features));
    return entry->second;
}

// The set and the map iterate in key order, so the order in which keywords and values were set
// does not affect the print.
void Material::AddTo(Fingerprint& print) const {
    const std::hash<std::string> hash;
    print.Add(mLook.shader.Id(), mLook.queue, IsPassEnabled(kShadowPass));
    for (const std::string& keyword : mLook.keywords)
        print.Add(hash(keyword));
    for (const auto& [property, value] : mLook.values) {
        print.Add(hash(property));
        std::visit([&](const auto& typed) { AddValue(print, typed); }, value);
    }
}

std::string Material::Defines(unsigned features) const {
    std::vector<std::string> macros(mLook.keywords.begin(), mLook.keywords.end());
    // Bit n stands for the macro at place n: features of 5 add those at 0 and 2.
    for (size_t bit = 0; bit < std::size(DrawFeature::kMacros); ++bit) {
        if (features >> bit & 1)
            macros.emplace_back(DrawFeature::kMacros[bit]);
    }
    // Only the material's own textures count, not the shader's defaults, and a null one gives no
    // macro. A texture in "_BumpMap" defines "HAS_BumpMap".
    for (const auto& entry : mLook.values) {
        if (GetTexture(entry.first))
            macros.push_back("HAS" + entry.first);
    }
    // The factors decide, not a keyword: the colour must be multiplied by its alpha exactly once.
    if (GetFloat("_DstBlend") != kZero)
        macros.push_back("BLENDED");
    // With factors 5 and 10 the blending itself multiplies by alpha, so only BLENDED is defined.
    // With 1 and 10 it does not, and both are.
    if (GetFloat("_DstBlend") != kZero && GetFloat("_SrcBlend") == kOne)
        macros.push_back("PREMULTIPLIED");

    std::string defines;
    for (const std::string& macro : macros) {
        // Macros the shader does not mention are left out, so materials that differ only in those
        // give the same text.
        if (mLook.shader->Mentions(macro))
            defines += "#define " + macro + "\n";
    }
    return defines;
}

// Stricter than `Set`, which takes any name: a stored value that the shader does not declare is an
// error.
void Material::OnLoaded() {
    std::vector<std::string> known;
    for (const auto& entry : mLook.shader->Declared().properties)
        known.push_back(entry.first);
    for (const auto& entry : mLook.values) {
        if (!Has(entry.first))
            throw std::runtime_error(DescribeUnknown("property", entry.first, known));
    }
}

MaterialValues Material::StoredValues() const {
    // A saved surface comes back first and writes its factors, which are then stored only where they differ. An
    // opaque surface is not saved, since it is the default: its factors must also be the shader's own.
    const Surface surface = GetSurface();
    const MaterialValues& defaults = mLook.shader->Declared().properties;
    MaterialValues values = mLook.values;
    for (const auto& [property, factor] : SurfaceFactors(surface)) {
        const auto found = values.find(property);
        const auto usual = defaults.find(property);
        const float* own = found == values.end() ? nullptr : std::get_if<float>(&found->second);
        const float* shaders = usual == defaults.end() ? nullptr : std::get_if<float>(&usual->second);
        // On a transparent surface "_DstBlend" of 10 is dropped, while "_SrcBlend" of 1 differs
        // from the usual 5 and stays. On an opaque one "_ZWrite" of 1 is dropped only if the
        // shader's default is 1 too, since nothing would write it back on loading.
        if (own && *own == factor && (surface != Surface::Opaque || (shaders && *shaders == factor)))
            values.erase(found);
    }
    return values;
}

// Compares the queue in effect, so one set explicitly to the implied number is also stored as -1.
int Material::StoredQueue() const {
    const int implied = SurfaceQueue(GetSurface());
    return Queue() == (implied < 0 ? mLook.shader->Declared().queue : implied) ? -1 : Queue();
}

void Material::Describe(Type<Material>& type) {
    const auto values = [](const Material& material) { return material.StoredValues(); };
    const auto setValues = [](Material& material, const MaterialValues& values) {
        for (const auto& [property, value] : values)
            material.Set(property, value);
    };
    const auto keywords = [](const Material& material) {
        std::vector names(material.mLook.keywords.begin(), material.mLook.keywords.end());
        // Only a cutout surface brings the alpha test back by itself; a transparent one with that
        // keyword has to list it.
        if (material.GetSurface() == Surface::Cutout)
            std::erase(names, kAlphaTestKeyword);
        return names;
    };
    // A cutout surface, read before, keeps the alpha test that it is saved without.
    const auto setKeywords = [](Material& material, const std::vector<std::string>& keywords) {
        // Must be read before the next line, which replaces the keywords that `GetSurface` looks
        // at.
        const bool isCutout = material.GetSurface() == Surface::Cutout;
        material.mLook.keywords = {keywords.begin(), keywords.end()};
        // Also clears the variants, which the direct assignment above does not.
        material.SetKeyword(kAlphaTestKeyword, isCutout || material.HasKeyword(kAlphaTestKeyword));
    };
    // -1 for the queue that the surface and the shader give.
    const auto queue = [](const Material& material) { return material.StoredQueue(); };
    const auto setQueue = [](Material& material, int queue) {
        // A negative number leaves the queue that `SetSurface` has already chosen.
        if (queue >= 0)
            material.SetQueue(queue);
    };
    // Saved in this order: the surface before the factors that it writes, which may then differ from it.
    type.Setting("shader", &Material::GetShader, &Material::SetShader)
        .Setting("surface", &Material::GetSurface, &Material::SetSurface)
        .Setting("properties", values, setValues)
        .Setting("keywords", keywords, setKeywords)
        .Setting("queue", queue, setQueue)
        .Property("color", &Material::MainColor, &Material::SetMainColor);
}

} // namespace Engine
