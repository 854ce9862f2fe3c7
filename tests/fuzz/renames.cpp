// The mapping file of `morvana-tool rename`, which gives a model's nodes new names, applied to a model in text and in
// binary form. An input that holds a NUL byte carries its own model: the mapping before it, the glTF document after.

#include "engine/base/Json.h"
#include "engine/render/gltf/GltfNames.h"
#include "fuzz/Fuzzing.h"

#include <stdexcept>

using namespace Engine;

namespace {

/// Storeys named by GUIDs under a project, a site beside it, and names that repeat at several places.
constexpr std::string_view kModel = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 4]}],
  "nodes": [{"name": "Project", "children": [1, 2]}, {"name": "3Xc$Guid01", "children": [3]},
            {"name": "1Ab_Guid02"}, {"name": "Slab"}, {"name": "Site", "children": [5, 6]}, {"name": "Slab"},
            {"mesh": 0}],
  "meshes": [{"primitives": []}], "buffers": [{"byteLength": 4}]})";
constexpr std::uint8_t kBuffer[] = {'B', 'I', 'N', 0, 4, 0, 0, 0, 1, 2, 3, 4};

void AppendWord(Bytes& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(std::uint8_t(word >> shift));
}

/// A GLB file of a document and a binary chunk, as an exporter writes it.
Bytes Binary(std::string document) {
    document.resize((document.size() + 3) / 4 * 4, ' ');
    Bytes file;
    AppendWord(file, 0x46546C67);
    AppendWord(file, 2);
    AppendWord(file, std::uint32_t(20 + document.size() + sizeof(kBuffer)));
    AppendWord(file, std::uint32_t(document.size()));
    AppendWord(file, 0x4E4F534A);
    file.insert(file.end(), document.begin(), document.end());
    file.insert(file.end(), std::begin(kBuffer), std::end(kBuffer));
    return file;
}

/// The document of a renamed file, and what follows it in a binary one.
std::pair<Json, Bytes> Split(const Bytes& file, bool binary) {
    if (!binary)
        return {Json::Parse(AsText(file)), {}};
    if (file.size() < 20 || file[0] != 'g' || file[1] != 'l' || file[2] != 'T' || file[3] != 'F')
        Fuzzing::Fail("A renamed binary model is no longer binary");
    const std::uint32_t length = file[12] | file[13] << 8 | file[14] << 16 | std::uint32_t(file[15]) << 24;
    if (length % 4 != 0 || 20 + length > file.size())
        Fuzzing::Fail("A renamed binary model's document is misaligned or runs past its end");
    return {Json::Parse(AsText(ByteView(file).subspan(20, length))), Bytes(file.begin() + 20 + length, file.end())};
}

/// A copy of the nodes without their names, which renaming must not change.
Json Unnamed(const Json& document) {
    Json copy = document;
    for (Json& node : copy.Find("nodes")->MutableItems())
        node.Remove("name");
    return copy;
}

void Check(const Json& original, const Bytes& file, bool binary, const NodeRenames& renames) {
    RenamedGltf renamed;
    try {
        renamed = RenameGltfNodes(file, renames);
    } catch (const std::runtime_error&) {
        // A refusal names its reason; the model is not touched.
        return;
    }
    const auto [document, rest] = Split(renamed.file, binary);
    if (binary && rest != Bytes(std::begin(kBuffer), std::end(kBuffer)))
        Fuzzing::Fail("Renaming changed a binary model's buffer");
    if (Unnamed(document) != Unnamed(original))
        Fuzzing::Fail("Renaming changed more than names:\n" + document.Dump());
    size_t changed = 0;
    const auto& before = original["nodes"].Items();
    const auto& after = document["nodes"].Items();
    for (size_t node = 0; node < before.size(); ++node) {
        const Json* name = after[node].Find("name");
        if (!name)
            continue;
        if (name->AsText().empty() || name->AsText().find('/') != std::string::npos)
            Fuzzing::Fail("A node was given a name that is empty or holds a '/': " + name->Dump());
        changed += !before[node].Has("name") || before[node]["name"] != *name;
    }
    if (changed != renamed.renamed)
        Fuzzing::Fail("Renaming counts " + std::to_string(renamed.renamed) + " renamed nodes, and changed " +
                      std::to_string(changed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const std::string_view input = Fuzzing::AsText(data, size);
    const size_t end = input.find('\0');
    const std::string_view mapping = input.substr(0, end);
    const std::string_view model = end == std::string_view::npos ? kModel : input.substr(end + 1);

    NodeRenames renames;
    try {
        renames = ParseNodeRenames(mapping);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::optional<Json> document = Json::TryParse(model);
    if (!document || !document->IsObject() || !document->Has("nodes") || !(*document)["nodes"].IsArray())
        return 0;
    Check(*document, Bytes(model.begin(), model.end()), false, renames);
    Check(*document, Binary(std::string(model)), true, renames);
    return 0;
}
