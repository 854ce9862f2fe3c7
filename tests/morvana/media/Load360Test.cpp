/*
 * Loads the six faces of a panorama into the materials of a cube and reads them back as colours.
 * AddFaces writes one-pixel pictures whose red tells the face and whose green tells the folder, so
 * Shown can say which picture ended up in which material. Start must come before Shown, as it
 * creates the cube that Shown looks up.
 */
#include "morvana/media/panorama/Load360.h"
#include "engine/render/MeshRenderer.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

/// A renderer of seven materials, of which the last six take the faces, in reverse order.
class Load360Test : public Testing::DataFolderTest {
protected:
    /// Each face of the folder is one pixel of its own red, its index times ten.
    void AddFaces(const std::string& folder, int green, std::initializer_list<int> leftOut = {}) {
        // Face 3 of a folder with green 1 is written as (30, 1). A face in leftOut gets no file at
        // all.
        for (int face = 0; face < 6; ++face)
            if (std::ranges::find(leftOut, face) == leftOut.end())
                AddPicture(fmt::format("../resources/{}{}.png", folder, Load360::kFaceNames[face]),
                           Bitmap(1, 1, Color32(std::uint8_t(face * 10), std::uint8_t(green), 0, 255)));
    }

    Load360& Start() {
        Launch();
        LoadObjects(R"([{"name": "Cube", "components": [
            {"type": "MeshShape", "mesh": "builtin/inward-cube"},
            {"type": "MeshRenderer", "materials": [{"type": "Material"}, {"type": "Material"}, {"type": "Material"},
              {"type": "Material"}, {"type": "Material"}, {"type": "Material"}, {"type": "Material"}]},
            {"type": "Load360", "targetRenderer": ".", "showLoadingUi": false, "materialIdBack": 6,
             "materialIdBottom": 5, "materialIdFront": 4, "materialIdLeft": 3, "materialIdRight": 2,
             "materialIdTop": 1}]}])");
        return ComponentAt<Load360>("/Cube");
    }

    /// The red and green of each face's material, back first; -1 for none.
    static std::vector<std::pair<int, int>> Shown() {
        std::vector<std::pair<int, int>> shown;
        const MeshRenderer& renderer = ComponentAt<MeshRenderer>("/Cube");
        // Back has place 6 and top has place 1, so counting down gives the faces in the order of
        // their names, and index 5 is the top.
        for (int slot = 6; slot >= 1; --slot) {
            const Shared<Texture> texture = renderer.materials[slot]->MainTexture();
            shown.emplace_back(texture ? texture->Pixels().At(0, 0).r : -1,
                               texture ? texture->Pixels().At(0, 0).g : -1);
        }
        return shown;
    }

    using Faces = std::vector<std::pair<int, int>>;
};

TEST_F(Load360Test, FacesLoadOneAFrameIntoTheRenderersOwnMaterials) {
    AddFaces("Hall", 1, {3});
    Load360& loader = Start();
    // Held from before the load, to show afterwards that the renderer swapped in a copy and left
    // this one alone.
    const Shared<Material> shared = ComponentAt<MeshRenderer>("/Cube").materials[1];
    loader.LoadFromRessources("Hall");
    Settle();
    EXPECT_EQ(Shown(), (Faces{{0, 1}, {10, 1}, {20, 1}, {-1, -1}, {40, 1}, {50, 1}})) << "a missing face sets none";
    EXPECT_NE(ComponentAt<MeshRenderer>("/Cube").materials[1], shared) << "the renderer's own copy";
    // Place 0 belongs to no face, so no load may touch it.
    EXPECT_FALSE(ComponentAt<MeshRenderer>("/Cube").materials[0]->MainTexture());

    loader.UnLoad360();
    EXPECT_EQ(Shown(), Faces(6, {-1, -1}));
    loader.LoadFromRessourcesSynchrone("Hall");
    // Read without a Step or Settle in between: the synchronous load is complete when it returns.
    // Index 5 is the top, with red 5 * 10.
    EXPECT_EQ(Shown()[5], std::pair(50, 1));
    loader.SetEnabled(false);
    EXPECT_EQ(Shown(), Faces(6, {-1, -1})) << "disabling unloads";
}

TEST_F(Load360Test, TwoLoadsRunSideBySideAndTheLastToFinishAFaceWins) {
    AddFaces("Hall", 1);
    AddFaces("Roof", 2);
    Load360& loader = Start();
    loader.LoadFromRessources("Hall");
    // One frame of head start for the first load; both are still running after the second call.
    Step();
    loader.LoadFromRessources("Roof");
    Settle();
    // The second started a frame later, so it finishes each face after the first.
    for (const auto& [red, green] : Shown())
        EXPECT_EQ(green, 2);
}

TEST_F(Load360Test, AMaterialPlaceOutsideTheListIsAnError) {
    AddFaces("Hall", 1);
    Load360& loader = Start();
    // Seven materials have the places 0 to 6, so 7 is the first one outside. The other five places
    // are valid, yet no face may be set.
    loader.materialIdTop = 7;
    EXPECT_THROW(loader.LoadFromRessourcesSynchrone("Hall"), std::out_of_range);
    EXPECT_EQ(Shown(), Faces(6, {-1, -1})) << "nothing is half loaded";
    // Made valid again before the test ends, because disabling the loader unloads its faces.
    loader.materialIdTop = 1;
}

} // namespace
