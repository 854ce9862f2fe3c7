/*
 * Checks two components that place a set of elements by named layers, one at once and the other
 * with a glide. LoadSystem starts "A" and "B" at "0,0 10x10" and gives the system a list of
 * entries, which tie a layer name and a target to a placement; a switch applies the entries of its
 * layer, and the tests read the result as text through At. A layer can be chosen by its number or
 * by its name. A glide of 0.1 seconds takes 6 frames, so Step(3) is half way.
 */
#include "morvana/ui/layouts/LayoutSystems.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

/// A placement as content writes it: the anchored position and the size, at unit scale.
std::string Placement(Vector2 position, Vector2 size) {
    // These are bare properties with no braces around them, because Entry puts them straight into
    // the entry while AnimatedEntry wraps them in "data".
    return fmt::format(R"("anchoredPosition3D": [{}, {}, 0], "sizeDelta": [{}, {}], "localScale": [1, 1, 1],
                          "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5])",
                       position.x, position.y, size.x, size.y);
}

class LayoutSystemsTest : public Testing::WidgetTest {
protected:
    /// "/UI/A" and "/UI/B", placed by "/UI/System" in "Tablet" and "Phone" (and whatever names `names` adds).
    template <class System>
    System& LoadSystem(std::string_view type, const std::vector<std::string>& entries,
                       std::string_view names = R"("Tablet", "Phone")", std::string_view settings = "") {
        // The settings follow the entry list directly and have to begin with a comma unless they
        // are empty.
        LoadUi(fmt::format(R"([{{"name": "A", "components": [{{"type": "UiRect", "size": [10, 10]}}]}},
                               {{"name": "B", "components": [{{"type": "UiRect", "size": [10, 10]}}]}},
                               {{"name": "System", "components": [{{"type": "{}", "layoutNames": [{}],
                                  "rectTargetsList": ["../A", "../B"], "layoutEntry": [{}] {}}}]}}])",
                           type, names, fmt::join(entries, ","), settings));
        return ComponentAt<System>("/UI/System");
    }

    static std::string Entry(std::string_view name, std::string_view target, Vector2 position, Vector2 size,
                             bool active = true) {
        return fmt::format(R"({{"layoutName": "{}", "rTarget": "../{}", "isActive": {}, {}}})", name, target, active,
                           Placement(position, size));
    }

    static std::string AnimatedEntry(std::string_view name, std::string_view target, Vector2 position, Vector2 size,
                                     bool active = true) {
        return fmt::format(R"({{"layoutName": "{}", "rTarget": "../{}", "isActive": {}, "data": {{{}}}}})", name,
                           target, active, Placement(position, size));
    }

    /// The anchored position and the size of an element, as "x,y WxH".
    static std::string At(std::string_view name) {
        const UiRect& rect = ComponentAt<UiRect>(fmt::format("/UI/{}", name));
        // Adding 0 keeps a negative zero from printing as "-0".
        return fmt::format("{:g},{:g} {:g}x{:g}", rect.AnchoredPosition().x + 0, rect.AnchoredPosition().y + 0,
                           rect.SizeDelta().x, rect.SizeDelta().y);
    }

    // Two names times two targets make four entries, the count that the system expects, so loading
    // them gives no warning.
    std::vector<std::string> fourEntries = {
        Entry("Tablet", "A", {10, 20}, {100, 50}), Entry("Tablet", "B", {0, -40}, {200, 30}),
        Entry("Phone", "A", {-30, 40}, {60, 80}), Entry("Phone", "B", {5, 5}, {20, 20}, false)};
};

TEST_F(LayoutSystemsTest, ASwitchAppliesEveryEntryOfItsLayerAndNothingElse) {
    auto& system = LoadSystem<VornUiLayoutSystem>("VornUiLayoutSystem", fourEntries);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

    // A fresh component is on layer 0 already: writing 0 applies nothing, while SetLayout(0) does.
    system.SetCurrentLayer(0);
    EXPECT_EQ(At("A"), "0,0 10x10");
    system.SetLayout(0);
    EXPECT_EQ(At("A"), "10,20 100x50");
    EXPECT_EQ(At("B"), "0,-40 200x30");

    system.SetCurrentLayerName("Phone");
    EXPECT_EQ(system.CurrentLayer(), 1);
    EXPECT_EQ(At("A"), "-30,40 60x80");
    EXPECT_FALSE(ObjectAt("/UI/B").IsActive());

    // With two names the valid numbers are 0 and 1, and these are the nearest ones outside. A
    // refused switch warns and leaves both the layer and the placements as they were.
    for (const int id : {-1, 2})
        system.SetLayout(id);
    system.SetCurrentLayerName("Desk");
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre("[LayerSystem] System : Layer id out of range -> -1",
                                     "[LayerSystem] System : Layer id out of range -> 2",
                                     "[VornUiLayoutSystem] System : canont find layout with name -> Desk"));
    EXPECT_EQ(system.CurrentLayerName(), "Phone");
    EXPECT_EQ(At("A"), "-30,40 60x80");
}

TEST_F(LayoutSystemsTest, EntriesAreTakenByNameInListOrder) {
    // Four names times two targets call for eight entries and four are given, hence the warning.
    // "Tablet" is listed twice and has two entries for "A", while "Desk" is not among the names.
    auto& system =
        LoadSystem<VornUiLayoutSystem>("VornUiLayoutSystem",
                                       {Entry("Tablet", "A", {1, 1}, {10, 10}), Entry("Tablet", "A", {2, 2}, {20, 20}),
                                        Entry("Desk", "B", {9, 9}, {90, 90}), Entry("Phone", "A", {3, 3}, {30, 30})},
                                       R"("Tablet", "Phone", "Tablet", "Empty")");
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre("[VornUiLayoutSystem] System : Total EntryCount not matching layout multiply by "
                                     "target objects, please fix"));

    // A name leads to its first position, so 0 and not 2. Both entries for "A" are applied in
    // turn, and the later one stays. Unlike writing the number 0, writing the name applies the
    // layer although the component is on it already.
    system.SetCurrentLayerName("Tablet");
    EXPECT_EQ(system.CurrentLayer(), 0);
    EXPECT_EQ(At("A"), "2,2 20x20");
    EXPECT_EQ(At("B"), "0,0 10x10");

    // A layer with no entries can still be switched to; the elements then stay where they are.
    system.SetLayout(3);
    EXPECT_EQ(system.CurrentLayerName(), "Empty");
    EXPECT_EQ(At("A"), "2,2 20x20");

    EXPECT_EQ(system.GetEntry("Phone", ObjectAt("/UI/A"))->anchoredPosition3D, Vector3(3, 3, 0));
    EXPECT_EQ(system.GetEntries("Tablet").size(), 2);
    // The search by element runs across layers: two entries from "Tablet" and one from "Phone".
    // Without a match the lists are empty and the single search gives null.
    EXPECT_EQ(system.GetEntries(ObjectAt("/UI/A")).size(), 3);
    EXPECT_THAT(system.GetEntries(ObjectAt("/UI/System")), testing::IsEmpty());
    EXPECT_EQ(system.GetEntry("Tablet", ObjectAt("/UI/System")), nullptr);
}

TEST_F(LayoutSystemsTest, AnEmptyNameListReadsAsTheEmptyText) {
    // The layer number has no name to point at here, so reading the name must not reach into the
    // empty list.
    auto& system = LoadSystem<VornUiLayoutSystem>("VornUiLayoutSystem", {}, "");
    EXPECT_EQ(system.CurrentLayerName(), "");
}

TEST_F(LayoutSystemsTest, MaintenanceLeavesOneEntryPerNameAndElement) {
    auto& system =
        LoadSystem<VornUiLayoutSystem>("VornUiLayoutSystem",
                                       {Entry("Tablet", "A", {1, 1}, {10, 10}), Entry("Tablet", "A", {2, 2}, {20, 20}),
                                        Entry("Desk", "A", {9, 9}, {90, 90}), Entry("Phone", "B", {3, 3}, {30, 30})},
                                       R"("Tablet", "Phone", "Tablet")");
    system.FixUiLayoutSystemEntries();
    std::vector<std::string> entries;
    // The number tells a kept entry from a fresh one. The first "Tablet" entry gives scale 1 + x 1
    // = 2, its duplicate would give 3 and "Desk" 10, and a fresh entry gives 0. Three names times
    // two targets make the six that are left; "Desk" drops out because it is not a listed name.
    for (const auto& entry : system.layoutEntry)
        entries.push_back(fmt::format("{} {} {:g}", entry.layoutName, entry.rTarget->GetObject().Name(),
                                      entry.localScale.x + entry.anchoredPosition3D.x));
    // The first of the duplicates stays; the second pass of "Tablet" finds nothing left, and gets fresh entries.
    EXPECT_THAT(entries,
                testing::ElementsAre("Tablet A 2", "Phone B 4", "Tablet B 0", "Phone A 0", "Tablet A 0", "Tablet B 0"));
}

TEST_F(LayoutSystemsTest, AnAnimatedSwitchGlidesFromWhereTheElementsStand) {
    std::vector<std::string> entries;
    for (const auto& [name, target, position, size, active] :
         {std::tuple{"Tablet", "A", Vector2{10, 20}, Vector2{100, 50}, true},
          {"Tablet", "B", {0, -40}, {200, 30}, true},
          {"Phone", "A", {-30, 40}, {60, 80}, true},
          {"Phone", "B", {5, 5}, {20, 20}, false}})
        entries.push_back(AnimatedEntry(name, target, position, size, active));
    auto& system = LoadSystem<AnimatedUiLayoutSystem>("AnimatedUiLayoutSystem", entries, R"("Tablet", "Phone")",
                                                      R"(, "animateTransition": true, "transitionTime": 0.1)");
    // Puts the elements on layer 0 without a glide, so that the next switch starts from known
    // places.
    system.SetLayoutImmediate();
    EXPECT_EQ(At("A"), "10,20 100x50");

    // The first frame shows the start placements; the hidden element shows for the whole glide.
    system.SetLayout(1);
    EXPECT_EQ(At("A"), "10,20 100x50");
    Step(3);
    // Half way from 10,20 to -30,40 is -10,30, and from 100x50 to 60x80 it is 80x65.
    EXPECT_EQ(At("A"), "-10,30 80x65");
    EXPECT_TRUE(ObjectAt("/UI/B").IsActive());
    EXPECT_TRUE(system.IsTransitioning());

    // A second switch stops the first where it stands and starts from there.
    system.SetLayout(0);
    // With no frame in between, the repeated call starts over from the same standing place. Three
    // frames later "A" is half way from -10,30 to 10,20, at 0,25.
    system.SetLayout(0);
    EXPECT_EQ(At("A"), "-10,30 80x65");
    Step(3);
    EXPECT_EQ(At("A"), "0,25 90x57.5");
    Step(4);
    EXPECT_EQ(At("A"), "10,20 100x50");
    EXPECT_FALSE(system.IsTransitioning());

    system.SetLayout(1);
    Step(7);
    EXPECT_EQ(At("A"), "-30,40 60x80");
    EXPECT_FALSE(ObjectAt("/UI/B").IsActive());
}

TEST_F(LayoutSystemsTest, ASwitchOfNoLengthOrWithoutAnimationIsAppliedAtOnce) {
    for (const char* settings : {R"(, "animateTransition": true, "transitionTime": 0)",
                                 R"(, "animateTransition": true, "transitionTime": -1)", ""}) {
        auto& system = LoadSystem<AnimatedUiLayoutSystem>("AnimatedUiLayoutSystem",
                                                          {AnimatedEntry("Phone", "A", {-30, 40}, {60, 80})},
                                                          R"("Tablet", "Phone")", settings);
        // One entry for two names and two targets raises the count warning, which this test does
        // not look at.
        TakeWarnings();
        system.SetLayout(1);
        EXPECT_EQ(At("A"), "-30,40 60x80") << settings;
        EXPECT_FALSE(system.IsTransitioning());
        // Dividing by a transition time of 0 could give a position that is not a number.
        EXPECT_TRUE(IsFinite(ObjectAt("/UI/A").LocalPosition()));
    }
}

TEST_F(LayoutSystemsTest, ABlendTurnsAndScalesTheElementToo) {
    LoadUi(R"([{"name": "A", "components": [{"type": "UiRect"}]}])");
    UiRect& rect = ComponentAt<UiRect>("/UI/A");
    LayoutSytemRectData from = rect;
    LayoutSytemRectData to = from;
    to.localRotation = {0, 0, 90};
    to.localScale = {3, 3, 3};
    to.anchoredPosition3D = {0, 0, 8};
    LayoutSytemRectData::Lerp(rect, from, to, 0.5f);
    EXPECT_NEAR(ObjectAt("/UI/A").LocalEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(ObjectAt("/UI/A").LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(ObjectAt("/UI/A").LocalPosition().z, 4);
    // Progress beyond 1 is held at 1: the scale ends at 3, where going on would give 1 + 7 * 2 =
    // 15.
    LayoutSytemRectData::Lerp(rect, from, to, 7);
    EXPECT_EQ(LayoutSytemRectData(rect).localScale, Vector3(3, 3, 3));
}

} // namespace

namespace {

TEST_F(LayoutSystemsTest, AnElementDestroyedMidwayLeavesTheOthersTheirPlaces) {
    std::vector<std::string> entries;
    for (const auto& [name, target, position] : {std::tuple{"Tablet", "A", Vector2{10, 20}},
                                                 {"Tablet", "B", {0, -40}},
                                                 {"Phone", "A", {-30, 40}},
                                                 {"Phone", "B", {5, 5}}})
        entries.push_back(AnimatedEntry(name, target, position, {10, 10}));
    auto& system = LoadSystem<AnimatedUiLayoutSystem>("AnimatedUiLayoutSystem", entries, R"("Tablet", "Phone")",
                                                      R"(, "animateTransition": true, "transitionTime": 0.1)");
    system.SetLayout(1);
    Step();
    ObjectAt("/UI/A").DestroyNow();
    // The entry list is emptied during the glide as well. "B" still arrives, so a running glide
    // must not depend on the list. The later switch to layer 0 then finds no entries and has to
    // pass without an error.
    system.layoutEntry.clear();
    Step(10);
    EXPECT_EQ(At("B"), "5,5 10x10");
    system.SetLayout(0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
