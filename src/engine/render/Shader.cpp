/*
 * Turns a shader's text into a JSON header and one joined piece of GLSL, and compiles it only on
 * demand. The constructor parses the header and pastes in the includes; `Variant` then makes and
 * keeps one program for each set of defines. `Find` goes by the name in the header, not the
 * file's.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Content.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/Window.h"
#include "engine/render/draw/ShaderVariant.h"
#include "engine/render/internal/draw/ShaderFiles.h"

namespace Engine {
namespace {

constexpr int kMaxCopies = 64;

Json HeaderOf(std::string_view source) {
    const size_t end = source.find("*/", 2);
    if (!source.starts_with("/*") || end == std::string_view::npos)
        throw std::runtime_error("A shader must open with a comment that holds its header");
    return Json::Parse(source.substr(2, end - 2));
}

std::string_view BuiltInText(std::string_view name) {
    for (const ShaderFile& file : BuiltInShaderFiles()) {
        if (file.name == name)
            return file.text;
    }
    throw std::runtime_error(fmt::format("There is no built-in shader file \"{}\" to include", name));
}

/// Only built-in files can be included, and those form no cycle.
std::string WithIncludes(std::string_view source) {
    // Matches only at the start of a line after the first. The newline stays in the output.
    constexpr std::string_view kDirective = "\n#include \"";
    const size_t start = source.find(kDirective);
    if (start == std::string_view::npos)
        return std::string(source);
    const std::string_view rest = source.substr(start + kDirective.size());
    const std::string_view name = rest.substr(0, rest.find('"'));
    // Skips the name and its closing quote; `min` keeps `substr` in range when that quote is
    // missing.
    return std::string(source.substr(0, start + 1)) + WithIncludes(BuiltInText(name)) +
           WithIncludes(rest.substr(std::min(name.size() + 1, rest.size())));
}

} // namespace

Shader::Shader(std::string_view source) : mCode(std::string(BuiltInText("prelude.glsl")) + WithIncludes(source)) {
    // Read from `source`, since `mCode` opens with the prelude.
    const Json header = HeaderOf(source);
    mHeader.name = header["name"].AsText();
    if (header.Has("mainColor"))
        mHeader.mainColor = header["mainColor"].AsText();
    if (header.Has("mainTexture"))
        mHeader.mainTexture = header["mainTexture"].AsText();
    if (header.Has("queue"))
        mHeader.queue = header["queue"].AsInt();
    // Any text but "mark" means `Avoid`.
    if (header.Has("stencil"))
        mHeader.stencil = header["stencil"].AsText() == "mark" ? Stencil::Mark : Stencil::Avoid;
    // 0 becomes 1, and 100 becomes 64.
    mHeader.copies = Clamp(header["copies"].AsInt(), 1, kMaxCopies);

    mHeader.properties = {{"_SrcBlend", 1.f}, {"_DstBlend", 0.f}, {"_SrcBlendAlpha", 1.f}, {"_DstBlendAlpha", 0.f},
                          {"_ZWrite", 1.f},   {"_Cull", 2.f},     {"_SeeThrough", 0.f}};
    Reader reader;
    if (header.Has("properties"))
        mHeader.properties.ReadFrom(header["properties"], reader);
    if (!reader.Problems().empty())
        throw std::runtime_error(reader.Problems().front());
}

Shader::~Shader() = default;

Shared<Shader> Shader::Find(std::string_view name) {
    for (const ShaderFile& file : BuiltInShaderFiles()) {
        if (!file.name.ends_with(".shader"))
            continue;
        // Loads files one by one until a name matches, so a late match loads all those before it.
        Shared<Shader> shader = Content::Application().Load<Shader>("builtin/" + std::string(file.name));
        if (shader->Declared().name == name)
            return shader;
    }
    return {};
}

ShaderVariant* Shader::Variant(const std::string& defines) {
    // The empty entry is added before compiling and stays after a `GraphicsError`. A failure is
    // thus logged once, and callers get null from then on without another try.
    const auto [entry, isNew] = mVariants.try_emplace(defines);
    if (isNew) {
        try {
            entry->second = std::make_unique<ShaderVariant>(mHeader.name, defines, mCode);
        } catch (const GraphicsError& error) {
            Log::Error("{}", error.what());
        }
    }
    return entry->second.get();
}

} // namespace Engine
