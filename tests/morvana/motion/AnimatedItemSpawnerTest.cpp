/*
 * Checks a spawner that sets models on copies of animated paths, from its weighted draws to the
 * life and the paint of the items. The fixture writes small paths, cars and a texture as content,
 * and most tests load one Traffic object with settings of their own. Items appear below Traffic,
 * named after their path and a running number, and are inspected there. Tests that want a single
 * item at a known place call CreateNewItem themselves and set a spawn time of 60 s to hold off the
 * spawner's own.
 */
#include "morvana/motion/AnimatedItemSpawner.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// A road whose two-second clip drives its first child, the carrier, from x = 0 to x = 10; a straight one without
/// a carrier; and a car of a painted body, a glass part and a pivot that has no renderer.
class Spawner : public Testing::EngineTest {
protected:
    Spawner() {
        // The slope of 5 keeps the carrier's speed even, so its x tells the time: 2.5 means 0.5 s,
        // a quarter of the clip.
        WriteContent("paths/road.json", R"({"name": "Road", "children": [{"name": "Carrier"}], "components": [
            {"type": "ClipPlayer", "clip": "Take 001", "clips": [{"name": "Take 001", "curves": [
              {"path": "Carrier", "property": "localPosition.x", "curve": [[0, 0, 5, 5], [2, 10, 5, 5]]}]}]}]})");
        // The empty path aims the curve at the road itself, as there is no child to move.
        WriteContent("paths/bare.json", R"({"name": "Bare", "components": [
            {"type": "ClipPlayer", "clip": "Take 001", "clips": [{"name": "Take 001", "curves": [
              {"path": "", "property": "localPosition.z", "curve": [[0, 0, 1, 1], [4, 4, 1, 1]]}]}]}]})");
        WriteContent("cars/paint.json", R"({"assets": {
            "CAR_Peinture_Body": {"type": "Material"}, "Glass": {"type": "Material"}}})");
        // Body carries the paint in its first slot and glass in its second, so a test can tell
        // painting by material name from painting whole renderers. Bonnet lies one level deeper,
        // which separates the modes that reach it from those that do not.
        WriteContent("cars/car.json", R"({"name": "Car", "children": [
            {"name": "Body", "components": [{"type": "MeshShape", "mesh": "builtin/cube"},
              {"type": "MeshRenderer", "materials": ["cars/paint.json#CAR_Peinture_Body", "cars/paint.json#Glass"]}],
             "children": [{"name": "Bonnet", "components": [{"type": "MeshShape", "mesh": "builtin/cube"},
               {"type": "MeshRenderer", "materials": ["cars/paint.json#CAR_Peinture_Body"]}]}]},
            {"name": "Pivot"},
            {"name": "Glass", "components": [{"type": "MeshShape", "mesh": "builtin/quad"},
              {"type": "MeshRenderer", "materials": ["cars/paint.json#Glass"]}]}]})");
        WriteContent("cars/van.json", R"({"name": "Van"})");
        WriteContent("cars/stripes.json", R"({"type": "Texture"})");
    }

    // The settings continue an object that already holds its type and a comma, so they must not be
    // empty or begin with a comma.
    AnimatedItemSpawner& Load(std::string_view settings) {
        LoadObjects(
            fmt::format(R"([{{"name": "Traffic", "components": [{{"type": "AnimatedItemSpawner", {}}}]}}])", settings));
        return ComponentAt<AnimatedItemSpawner>("/Traffic");
    }

    // In order of creation: the front is the oldest item, the back the newest.
    static std::vector<Object*> Items() { return ObjectAt("/Traffic").Children(); }
};

TEST_F(Spawner, WeightedDrawsGiveTheEntryWhoseShareHoldsThemAndTheFirstOneOutsideAll) {
    AnimatedItemSpawner::Colors colors;
    // Weights of 3 and 1 share out the draws 0 to 3: red holds 0, 1 and 2, blue holds 3. GetCount
    // is the sum of the weights, not the number of entries.
    colors.colorList = {{Colors::kRed, 3}, {Colors::kBlue, 1}};
    EXPECT_EQ(colors.GetCount(), 4);
    const struct {
        int draw;
        Color expected;
        bool logged;
    } cases[] = {{0, Colors::kRed, false},
                 {2, Colors::kRed, false},
                 {3, Colors::kBlue, false},
                 {4, Colors::kRed, true},
                 {-1, Colors::kRed, true}};
    for (const auto& [draw, expected, logged] : cases) {
        EXPECT_EQ(colors.GetData(draw).color, expected) << draw;
        // Taken in each round, so that a message from one draw is not counted for the next.
        const std::vector<std::string> infos = TakeInfos();
        EXPECT_EQ(!infos.empty(), logged) << draw;
        if (logged) {
            EXPECT_EQ(infos.front(), fmt::format("[ColorData - GetData] Return default value :: index = {}", draw));
        }
    }

    AnimatedItemSpawner::Objects<Shared<Texture>> textures;
    // An empty list has no first entry to fall back on, so the draw gives an empty object and the
    // same message.
    EXPECT_EQ(textures.GetCount(), 0);
    EXPECT_FALSE(textures.GetData(0).obj);
    EXPECT_THAT(TakeInfos(), Contains("[ObjectData - GetData] Return default value :: index = 0"));
    // An entry with a weight of 0 holds no draw, so 1 falls to the second entry.
    textures.objList = {{nullptr, 0}, {MakeAsset<Texture>(), 2}};
    EXPECT_TRUE(textures.GetData(1).obj);
}

TEST_F(Spawner, TheStartingBatchIsSpreadAlongThePathsAndEachItemLivesTheRestOfItsClip) {
    // A fixed seed gives the same spread in every run. Another seed must again give each item a
    // different life, because the loop below expects an item to be there after the one before it
    // has gone.
    Engine::Random::Shared() = Engine::Random(7);
    AnimatedItemSpawner& spawner = Load(R"("numberOfModelsAtStart": 5, "spawnTime": [60, 60],
        "curves": ["paths/road.json"], "models": {"objList": [{"obj": "cars/van.json"}]})");
    const std::vector<Object*> items = Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(spawner.ModelCreatedCount(), 5);
    EXPECT_EQ(spawner.TimeBeforeNextModel(), 60);
    std::vector<std::pair<float, std::string>> lives;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Object& item = *items[i];
        EXPECT_EQ(item.Name(), fmt::format("Road_{}", i + 1));
        ASSERT_TRUE(item.Get<AnimatedItemLife>());
        // The van rides the carrier, which the clip already shows at the item's percent.
        Object& carrier = item.Child(0);
        ASSERT_EQ(carrier.ChildCount(), 1);
        EXPECT_EQ(carrier.Child(0).Name(), "Van");
        // The clip lasts 2 s, so half its time is the share of the path covered.
        const float percent = item.Get<ClipPlayer>()->GetStateTime("Take 001") / 2;
        // Starting places are whole hundredths of the path.
        EXPECT_NEAR(percent * 100, std::round(percent * 100), 1e-3);
        EXPECT_NEAR(carrier.LocalPosition().x, percent * 10, 1e-3);
        // What is left of the clip: an item that starts at 0.25 has (1 - 0.25) * 2 = 1.5 s to
        // live.
        lives.emplace_back((1 - percent) * 2, item.Name());
    }
    // Sorted by life, so that a single run through time can watch the items go one after another.
    std::ranges::sort(lives);
    EXPECT_LT(lives.front().first, lives.back().first);

    Time::UseFixedStep(0.01);
    float elapsed = 0;
    for (const auto& [life, name] : lives) {
        // Stops short of the end of the life, and the next loop stops past it, each with a margin
        // of one and a half frames for rounding. With a life of 1.5 s the item is checked at about
        // 1.49 and 1.52.
        for (; elapsed + 0.015f < life; elapsed += 0.01f)
            Step();
        EXPECT_TRUE(ObjectAt("/Traffic").FindChild(name)) << name << " at " << elapsed;
        for (; elapsed < life + 0.015f; elapsed += 0.01f)
            Step();
        EXPECT_FALSE(ObjectAt("/Traffic").FindChild(name)) << name << " at " << elapsed;
    }
    EXPECT_TRUE(Items().empty());
}

TEST_F(Spawner, WithoutADelayAnItemComesEveryFrameAndAnotherChainDoublesTheRateUntilDisabled) {
    AnimatedItemSpawner& spawner = Load(R"("curves": ["paths/bare.json"],
        "models": {"objList": [{"obj": "cars/van.json"}]})");
    // Loading creates nothing by itself; the first item comes with the first frame.
    EXPECT_TRUE(Items().empty());
    Step(3);
    ASSERT_EQ(Items().size(), 3u);
    // Without a carrier the model sits on the path itself, which the clip moves.
    Object& first = *Items().front();
    EXPECT_EQ(first.Child(0).Name(), "Van");
    EXPECT_GT(first.LocalPosition().z, 0);

    // Starts a second chain beside the running one, each making an item a frame: 3 + 2 * 2 = 7.
    spawner.NewCarIsReady();
    Step(2);
    EXPECT_EQ(Items().size(), 7u);
    spawner.SetEnabled(false);
    Step(3);
    // Disabling ends both chains but leaves the items that are already there.
    EXPECT_EQ(Items().size(), 7u);
    EXPECT_EQ(spawner.ModelCreatedCount(), 7);

    // Enabling starts again from one chain, counting anew.
    spawner.SetEnabled(true);
    Step(2);
    // 7 + 2, not 7 + 4: the second chain did not come back.
    EXPECT_EQ(Items().size(), 9u);
    EXPECT_EQ(spawner.ModelCreatedCount(), 2);
    // The numbers start over with the count, so names can occur twice below Traffic.
    EXPECT_EQ(Items().back()->Name(), "Bare_2");
}

TEST_F(Spawner, ColourModePaintsTheNamedMaterialsOfEachPartAndItsInverse) {
    AnimatedItemSpawner& spawner = Load(R"("curves": ["paths/road.json"], "spawnTime": [60, 60],
        "models": {"objList": [{"obj": "cars/car.json"}]}, "randomTexture": true, "isHDRPP": true,
        "colors": {"colorList": [{"color": [0.2, 0.4, 0.6, 1]}]})");
    spawner.CreateNewItem(0);
    // From the path to its carrier to the car that rides it.
    const Object& car = Items().front()->Child(0).Child(0);
    const auto colour = [&](std::string_view part, int slot, std::string_view property) {
        const Material& material = *car.FindChild(part)->Get<MeshRenderer>()->materials.at(std::size_t(slot));
        // Tells a property that was never set from one that was set to some colour.
        return material.Find(property) ? std::optional(material.GetColor(property)) : std::nullopt;
    };
    EXPECT_EQ(colour("Body", 0, "Color_CF7B3627"), (Color{0.2f, 0.4f, 0.6f, 1}));
    const Color inverse = *colour("Body", 0, "Color_F141EB95");
    // Each channel is taken from 1, alpha included: 0.2 becomes 0.8, and an alpha of 1 becomes 0.
    EXPECT_NEAR(inverse.r, 0.8f, 1e-6);
    EXPECT_NEAR(inverse.g, 0.6f, 1e-6);
    EXPECT_NEAR(inverse.b, 0.4f, 1e-6);
    EXPECT_EQ(inverse.a, 0);
    // Painting goes down to the parts of parts.
    const Material& bonnet = *car.FindChild("Body")->FindChild("Bonnet")->Get<MeshRenderer>()->materials[0];
    EXPECT_EQ(bonnet.GetColor("Color_CF7B3627"), (Color{0.2f, 0.4f, 0.6f, 1}));
    // The second slot of the same renderer stays unpainted, since its material has another name.
    EXPECT_EQ(colour("Body", 1, "Color_CF7B3627"), std::nullopt);
    EXPECT_EQ(colour("Glass", 0, "Color_CF7B3627"), std::nullopt);
    // Each car has copies of its own: the shared paint stays as it was.
    EXPECT_FALSE(TestContent().Load<Material>("cars/paint.json#CAR_Peinture_Body")->Find("Color_CF7B3627"));
    // One line for each material painted: the first slot of Body and that of Bonnet.
    const std::vector<std::string> infos = TakeInfos();
    EXPECT_EQ(std::ranges::count_if(infos, [](const std::string& line) { return line.starts_with("Find mat here"); }),
              2);
}

TEST_F(Spawner, TextureModeSetsTheDrawnTextureOnEachPartThatHasAMaterialAndPassesOverThoseWithout) {
    AnimatedItemSpawner& spawner = Load(R"("curves": ["paths/road.json"], "spawnTime": [60, 60],
        "models": {"objList": [{"obj": "cars/car.json"}]}, "randomTexture": true,
        "textures": {"objList": [{"obj": "cars/stripes.json"}]})");
    spawner.CreateNewItem(0.5f);
    // Pivot has no renderer and must be passed over without an error.
    EXPECT_TRUE(TakeErrors().empty());
    const Object& car = Items().front()->Child(0).Child(0);
    const Shared<Texture> stripes = TestContent().Load<Texture>("cars/stripes.json");
    // Glass gets the texture too, as this mode does not go by the material's name.
    for (const std::string_view part : {"Body", "Glass"}) {
        const Material& material = *car.FindChild(part)->Get<MeshRenderer>()->materials[0];
        EXPECT_TRUE(material.HasKeyword("_DETAIL_MULX2")) << part;
        EXPECT_EQ(material.GetTexture("_DetailAlbedoMap"), stripes) << part;
    }
    // Only the direct parts are varied.
    EXPECT_FALSE(
        car.FindChild("Body")->FindChild("Bonnet")->Get<MeshRenderer>()->materials[0]->HasKeyword("_DETAIL_MULX2"));
    // CreateNewItem takes a share of the path: 0.5 of a clip of 2 s is 1 s.
    EXPECT_EQ(Items().front()->Get<ClipPlayer>()->GetStateTime("Take 001"), 1);
}

TEST_F(Spawner, WithoutPathsOrAClipItSaysSoAndLeavesNothingBehind) {
    Load(R"("models": {"objList": [{"obj": "cars/van.json"}]})");
    // The warning comes while loading, and the frames after it still bring no item.
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("has no curves")));
    Step(3);
    EXPECT_TRUE(Items().empty());

    // A path without a ClipPlayer can be created but gives an item no time to live, so neither of
    // the two starting items may stay.
    WriteContent("paths/still.json", R"({"name": "Still"})");
    Load(R"("curves": ["paths/still.json"], "spawnTime": [60, 60], "numberOfModelsAtStart": 2,
        "models": {"objList": [{"obj": "cars/van.json"}]})");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("has no clip to follow")));
    Step();
    EXPECT_TRUE(Items().empty());
}

} // namespace
