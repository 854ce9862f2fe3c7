/*
 * Checks the renaming of nodes in a glTF model, in binary and in text form. Most checks start from
 * one small document, pass it through RenameGltfNodes and either read the result back as a list of
 * paths or expect an error that says what was wrong with the request.
 */
#include "engine/render/gltf/GltfNames.h"
#include "engine/render/internal/gltf/Gltf.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Two storeys named by GUIDs under a project, with a buffer that the renaming must carry over unread.
const Json kDocument = Json::Parse(R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 4]}],
  "nodes": [{"name": "Project", "children": [1, 2]},
            {"name": "3Xc$Guid01", "children": [3], "translation": [0, 0.1, 0]},
            {"name": "1Ab_Guid02"},
            {"name": "Slab"},
            {"name": "Site", "children": [5]},
            {"name": "Slab"}],
  "buffers": [{"byteLength": 8}]})");
constexpr std::uint8_t kBuffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};

Bytes Model() {
    return Testing::Glb(kDocument, kBuffer);
}

// Lists a node before its children, each child's paths prefixed with the parent's name, so the
// list shows order and nesting together.
std::vector<std::string> Names(const ModelNode& node) {
    std::vector<std::string> names = {node.name};
    for (const ModelNode& child : node.children)
        for (const std::string& name : Names(child))
            names.push_back(node.name + "/" + name);
    return names;
}

std::vector<std::string> Names(ByteView file) {
    std::vector<std::string> names;
    // The callback for outside files throws, so reading succeeds only if the model needs none.
    for (const ModelNode& root :
         ReadGltf(file, [](const std::string&) -> Bytes { throw std::runtime_error("none"); }).roots)
        for (const std::string& name : Names(root))
            names.push_back(name);
    return names;
}

TEST(GltfNames, RenamesByNameAndByPathAndKeepsTheRest) {
    const RenamedGltf renamed =
        RenameGltfNodes(Model(), ParseNodeRenames(R"({"3Xc$Guid01": "BAT_R1", "/Project/1Ab_Guid02": "BAT_R0",
                                      "/Site/Slab": "COL_SOLS_ENV", "Project": "Project"})"));
    // Four entries match but only three count, since "Project" keeps the name it had. The path
    // "/Site/Slab" leaves the other Slab alone.
    EXPECT_EQ(renamed.renamed, 3U);
    EXPECT_THAT(Names(renamed.file), ElementsAre("Project", "Project/BAT_R1", "Project/BAT_R1/Slab", "Project/BAT_R0",
                                                 "Site", "Site/COL_SOLS_ENV"));
    // The binary chunk comes over as it was, byte for byte.
    const Bytes original = Model();
    // The last 16 bytes are the binary chunk's 8-byte header, its length and type, and the 8 bytes
    // of kBuffer.
    EXPECT_TRUE(std::equal(original.end() - 16, original.end(), renamed.file.end() - 16));

    // A text file stays a text file.
    const std::string text = kDocument.Dump();
    const RenamedGltf fromText = RenameGltfNodes(AsBytes(text), {{"Site", "MODEL_ENV"}});
    EXPECT_THAT(std::string(AsText(fromText.file)), HasSubstr(R"("MODEL_ENV")"));
    EXPECT_EQ(Json::Parse(AsText(fromText.file))["nodes"][0], kDocument["nodes"][0]);
}

// A path starts at a root and must name each parent: "/Project/Slab" fails because Slab lies one
// storey deeper. Clashes are judged by the names after renaming, against siblings that keep theirs
// as well, and a node reached both by name and by path may not get two different names.
TEST(GltfNames, RefusesRenamesThatNameNothingOrClash) {
    const struct {
        NodeRenames renames;
        std::string problem;
    } cases[] = {
        {{{"Storey", "BAT_R0"}}, R"("Storey" names no node)"},
        {{{"/Slab", "BAT_R0"}}, R"("/Slab" names no node)"},
        {{{"/Project/Slab", "X"}}, R"("/Project/Slab" names no node)"},
        {{{"1Ab_Guid02", ""}}, "must not be empty"},
        {{{"1Ab_Guid02", "BAT/R0"}}, "must not be empty nor hold a '/'"},
        {{{"1Ab_Guid02", "BAT_R0"}, {"/Project/1Ab_Guid02", "BAT_R1"}}, R"(given two names, "BAT_R0" and "BAT_R1")"},
        {{{"3Xc$Guid01", "BAT_R0"}, {"1Ab_Guid02", "BAT_R0"}}, R"(two nodes under "Project" the name "BAT_R0")"},
        {{{"1Ab_Guid02", "3Xc$Guid01"}}, R"(two nodes under "Project" the name "3Xc$Guid01")"},
        {{{"Site", "Project"}}, R"(two nodes at the root the name "Project")"},
    };
    for (const auto& [renames, problem] : cases) {
        try {
            RenameGltfNodes(Model(), renames);
            // Reached only if nothing was thrown, and then names the case that should have failed.
            ADD_FAILURE() << problem;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }
    // Nodes of one name under different parents may keep it.
    EXPECT_EQ(RenameGltfNodes(Model(), {{"Slab", "SLAB"}}).renamed, 2U);

    for (const std::string_view mapping : {R"(["a", "b"])", R"({"a": 1})", "{"})
        EXPECT_THROW(ParseNodeRenames(mapping), std::runtime_error) << mapping;
    Bytes cut = Model();
    // The file header and the first chunk's header take 20 bytes, so the cut falls inside the JSON
    // text.
    cut.resize(40);
    EXPECT_THROW(RenameGltfNodes(cut, {{"Site", "X"}}), std::runtime_error);
    // A node that is no object is refused, not turned into one by its new name.
    const std::string odd = R"({"nodes": [{"name": "Site"}, 7]})";
    EXPECT_THROW(RenameGltfNodes(AsBytes(odd), {{"Site", "X"}}), std::runtime_error);
}

} // namespace
