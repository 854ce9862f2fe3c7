// A model in glTF or GLB, as a product's content holds it.

#include "engine/render/internal/gltf/Gltf.h"
#include "fuzz/Fuzzing.h"

#include <stdexcept>

using namespace Engine;

namespace {

/// A file beside the model, for inputs that name one.
const Bytes kNeighbour(96, 0x3F);

void Check(const ModelNode& node, const Model& model) {
    if (node.mesh && std::ranges::find(model.meshes, node.mesh) == model.meshes.end())
        Fuzzing::Fail("A node has a mesh that the model does not list");
    for (const ModelNode& child : node.children)
        Check(child, model);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const auto readBeside = [](const std::string& path) -> Bytes {
        if (path != "buffer.bin")
            throw std::runtime_error("There is no file " + path);
        return kNeighbour;
    };
    try {
        const Model model = ReadGltf(ByteView(data, size), readBeside);
        for (const ModelNode& root : model.roots)
            Check(root, model);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
