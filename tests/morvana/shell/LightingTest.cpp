/*
 * Checks that captured lightmaps come back in their places when a lighting scenario is loaded, and
 * that a change of lighting scene can be interrupted without blocking later ones. The first test
 * hands the lightmaps over through the renderer's global list, while the second chooses scenes
 * through a string variable and watches the fade panel and the loaded scenes.
 */
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "morvana/data/Variables.h"
#include "morvana/shell/lighting/AutoLoadBakingData.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class LightingTest : public Testing::EngineTest {
protected:
    // Makes a new texture on each call, so comparing textures tells which one came back, even
    // though they all look the same.
    static Shared<Texture> Picture() { return MakeAsset<Texture>(Bitmap(2, 2, Color32{})); }
};

TEST_F(LightingTest, AShadowMaskAfterALightmapWithoutOneComesBackAtItsOwnIndex) {
    LoadObjects(R"([{ "name": "Lighting", "components": [{ "type": "AutoLoadBakingData" }] }])");
    auto& baked = ComponentAt<AutoLoadBakingData>("/Lighting");
    // Only the middle lightmap has a shadow mask. If the masks were stored without regard to the
    // gaps, it would come back at index 0 instead of 1.
    const std::vector<Lightmap> captured{
        {Picture(), nullptr, nullptr}, {Picture(), nullptr, Picture()}, {Picture(), nullptr, nullptr}};
    Rendering::Get().lightmaps = captured;
    baked.StoreLightmapInfos(std::string("Evening"));

    // Emptied first, so that what is found afterwards can come only from the stored scenario.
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

TEST_F(LightingTest, AChangeCutShortByDeactivationLetsTheNextOnesThrough) {
    for (const char* name : {"Day", "Night"})
        WriteContent(fmt::format("scenes/{}.json", name),
                     fmt::format(R"({{ "objects": [{{ "name": "{}Sun" }}] }})", name));
    WriteContent("lighting.json", R"({"type": "StringVariable"})");
    const auto chosen = TestContent().Load<StringVariable>("lighting.json");
    chosen->Set(std::string("Day"));
    LoadObjects(R"([
      {"name": "Fade", "components": [{"type": "UiRect"}, {"type": "CanvasGroup"}]},
      {"name": "Lighting", "components": [{"type": "LevelLightmapData", "sceneNameRef": {"Variable": "lighting.json"},
        "fadePanel": "/Fade", "fadeTime": 0.5, "myScenes": [{"sceneName": "Day"}, {"sceneName": "Night"}]}]}])");
    // Switched off while the panel fades in, before the scene is loaded.
    StepSeconds(0.2f);
    // The 0.2 seconds stepped so far lie within the fade of 0.5, so the change is stopped halfway
    // and no scene may appear.
    ObjectAt("/Lighting").SetActive(false);
    Step(2);
    EXPECT_EQ(Scenes::Find("Day"), nullptr);

    ObjectAt("/Lighting").SetActive(true);
    EXPECT_TRUE(StepUntil([] { return Scenes::Find("Day") != nullptr; }));
    // A change asked for while one runs is refused, as intended: this one waits for the panel to fade out.
    EXPECT_TRUE(StepUntil([] { return !ObjectAt("/Fade").IsActive(); }));
    // The new scene has to take the place of the old one, so the wait ends only when Night is
    // loaded and Day is gone.
    chosen->Set(std::string("Night"));
    EXPECT_TRUE(StepUntil([] { return Scenes::Find("Night") && !Scenes::Find("Day"); }));
    TakeInfos();
    TakeWarnings();
}

} // namespace
