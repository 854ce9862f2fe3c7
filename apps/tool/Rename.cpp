#include "Command.h"
#include "engine/base/Files.h"
#include "engine/render/gltf/GltfNames.h"

#include <fmt/format.h>

using namespace Engine;

namespace Tool {

namespace {

int Rename(const Arguments& arguments) {
    const std::string& model = arguments.at("MODEL");
    const NodeRenames renames = ParseNodeRenames(Files::ReadText(arguments.at("RENAMES")));
    const RenamedGltf renamed = RenameGltfNodes(Files::Read(model), renames);
    // Written beside the model and then put in its place, so that a failure leaves it as it was.
    Files::Write(model, renamed.file);
    fmt::print("{} nodes of {} renamed\n", renamed.renamed, model);
    return 0;
}

} // namespace

Command RenameCommand() {
    return {"rename",
            "Rename a glTF or GLB model's nodes, and change nothing else in it",
            {{"MODEL", "The model's file, which is replaced"},
             {"RENAMES", "A JSON object of old names, or of paths from a root such as \"/Project/Site/Storey\", and "
                         "their new names"}},
            &Rename};
}

} // namespace Tool
