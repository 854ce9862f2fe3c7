#pragma once

#include "engine/render/MaterialValues.h"

#include <memory>

namespace Engine {

class ShaderVariant;

/// Meshes are drawn by rising queue number.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kCutout = 2450;
/// The sky is drawn after this one, and those above it from back to front.
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
} // namespace RenderQueue

/// The names of the built-in shaders.
namespace Shaders {
inline constexpr std::string_view kLit = "Universal Render Pipeline/Lit";
inline constexpr std::string_view kUnlit = "Universal Render Pipeline/Unlit";
inline constexpr std::string_view kStandard = "Standard";
inline constexpr std::string_view kFadeable = "Fadeable (urp)";
inline constexpr std::string_view kOutlinePrePass = "Outline/PrePass";
inline constexpr std::string_view kOutlinePostPass = "Outline/PostPass";
} // namespace Shaders

/// How a surface is drawn: a ".shader" file, which is GLSL after a comment that holds its name and properties as JSON.
/// docs/rendering.md gives the format. Content names a built-in one by its file, as "builtin/unlit.shader".
class Shader : public Asset {
public:
    enum class Stencil { None, Mark, Avoid };

    struct Header {
        std::string name;
        std::string mainColor = "_Color";
        std::string mainTexture = "_MainTex";
        int queue = RenderQueue::kOpaque;
        Stencil stencil = Stencil::None;
        int copies = 1;
        MaterialValues properties; ///< With their defaults.
    };

    /// Throws `std::runtime_error` for a malformed header or an unknown include. The GLSL is compiled at first use.
    explicit Shader(std::string_view source);
    ~Shader() override;

    /// The built-in shader of that name; none for any other.
    static Shared<Shader> Find(std::string_view name);

    const Header& Declared() const { return mHeader; }
    /// A macro that the code does not mention needs no variant of its own.
    bool Mentions(std::string_view macro) const { return mCode.find(macro) != std::string::npos; }

    /// For code that draws: the program with these `#define` lines. Null, after one logged error, if it is faulty.
    ShaderVariant* Variant(const std::string& defines);

    static void Describe(Type<Shader>&) {}

private:
    Header mHeader;
    std::string mCode;
    std::map<std::string, std::unique_ptr<ShaderVariant>> mVariants;
};

} // namespace Engine
