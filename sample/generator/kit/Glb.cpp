/*
 * Turns a tree of nodes into a binary glTF file: a JSON description followed by one buffer of
 * vertices, indices and pictures. GlbWriter does the whole conversion in its constructor, walking
 * the tree depth first. Its helpers append an entry to a list of the document and return the index
 * by which the caller's own entry refers to it, so what is referred to is always written first.
 * File then only frames the finished text and buffer, and SaveGlb writes them out.
 */
#include "kit/Glb.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/image/Codecs.h"
#include "kit/Sculptor.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Sample {
namespace {

using Array = Json::Array;
using Members = Json::Object;

constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;
constexpr int kTextureQuality = 88;

/// glTF is right-handed and counts texture rows downwards.
std::array<float, 3> ToGltf(Vector3 v) {
    // Negating one axis changes the handedness but also mirrors the triangles, which
    // Primitive::Add makes up for by reversing their order.
    return {-v.x, v.y, v.z};
}

std::array<float, 2> ToGltf(Vector2 uv) {
    return {uv.x, 1 - uv.y};
}

// Lays a texture on flat, in metres, by dropping the axis the surface faces most. A floor with
// normal (0, 1, 0) uses z and x, a wall with normal (1, 0, 0) uses z and the height. Slopes count
// as floor up to about 45 degrees.
Vector2 ProjectAlongAxis(Vector3 position, Vector3 normal) {
    if (std::abs(normal.y) > 0.7f)
        return {position.z, position.x};
    return {std::abs(normal.x) > std::abs(normal.z) ? position.z : position.x, position.y};
}

/// The vertex arrays of all that a node draws with one material.
struct Primitive {
    const Material* material;
    std::vector<std::array<float, 3>> positions{};
    std::vector<std::array<float, 3>> normals{};
    std::vector<std::array<uint16_t, 4>> colors{};
    std::vector<std::array<float, 2>> uvs{};
    std::vector<std::array<float, 2>> lightmapUvs{};
    std::vector<uint32_t> indices{};

    void Add(const Patch& patch) {
        // Taken before the vertices are added, because a patch counts its triangles' corners from
        // its own first vertex.
        const int first = int(positions.size());
        for (const auto [a, b, c] : patch.Triangles())
            indices.insert(indices.end(), {uint32_t(first + a), uint32_t(first + c), uint32_t(first + b)});

        // Clamps first, as a tint above 1 would not fit into 16 bits. A value of 0.5 becomes
        // 32767.
        const auto channel = [](float value) { return uint16_t(std::clamp(value, 0.0f, 1.0f) * 0xFFFF); };
        const Rgb tint = patch.paint.tint;
        for (const Vertex& vertex : patch.vertices) {
            positions.push_back(ToGltf(vertex.position));
            normals.push_back(ToGltf(vertex.normal));
            colors.push_back({channel(tint.x), channel(tint.y), channel(tint.z), 0xFFFF});
            const Vector2 metres = material->texture ? ProjectAlongAxis(vertex.position, vertex.normal) : Vector2{};
            // Coordinates may leave the range 0 to 1 and count on the texture repeating: 3 m up a
            // wall with tiles of 2 m is 1.5, written as -0.5. The tile size must not be zero even
            // without a texture, since the division is done regardless.
            uvs.push_back(ToGltf(metres / material->tileSize));
            lightmapUvs.push_back(ToGltf(vertex.lightmapUv));
        }
    }
};

// Materials are told apart by address, so two equal ones at different addresses stay separate.
// Primitives keep the order in which their materials first appear.
std::vector<Primitive> GroupByMaterial(const std::vector<Patch>& patches) {
    std::vector<Primitive> primitives;
    for (const Patch& patch : patches) {
        const auto found = std::ranges::find(primitives, patch.paint.material, &Primitive::material);
        (found != primitives.end() ? *found : primitives.emplace_back(Primitive{patch.paint.material})).Add(patch);
    }
    return primitives;
}

template <class T>
void AppendBytes(Bytes& bytes, const T& values) {
    // Copies memory as it stands, so the items must be plain values without padding. Their byte
    // order is that of the machine, and glTF expects little-endian.
    const auto* first = reinterpret_cast<const uint8_t*>(std::data(values));
    bytes.insert(bytes.end(), first, first + std::size(values) * sizeof(*std::data(values)));
}

Array ToJson(const std::array<float, 3>& vector) {
    return {vector.begin(), vector.end()};
}

/// Collects the description and the binary buffer of one file.
class GlbWriter {
public:
    explicit GlbWriter(const Node& model) {
        mDocument.Set("asset", Members{{"version", "2.0"}, {"generator", "Morvana sample generator"}});
        mDocument.Set("scene", 0);
        Append("scenes", {{"name", model.name}, {"nodes", AddChildren(model)}});
        // Comes last, because the buffer has its final size only when all nodes have been added.
        Append("buffers", {{"byteLength", mBuffer.size()}});
    }

    size_t TriangleCount() const { return mTriangleCount; }

    Bytes File() const {
        std::string text = mDocument.Dump();
        // Chunks must end on a multiple of four bytes. Spaces are harmless after JSON, so 13 bytes
        // of text become 16. The buffer needs no such step, as AddView has already padded it.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const auto textSize = uint32_t(text.size());
        const auto bufferSize = uint32_t(mBuffer.size());

        // The headers are seven numbers of four bytes: three for the file and two for each of the
        // two chunks.
        constexpr uint32_t kMagic = 0x46546C67, kJsonChunk = 0x4E4F534A, kBinaryChunk = 0x004E4942, kHeaders = 28;
        Bytes file;
        AppendBytes(file, std::array{kMagic, 2u, kHeaders + textSize + bufferSize, textSize, kJsonChunk});
        AppendBytes(file, text);
        AppendBytes(file, std::array{bufferSize, kBinaryChunk});
        AppendBytes(file, mBuffer);
        return file;
    }

private:
    size_t Append(const char* list, Members entry) {
        Json& entries = mDocument.Has(list) ? *mDocument.Find(list) : mDocument.Set(list, Array{});
        entries.Append(std::move(entry));
        return entries.Size() - 1;
    }

    // Children are appended before their parent, so their indices are always lower than its own.
    Array AddChildren(const Node& parent) {
        Array indices;
        for (const Node& child : parent.children)
            indices.push_back(AddNode(child));
        return indices;
    }

    size_t AddNode(const Node& node) {
        Members entry{{"name", node.name}};
        if (node.position != Vector3{})
            entry.emplace_back("translation", ToJson(ToGltf(node.position)));
        if (node.yaw != 0) {
            // A quaternion holds half the angle. The sign is turned because mirroring x reverses
            // every turn about the vertical axis.
            const Vector3 half = Heading(-node.yaw / 2);
            entry.emplace_back("rotation", Array{0, half.x, 0, half.z});
        }
        if (!node.patches.empty())
            entry.emplace_back("mesh", AddMesh(node));
        if (node.lightmapped)
            entry.emplace_back("extras", Members{{"lightmapIndex", 0}});
        if (!node.children.empty())
            entry.emplace_back("children", AddChildren(node));
        return Append("nodes", std::move(entry));
    }

    size_t AddMesh(const Node& node) {
        Array primitives;
        for (const Primitive& primitive : GroupByMaterial(node.patches)) {
            Members attributes{
                {"POSITION", AddPositions(primitive.positions)},
                {"NORMAL", AddAccessor(primitive.normals, "VEC3", kFloat)},
                {"COLOR_0", AddAccessor(primitive.colors, "VEC4", kUnsignedShort, {{"normalized", true}})},
                {"TEXCOORD_0", AddAccessor(primitive.uvs, "VEC2", kFloat)}};
            if (node.lightmapped)
                attributes.emplace_back("TEXCOORD_1", AddAccessor(primitive.lightmapUvs, "VEC2", kFloat));
            primitives.push_back(Members{{"attributes", attributes},
                                         {"indices", AddAccessor(primitive.indices, "SCALAR", kUnsignedInt)},
                                         {"material", MaterialIndex(*primitive.material)}});
            // Counted for each mesh as it is written, three indices to a triangle.
            mTriangleCount += primitive.indices.size() / 3;
        }
        return Append("meshes", {{"name", node.name}, {"primitives", primitives}});
    }

    size_t AddPositions(const std::vector<std::array<float, 3>>& positions) {
        // The list must not be empty. The bounds are taken from converted positions, since
        // mirroring swaps the ends of x: -3 to 5 becomes -5 to 3.
        std::array low = positions.front();
        std::array high = low;
        for (const auto& position : positions) {
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], position[axis]);
                high[axis] = std::max(high[axis], position[axis]);
            }
        }
        return AddAccessor(positions, "VEC3", kFloat, {{"min", ToJson(low)}, {"max", ToJson(high)}});
    }

    template <class T>
    size_t AddAccessor(const std::vector<T>& values, const char* type, int componentType, Members entry = {}) {
        // Callers pass only what is special to their accessor, such as bounds or normalisation,
        // and the common members are added here.
        entry.insert(entry.end(), {{"bufferView", AddView(values)},
                                   {"componentType", componentType},
                                   {"count", values.size()},
                                   {"type", type}});
        return Append("accessors", std::move(entry));
    }

    template <class T>
    size_t AddView(const std::vector<T>& values) {
        const size_t offset = mBuffer.size();
        AppendBytes(mBuffer, values);
        // Measured before the padding, so that the view covers only real data.
        const size_t length = mBuffer.size() - offset;
        // Keeps the next view aligned for floats and 32-bit indices, even after a picture of odd
        // length: 10 bytes are filled up to 12.
        mBuffer.resize((mBuffer.size() + 3) / 4 * 4);
        return Append("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}});
    }

    size_t MaterialIndex(const Material& material) {
        if (const auto known = std::ranges::find(mMaterials, &material); known != mMaterials.end())
            return size_t(known - mMaterials.begin());
        // Position in mMaterials must equal the index in the "materials" list, so each addition
        // here is matched by exactly one Append below.
        mMaterials.push_back(&material);

        Members surface{
            {"baseColorFactor", Array{material.color.x, material.color.y, material.color.z, material.opacity}},
            {"metallicFactor", material.metallic},
            {"roughnessFactor", material.roughness}};
        // The picture is made and encoded only when its material is first met; later uses return
        // early with the known index.
        if (material.texture)
            surface.emplace_back("baseColorTexture", Members{{"index", AddTexture(material.texture())}});
        Members entry{{"name", material.name}, {"pbrMetallicRoughness", surface}};
        if (material.opacity < 1)
            entry.emplace_back("alphaMode", "BLEND");
        if (material.unlit) {
            entry.emplace_back("extensions", Members{{"KHR_materials_unlit", Members{}}});
            // An extension has to be declared for the whole file as well as on the material.
            // Further unlit materials set the same value again.
            mDocument.Set("extensionsUsed", Array{"KHR_materials_unlit"});
        }
        return Append("materials", std::move(entry));
    }

    size_t AddTexture(const Bitmap& picture) {
        const size_t view = AddView(EncodeJpeg(picture, kTextureQuality));
        return Append("textures", {{"source", Append("images", {{"bufferView", view}, {"mimeType", "image/jpeg"}})}});
    }

    Json mDocument;
    Bytes mBuffer;
    std::vector<const Material*> mMaterials;
    size_t mTriangleCount = 0;
};

} // namespace

size_t SaveGlb(const Node& model, const std::string& file) {
    const GlbWriter writer(model);
    Files::Write(file, writer.File());
    return writer.TriangleCount();
}

} // namespace Sample
