#include "engine/render/Rendering.h"
#include "morvana/shell/lighting/AutoLoadBakingData.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class LightingTest : public Testing::EngineTest {
protected:
    static Shared<Texture> Picture() { return MakeAsset<Texture>(Bitmap(2, 2, Color32{})); }
};

TEST_F(LightingTest, AShadowMaskAfterALightmapWithoutOneComesBackAtItsOwnIndex) {
    LoadObjects(R"([{ "name": "Lighting", "components": [{ "type": "AutoLoadBakingData" }] }])");
    auto& baked = ComponentAt<AutoLoadBakingData>("/Lighting");
    const std::vector<Lightmap> captured{
        {Picture(), nullptr, nullptr}, {Picture(), nullptr, Picture()}, {Picture(), nullptr, nullptr}};
    Rendering::Get().lightmaps = captured;
    baked.StoreLightmapInfos(std::string("Evening"));

    Rendering::Get().lightmaps.clear();
    baked.LoadLightingScenario(std::string("Evening"));
    const std::vector<Lightmap>& restored = Rendering::Get().lightmaps;
    ASSERT_EQ(restored.size(), captured.size());
    for (std::size_t index = 0; index < captured.size(); ++index) {
        EXPECT_EQ(restored[index].color, captured[index].color) << index;
        EXPECT_EQ(restored[index].shadowMask, captured[index].shadowMask) << index;
    }
    TakeInfos();
    TakeWarnings();
}

} // namespace
