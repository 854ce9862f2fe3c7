/*
 * Turns a glTF file into a model of nodes, meshes, materials and textures. The file is parsed into
 * a document first; the reader then walks the nodes down from the roots, converts what they refer
 * to on first need and keeps it by index, so that nodes share it. What can be passed over becomes
 * a warning in the model, while nodes that form no proper tree or have no finite placement end the
 * reading with an exception. Pictures are also shared between models, through a table that
 * outlasts the reader.
 */
#include "engine/render/internal/gltf/Gltf.h"

#include "engine/base/PerRun.h"
#include "engine/image/Codecs.h"
#include "engine/render/internal/gltf/GltfMesh.h"

#include <algorithm>
#include <functional>
#include <map>

#include <fmt/ranges.h>

namespace Engine {
namespace {

// Bounds the recursion over the nodes, so that a long chain in a file cannot use up the stack.
// Roots are at depth 0, so a node at depth 101 is refused.
constexpr int kMaxDepth = 100;

/// A picture that models embed, as one of them set it up.
struct EmbeddedPicture {
    // Hash and size only find a candidate: different pictures may have both in common, so the
    // bytes are compared before a texture is shared.
    std::size_t hash;
    std::size_t size;
    TextureWrap wrap;
    TextureFilter filter;

    auto operator<=>(const EmbeddedPicture&) const = default;
};

/// Models made with the same library of materials embed the same pictures: each is loaded once, while a model holds
/// it, rather than once for each model, in memory and on the GPU.
PerRun<std::map<EmbeddedPicture, Ref<Texture>>> embeddedPictures;

// Views the bytes as characters in place, so that hashing a large picture copies nothing.
std::size_t HashOf(ByteView bytes) {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Converting a double beyond the range of a float is undefined in C++, and a file may hold such a
// number: 1e300 becomes the largest float instead.
float Single(double number) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return float(Clamp(number, -kLargest, kLargest));
}

/// The first four numbers of a list, as far as it has them.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 vector) {
    // What the list lacks keeps the value the caller passed in: a colour of three numbers gets its
    // alpha of 1 that way, and a node without a scale gets 1 on each axis.
    for (int index = 0; index < 4 && index < std::ssize(numbers); ++index)
        vector[index] = Single(numbers[index]);
    return vector;
}

// The strength multiplies the linear light, before the conversion to gamma, where the same factor
// would mean something else. Alpha is left as it is.
Color ToColor(const std::vector<double>& linear, float strength = 1) {
    const Vector4 value = ToVector(linear, {0, 0, 0, 1});
    return Color(value.x * strength, value.y * strength, value.z * strength, value.w).ToGamma();
}

float EmissiveStrength(const tinygltf::Material& material) {
    const auto found = material.extensions.find("KHR_materials_emissive_strength");
    if (found == material.extensions.end() || !found->second.Has("emissiveStrength"))
        return 1;
    return Single(found->second.Get("emissiveStrength").GetNumberAsDouble());
}

void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
    const Vector4 turn = ToVector(source.rotation, {0, 0, 0, 1});
    node.position = ToVector(source.translation, {}).XYZ();
    node.rotation = Quaternion(turn.x, turn.y, turn.z, turn.w).Normalized();
    node.scale = ToVector(source.scale, {1, 1, 1, 1}).XYZ();
    // A full matrix replaces the separate parts. The format stores it column by column: number 12
    // goes to row 0 of column 3, the X of the position.
    if (source.matrix.size() == 16) {
        Matrix4 matrix;
        for (int index = 0; index < 16; ++index)
            matrix(index % 4, index / 4) = Single(source.matrix[index]);
        node.position = matrix.Position();
        node.rotation = matrix.Rotation();
        node.scale = matrix.Scale();
    }
    if (!IsFinite(node.rotation) || !IsFinite(node.scale))
        throw std::runtime_error(fmt::format("The node \"{}\" has no finite placement", node.name));

    // Mirrored along X, like the vertices.
    node.position.x = -node.position.x;
    // Mirroring along X keeps a turn about X and reverses those about Y and Z: 90 degrees about Y,
    // (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). The scale is the same either way.
    node.rotation = {node.rotation.x, -node.rotation.y, -node.rotation.z, node.rotation.w};
}

// An item without a name is called by its kind and index, such as "Mesh 2".
std::string NameOf(const auto& item, std::string_view kind, int index) {
    return item.name.empty() ? fmt::format("{} {}", kind, index) : item.name;
}

/// Converts each mesh, material and texture once, when a node of the scene first needs it.
class ModelReader {
public:
    // The list of reached nodes takes its size from the member, not from the parameter, which has
    // been moved from by then. This relies on the document being declared first.
    explicit ModelReader(GltfDocument document) : mDocument(std::move(document)), mReached(mDocument->nodes.size()) {}

    // Moves the model out at the end, so a reader serves for one reading.
    Model Read() {
        if (const std::vector<std::string> ignored = mDocument.IgnoredExtensions(); !ignored.empty())
            mModel.warnings.push_back(fmt::format("The file uses {}, which this reader does not know: it is shown "
                                                  "without {}",
                                                  fmt::join(ignored, ", "), ignored.size() == 1 ? "it" : "them"));
        for (int root : Roots())
            mModel.roots.push_back(ReadNode(root, 0));
        return std::move(mModel);
    }

private:
    /// The default scene's nodes; in a file without scenes, which the format allows, every node without a parent.
    std::vector<int> Roots() const {
        // Where the file names no default scene the index is negative, and the first scene is
        // taken.
        if (!mDocument->scenes.empty())
            return GltfDocument::Item(mDocument->scenes, std::max(mDocument->defaultScene, 0), "scene").nodes;
        std::vector<bool> isChild(mDocument->nodes.size());
        // Nodes that form a closed ring all have a parent, so none of them becomes a root and the
        // ring is left out of the model.
        for (const tinygltf::Node& node : mDocument->nodes)
            for (int child : node.children)
                if (child >= 0 && child < std::ssize(isChild))
                    isChild[child] = true;
        std::vector<int> roots;
        for (int index = 0; index < std::ssize(isChild); ++index)
            if (!isChild[index])
                roots.push_back(index);
        return roots;
    }

    ModelNode ReadNode(int index, int depth) {
        const tinygltf::Node& source = GltfDocument::Item(mDocument->nodes, index, "node");
        if (mReached[index])
            throw std::runtime_error(fmt::format("Node {} is its own ancestor, or has two parents", index));
        if (depth > kMaxDepth)
            throw std::runtime_error("The nodes are nested absurdly deep");
        // Set before the children are read and never taken back: a node met again is thus caught
        // both below itself and under a second parent.
        mReached[index] = true;

        ModelNode node{.name = NameOf(source, "Node", index)};
        ReadPlacement(source, node);
        if (source.extras.Has("lightmapIndex"))
            node.lightmapIndex = TruncateToInt(source.extras.Get("lightmapIndex").GetNumberAsDouble());
        if (source.mesh >= 0) {
            node.mesh = MeshAt(source.mesh);
            for (const tinygltf::Primitive& primitive : mDocument->meshes[source.mesh].primitives) {
                // Only primitives that are drawn get a material: a mesh of three, one of them made
                // of lines, gives the node two.
                if (HasTriangles(primitive))
                    node.materials.push_back(MaterialAt(primitive.material));
            }
        }
        for (int child : source.children)
            node.children.push_back(ReadNode(child, depth + 1));
        return node;
    }

    Shared<Mesh> MeshAt(int index) {
        // The lookup makes an empty slot, which is filled through the reference. Entries of a
        // std::map stay in place, so the reference holds while others are added.
        Shared<Mesh>& mesh = mMeshes[index];
        if (!mesh) {
            const tinygltf::Mesh& source = GltfDocument::Item(mDocument->meshes, index, "mesh");
            // Stands within the first conversion, so that a mesh used by many nodes is warned of
            // once.
            if (const auto left = std::ranges::count_if(source.primitives, std::not_fn(HasTriangles)); left > 0)
                mModel.warnings.push_back(fmt::format("{}: {} of its {} primitives are points, lines or without "
                                                      "positions, and are not drawn",
                                                      NameOf(source, "Mesh", index), left, source.primitives.size()));
            mesh = MakeAsset<Mesh>(ReadGltfMesh(mDocument, source));
            mesh->SetName(NameOf(source, "Mesh", index));
            mModel.meshes.push_back(mesh);
        }
        return mesh;
    }

    Shared<Material> MaterialAt(int index) {
        Shared<Material>& material = mMaterials[index];
        // A primitive that names no material has a negative index. The default made for it is kept
        // under that index like any other, so that such primitives share it.
        if (!material && index < 0) {
            material = MakeAsset<Material>();
            material->SetName("Default");
            mModel.materials.push_back(material);
        } else if (!material) {
            const tinygltf::Material& source = GltfDocument::Item(mDocument->materials, index, "material");
            const std::string name = NameOf(source, "Material", index);
            material = ReadMaterial(source, name);
            material->SetName(name);
            mModel.materials.push_back(material);
        }
        return material;
    }

    Shared<Material> ReadMaterial(const tinygltf::Material& source, const std::string& name) {
        const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
        const bool unlit = source.extensions.contains("KHR_materials_unlit");
        auto material = MakeAsset<Material>(unlit ? Shaders::kUnlit : Shaders::kLit);
        material->SetMainColor(ToColor(pbr.baseColorFactor));
        material->SetMainTexture(TextureAt(pbr.baseColorTexture, name));
        material->SetFloat("_Metallic", Clamp01(Single(pbr.metallicFactor)));
        // The file gives roughness and the shader takes smoothness, its complement: 0.3 becomes
        // 0.7. Clamping first keeps the result within 0 to 1.
        material->SetFloat("_Smoothness", 1 - Clamp01(Single(pbr.roughnessFactor)));
        material->SetTexture("_MetallicRoughnessMap", TextureAt(pbr.metallicRoughnessTexture, name));
        material->SetColor("_EmissionColor", ToColor(source.emissiveFactor, EmissiveStrength(source)));
        material->SetTexture("_EmissionMap", TextureAt(source.emissiveTexture, name));
        material->SetFloat("_Cutoff", Single(source.alphaCutoff));
        material->SetFloat("_Cull", source.doubleSided ? 0 : 2);
        // Whatever is neither "OPAQUE" nor "MASK" is drawn as transparent, which covers "BLEND".
        if (source.alphaMode != "OPAQUE")
            material->SetSurface(source.alphaMode == "MASK" ? Surface::Cutout : Surface::Transparent);
        return material;
    }

    /// Materials draw every texture with a vertex's first UV set; the second is the lightmap's.
    Shared<Texture> TextureAt(const tinygltf::TextureInfo& info, const std::string& material) {
        if (info.index >= 0 && info.texCoord != 0)
            mModel.warnings.push_back(fmt::format("The material \"{}\" lays a texture out with UV set {}: it is drawn "
                                                  "with the first",
                                                  material, info.texCoord));
        return TextureAt(info.index);
    }

    Shared<Texture> TextureAt(int index) {
        if (index < 0)
            return {};
        const tinygltf::Texture& source = GltfDocument::Item(mDocument->textures, index, "texture");
        if (source.source < 0) {
            // The format allows it, for an image that an extension gives; none that this reader knows does.
            mModel.warnings.push_back(fmt::format("Texture {} has no image: its materials go without it", index));
            return {};
        }
        // Wrap and filter belong to the texture, so the key has the sampler as well as the image:
        // one image under two samplers becomes two textures.
        Shared<Texture>& texture = mTextures[{source.source, source.sampler}];
        if (texture)
            return texture;

        // These stay for a texture without a sampler, and for sampler settings that are not
        // singled out below.
        TextureWrap wrap = TextureWrap::Usual;
        TextureFilter filter = TextureFilter::Trilinear;
        if (source.sampler >= 0) {
            const tinygltf::Sampler& sampler = GltfDocument::Item(mDocument->samplers, source.sampler, "sampler");
            if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
                wrap = TextureWrap::Clamp;
            if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT)
                wrap = TextureWrap::Mirror;
            if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
                filter = TextureFilter::Nearest;
        }
        const ByteView file = mDocument.ImageFile(source.source);
        // Drops the entries whose texture is gone, so that the table does not grow with each model
        // ever read. It must come before the lookup, which may add an empty entry and keeps a
        // reference to it.
        std::erase_if(*embeddedPictures, [](const auto& entry) { return !entry.second; });
        Ref<Texture>& known = (*embeddedPictures)[{HashOf(file), file.size(), wrap, filter}];
        // The wrap and filter of a texture can be changed after it was loaded, so they are checked
        // on the texture itself and not just in the key.
        if (known && known->wrap == wrap && known->filter == filter && std::ranges::equal(known->File(), file))
            return texture = known.Get();

        texture = Texture::FromFile(Bytes(file.begin(), file.end()));
        texture->SetName(NameOf(mDocument->images[source.source], "Image", source.source));
        texture->wrap = wrap;
        texture->filter = filter;
        // Also replaces a texture that had the same key but failed the comparison: later models
        // share the newer one. If loading throws, the entry stays empty and the next lookup clears
        // it away.
        known = texture.Get();
        return texture;
    }

    GltfDocument mDocument;
    std::vector<bool> mReached;
    Model mModel;
    std::map<int, Shared<Mesh>> mMeshes;
    std::map<int, Shared<Material>> mMaterials;
    std::map<std::pair<int, int>, Shared<Texture>> mTextures;
};

} // namespace

Model ReadGltf(ByteView file, const ReadBeside& readBeside) {
    return ModelReader(GltfDocument(file, readBeside)).Read();
}

Model ReadGltf(Bytes&& file, const ReadBeside& readBeside) {
    GltfDocument document(file, readBeside);
    // Gives the file's memory back before the conversion, which needs much of its own; clear()
    // would keep the capacity. This holds only as long as the document keeps no view into the
    // file's bytes.
    Bytes().swap(file);
    return ModelReader(std::move(document)).Read();
}

} // namespace Engine
