/*
 * Builds small glTF models in memory and checks the objects, pictures, warnings and errors that
 * come of loading them. The tests edit one fixed document by replacing pieces of its text; the
 * fixture joins the result with a fixed buffer into a binary file, writes it among the test
 * content and loads it as a template. The pieces are matched literally, so a change to the
 * document's wording or spacing must be carried into the tests that quote it.
 */
#include "engine/scene/Template.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A textured square that faces glTF's +Z, under a parent that is moved along X.
constexpr std::string_view kDocument = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Wall", "translation": [3, 0, 0], "children": [1]},
            {"name": "Poster", "mesh": 0, "extras": {"lightmapIndex": 2}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
  "materials": [{"name": "Paper", "extensions": {"KHR_materials_unlit": {}},
                 "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}], "images": [{"uri": "../poster.png"}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 4, "type": "VEC2"},
                {"bufferView": 1, "componentType": 5121, "count": 6, "type": "SCALAR"}],
  "bufferViews": [{"buffer": 0, "byteLength": 80, "byteStride": 20}, {"buffer": 0, "byteOffset": 80, "byteLength": 6}],
  "buffers": [{"byteLength": 88}]})";

class Gltf : public RenderTest {
protected:
    // The picture goes to the root of the content and Load puts the models in a folder below it,
    // which is why the document asks for ../poster.png.
    Gltf() { WriteContent("poster.png", AsText(EncodePng(Quarters()))); }

    using Change = std::pair<std::string_view, std::string_view>;

    /// The document, with pieces of it replaced.
    static std::string Document(std::initializer_list<Change> changes) {
        std::string document(kDocument);
        // Each piece is sought in the text as the earlier changes left it, and its first
        // occurrence is replaced: "count": 4 alters the accessor of the positions, not that of the
        // texture coordinates. For a piece that is not there, find gives npos and replace throws
        // std::out_of_range, so an outdated test fails instead of loading an unchanged document.
        for (const auto& [piece, replacement] : changes)
            document.replace(document.find(piece), piece.size(), replacement);
        return document;
    }

    /// The file, with a piece of its document replaced.
    static Bytes File(std::string_view piece = "", std::string_view replacement = "") {
        return File({{piece, replacement}});
    }

    static Bytes File(std::initializer_list<Change> changes) {
        // Four vertices of 20 bytes, each a position and a texture coordinate, then the indices:
        // 80 + 8 = 88 bytes, as the document says. The last texture coordinate ends exactly with
        // its view: 12 + 3 × 20 + 8 = 80.
        const struct {
            float vertices[20] = {-1, -1, 0, 0, 1, 1, -1, 0, 1, 1, 1, 1, 0, 1, 0, -1, 1, 0, 0, 0};
            // The document reads six of these. A view moved on by two bytes still fits the buffer
            // but reads 2, 0, 2, 3, 9, 9, and 9 is beyond the four vertices.
            uint8_t indices[8] = {0, 1, 2, 0, 2, 3, 9, 9};
        } buffer;
        return Glb(Json::Parse(Document(changes)), {reinterpret_cast<const uint8_t*>(&buffer), sizeof buffer});
    }

    /// A successful load is kept by its path: each file loaded whole needs a name of its own.
    Shared<Template> Load(ByteView file, std::string_view name = "model") {
        const std::string path = fmt::format("models/{}.glb", name);
        WriteContent(path, AsText(file));
        return TestContent().Load<Template>(path);
    }
};

TEST_F(Gltf, KeepsNamesAndHierarchyAndLooksTheSameFromTheFront) {
    Load(File())->Instantiate();
    EXPECT_EQ(ComponentAt<MeshRenderer>("/model/Wall/Poster").lightmapIndex, 2);
    EXPECT_EQ(ComponentAt<MeshRenderer>("/model/Wall/Poster").materials[0],
              TestContent().Load<Material>("models/model.glb#Paper"));
    // The wall's 3 along X in the file becomes -3 here, as loading mirrors that axis. The square
    // still faces +Z, so the camera stands at Z 10 and is turned half round to see its front.
    camera->GetObject().SetPosition({-3, 0, 10});
    camera->GetObject().SetEulerAngles({0, 180, 0});
    ExpectQuarters(Screen());
}

TEST_F(Gltf, AFewLinesOfSceneAnywhereShowAModelBesideThem) {
    camera->GetObject().SetPosition({-3, 0, 10});
    camera->GetObject().SetEulerAngles({0, 180, 0});
    // A loose scene finds its files beside it; one in a "scenes" folder, in the folder above.
    for (const std::string_view scene : {"look/Look.json", "product/scenes/Look.json"}) {
        SCOPED_TRACE(scene);
        // The part before the first slash, "look" or "product", is the folder from which the
        // model's path must be resolved.
        const std::string folder(scene.substr(0, scene.find('/')));
        home.Write(folder + "/poster.png", AsText(EncodePng(Quarters())));
        home.Write(folder + "/models/model.glb", AsText(File()));
        home.Write(scene, R"({"objects": [{"name": "Model", "template": "models/model.glb"}]})");

        Scene& loaded = Scenes::LoadFile(home / scene, LoadMode::Additive);
        EXPECT_TRUE(Scenes::FindObject("/Model/Wall/Poster"));
        ExpectQuarters(Screen());
        // The next scene's model has the same path and place; if this one stayed, it could pass
        // for a model that failed to load.
        Scenes::Unload(loaded);
    }
}

/// Models made with one library of materials embed the same pictures, which are loaded once for all of them.
TEST_F(Gltf, ModelsThatEmbedTheSamePictureShareItsTexture) {
    WriteContent("other.png", AsText(EncodePng(Bitmap(2, 2, {10, 20, 30, 255}))));
    // Each call needs a new name: a second load under the same one would give back the earlier
    // model, whatever the new file holds.
    const auto pictureOf = [&](ByteView file, std::string_view name) {
        const Shared<Template> model = Load(file, name);
        return TestContent().Load<Material>(fmt::format("models/{}.glb#Paper", name))->MainTexture();
    };
    const Shared<Texture> first = pictureOf(File(), "first");
    EXPECT_EQ(pictureOf(File(), "second"), first);
    const Change clamped{R"("textures": [{"source": 0}])",
                         R"("textures": [{"source": 0, "sampler": 0}], "samplers": [{"wrapS": 33071}])"};
    EXPECT_NE(pictureOf(File({clamped}), "clamped"), first);
    EXPECT_NE(pictureOf(File(R"("uri": "../poster.png")", R"("uri": "../other.png")"), "other"), first);
}

TEST_F(Gltf, AHostileFileGivesAnErrorThatNamesTheFault) {
    // Many of the numbers aim at the arithmetic. Five positions would end at 4 × 20 + 12 = 92,
    // past the view's 80 bytes. 2^62 elements times the stride of 20 is a multiple of 2^64, so a
    // 64-bit product would wrap to zero, and an offset of 2^64 - 1 wraps once anything is added.
    // The accessor of 9,000,000,000 has no view to bound it, so the number of vertices itself must
    // be limited. Poster with child 0 closes a circle, since Wall already holds Poster.
    const struct {
        std::string piece, replacement, error;
    } cases[] = {
        {R"("count": 4)", R"("count": 5)", "beyond buffer view"},
        {R"("count": 4)", R"("count": 4611686018427387904)", "beyond buffer view"},
        {R"("byteOffset": 12)", R"("byteOffset": 18446744073709551615)", "beyond buffer view"},
        {R"("byteLength": 80)", R"("byteLength": 8000)", "beyond its buffer"},
        {R"("byteOffset": 80)", R"("byteOffset": 82)", "index of a mesh is out of range"},
        {R"("bufferView": 0, "componentType": 5126, "count": 4)", R"("componentType": 5126, "count": 9000000000)",
         "too many vertices"},
        {R"("count": 4, "type": "VEC2")", R"("count": 3, "type": "VEC2")", "differ in length"},
        {R"("POSITION": 0)", R"("POSITION": 7)", "no accessor number 7"},
        {R"("material": 0)", R"("material": 1)", "no material number 1"},
        {R"("mesh": 0)", R"("children": [0])", "its own ancestor"},
        {"../poster.png", "../../poster.png", "leaves"},
        {"../poster.png", "/etc/passwd", "leaves"},
        {"../poster.png", "model.glb", "Not a PNG"},
        {R"("uri": "../poster.png")", R"("bufferView": 9, "mimeType": "image/png")", "Not a valid glTF"},
        {R"("asset")", R"("extensionsRequired": ["KHR_draco_mesh_compression"], "asset")", "KHR_draco"},
    };
    // All cases share the default name, which works because a failed load is not kept: each file
    // is read afresh. The message must name the model as well as the fault.
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Load(File(fault.piece, fault.replacement)); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("model.glb"), HasSubstr(fault.error))))
            << fault.replacement;
    }
    // A parser that recursed for each bracket without a limit would run out of stack here instead
    // of throwing.
    EXPECT_THROW(Load(AsBytes(R"({"extras": )" + std::string(100000, '['))), ContentError);
}

TEST_F(Gltf, WhatTheFormatAllowsIsShownAndWhatCannotBeShownIsLeftOutWithAWarning) {
    const struct {
        // The arrays behind these lists live as long as cases, which they are initialised in; a
        // copied list would not prolong that.
        std::initializer_list<Change> changes;
        std::string warning;
    } cases[] = {
        // With no scene, every node without a parent is shown, as viewers do.
        {{{R"("scenes": [{"nodes": [0]}],)", ""}}, ""},
        // A buffer embedded in a data URI of glTF's own type.
        {{{R"({"buffer": 0, "byteOffset": 80, "byteLength": 6})", R"({"buffer": 1, "byteLength": 6})"},
          {R"("buffers": [{"byteLength": 88}])",
           R"("buffers": [{"byteLength": 88}, {"byteLength": 6, "uri": "data:application/gltf-buffer;base64,AAECAAID"}])"}},
         ""},
        // An accessor without a buffer view reads as zeros.
        {{{R"({"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 4, "type": "VEC2"})",
           R"({"componentType": 5126, "count": 4, "type": "VEC2"})"}},
         ""},
        {{{R"("indices": 2, "material": 0})",
           R"("indices": 2, "material": 0}, {"attributes": {"POSITION": 0}, "mode": 0})"}},
         "points"},
        {{{R"("textures": [{"source": 0}])", R"("textures": [{}])"}}, "no image"},
        // An extension that the file uses without requiring it may be left out, but not silently.
        {{{R"("asset")", R"("extensionsUsed": ["KHR_materials_unlit", "KHR_texture_transform"], "asset")"}},
         "uses KHR_texture_transform, which"},
        {{{R"("baseColorTexture": {"index": 0})", R"("baseColorTexture": {"index": 0, "texCoord": 1})"}},
         "\"Paper\" lays a texture out with UV set 1"},
    };
    // These loads succeed and are kept by path, hence a numbered name for each: allowed0, allowed1
    // and so on.
    for (int index = 0; const auto& each : cases) {
        SCOPED_TRACE(each.changes.begin()->second);
        const std::string name = fmt::format("allowed{}", index++);
        Load(File(each.changes), name)->Instantiate();
        EXPECT_EQ(ComponentAt<MeshShape>("/" + name + "/Wall/Poster").mesh->Data().indices.size(), 6u);
        const std::vector<std::string> warnings = TakeWarnings();
        if (each.warning.empty())
            EXPECT_THAT(warnings, testing::IsEmpty());
        else
            EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr(name + ".glb"), HasSubstr(each.warning))));
    }
}

TEST_F(Gltf, AFileThatTheFormatCallsInvalidIsRefusedWithoutReadingBeyondIt) {
    // The first buffer claims 200 bytes where the file carries 88.
    const struct {
        std::initializer_list<Change> changes;
        std::string error;
    } cases[] = {
        {{{R"("buffers": [{"byteLength": 88}])", R"("buffers": [{"byteLength": 200}])"}}, "byteLength"},
        {{{R"("uri": "../poster.png")", R"("uri": "data:image/webp;base64,UklGRg==")"}}, "WebP"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Load(File(fault.changes)); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("model.glb"), HasSubstr(fault.error))))
            << fault.changes.begin()->second;
    }
    // Only the binary form's first buffer may go without a URI.
    WriteContent("models/text.gltf", Document({}));
    EXPECT_THAT([&] { TestContent().Load<Template>("models/text.gltf"); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("text.gltf"), HasSubstr("uri"))));
}

TEST_F(Gltf, ACutFileIsRefused) {
    const Bytes whole = File();
    // 23 shares no factor with 4, so the cuts fall both on and between the four-byte boundaries to
    // which the format aligns its chunks.
    for (size_t size = 0; size < whole.size(); size += 23)
        EXPECT_THROW(Load(ByteView(whole).first(size)), ContentError) << size;
    // An empty file and one whose chunks were cut say so.
    const struct {
        // The views point into whole or at literals, so whole must outlive them. 100 bytes reach
        // past the 12-byte header and the chunk's own 8 into the JSON, which is then incomplete.
        ByteView file;
        const char* error;
    } cases[] = {{{}, "The file is empty"},
                 {AsBytes(" \n"), "The file is empty"},
                 {ByteView(whole).first(100), "The file is cut short"}};
    for (const auto& [file, error] : cases)
        EXPECT_THAT([&] { Load(file); }, testing::ThrowsMessage<ContentError>(HasSubstr(error))) << error;
}

} // namespace
