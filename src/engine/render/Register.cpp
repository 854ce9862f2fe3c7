/*
 * Makes the rendering types, importers and built-in assets known to the engine, and hooks
 * rendering into the frame. `RegisterRender` is the single entry point and runs the two helpers
 * after registering the types. Importers and built-in assets are handed over as functions that
 * make the asset when called.
 */
#include "engine/render/Register.h"

#include "engine/image/Codecs.h"
#include "engine/render/Environment.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Light.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/internal/draw/ShaderFiles.h"
#include "engine/render/internal/gltf/ModelImporter.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

void AddImporters() {
    const std::vector<std::string> pictures{".png", ".jpg", ".jpeg", ".tif", ".tiff"};
    AddImporter<Texture>(pictures,
                         [](const AssetFile& file) -> Shared<Asset> { return Texture::FromContentFile(file); });
    // The same extensions serve both types. A sprite does not decode the file itself but asks the
    // content for the texture at the same path and wraps it.
    AddImporter<Sprite>(pictures, [](const AssetFile& file) -> Shared<Asset> {
        return Sprite::Of(file.content.Load<Texture>(file.path));
    });
    AddImporter<Shader>(
        {".shader"}, [](const AssetFile& file) -> Shared<Asset> { return MakeAsset<Shader>(AsText(file.Contents())); });
    AddImporter<Template>({".glb", ".gltf"}, &ImportModel);
}

void AddBuiltInAssets() {
    const std::pair<const char*, MeshData (*)()> shapes[] = {{"quad", &QuadShape},
                                                             {"cube", &CubeShape},
                                                             {"cylinder", &CylinderShape},
                                                             {"sphere", &SphereShape},
                                                             {"inward-sphere", &InwardSphereShape},
                                                             {"inward-cube", &InwardCubeShape}};
    // The function pointer is copied into the lambda, because the table is local and gone once
    // this function returns.
    for (const auto& shape : shapes)
        AddBuiltInAsset(shape.first, [make = shape.second] { return MakeAsset<Mesh>(make()); });
    // Here the lambda holds a reference to the file, so the list must live for as long as the
    // built-in assets can be made.
    for (const ShaderFile& file : BuiltInShaderFiles()) {
        // Files with other endings are not offered as assets.
        if (file.name.ends_with(".shader"))
            AddBuiltInAsset(file.name, [&file] { return MakeAsset<Shader>(file.text); });
    }
}

} // namespace

void RegisterRender() {
    RegisterTypes<Texture, RenderTexture, Sprite, Mesh, Shader, Material>();
    RegisterTypes<Camera, MeshShape, MeshRenderer, Light, Environment, Highlighter, ParticleSystem>();
    RegisterTypes<LightProbeGroup>();
    RegisterTypes<CubeRenderTexture, ReflectionProbe>();
    AddImporters();
    AddBuiltInAssets();
    // `Rendering::Get()` is called inside the lambda, so it is reached when the stage runs and not
    // during registration.
    Runtime::AddSystem(Stage::Input, [] { Rendering::Get().BeginFrame(); });
    // One call per draw stage is what spreads a time-sliced probe over the frames, half a face at
    // a time.
    Runtime::AddSystem(Stage::Draw, &ReflectionProbe::DrawStaggeredFace);
}

} // namespace Engine
