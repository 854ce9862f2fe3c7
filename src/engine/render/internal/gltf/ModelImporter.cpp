/*
 * Reads a model file, logs its warnings and builds a template whose objects mirror the model's
 * nodes. Materials and meshes are then added as named parts of that template.
 */
#include "engine/render/internal/gltf/ModelImporter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/internal/gltf/Gltf.h"

namespace Engine {
namespace {

// Recurses with the new object as parent, so each node's placement is set as local to the node
// above. A node without a mesh still gets its object, which carries its children.
void Build(const ModelNode& node, Object& parent) {
    Object& object = Object::Create(node.name, &parent);
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    if (node.mesh)
        MeshRenderer::AddTo(object, node.mesh, node.materials).lightmapIndex = node.lightmapIndex;
    for (const ModelNode& child : node.children)
        Build(child, object);
}

} // namespace

Shared<Asset> ImportModel(const AssetFile& file) {
    const Model model = ReadGltf(file.TakeContents(), [&](const std::string& uri) {
        // A URI counts from the model's own folder.
        const std::optional<std::string> path = Paths::Confined(Paths::Join(Paths::Parent(file.path), uri));
        if (!path)
            throw std::runtime_error(fmt::format("The URI \"{}\" leaves the model's content", uri));
        return file.content.Files().Read(*path);
    });

    for (const std::string& warning : model.warnings)
        Log::Warning("{}: {}", file.path, warning);

    const Shared<Template> result = MakeAsset<Template>();
    result->Root().SetName(Paths::Stem(file.path));
    for (const ModelNode& root : model.roots)
        Build(root, result->Root());

    std::map<std::string, int> uses;
    const auto addPart = [&](const std::string& key, Shared<Asset> part) {
        // The first use of a key gives 0 and leaves it bare; later ones get a number, so two
        // materials called Wood become "Wood" and "Wood[1]".
        const int earlier = uses[key]++;
        result->AddPart(earlier ? fmt::format("{}[{}]", key, earlier) : key, std::move(part));
    };
    for (const Shared<Material>& material : model.materials)
        addPart(material->Name(), material);
    for (const Shared<Mesh>& mesh : model.meshes)
        addPart("meshes/" + mesh->Name(), mesh);
    return result;
}

} // namespace Engine
