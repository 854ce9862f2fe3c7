#include "morvana/building/floors/SliderSteps.h"

#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class SliderStepsTest : public Testing::WidgetTest {
protected:
    SliderSteps& Load(std::string_view slider) {
        LoadUi(fmt::format(R"([
          {{"name": "Model", "components": [{{"type": "LayerModel", "layerNames": ["R0", "R1", "R2"], "layerActiveStateMask": 2}}]}},
          {{"name": "Blueprints", "active": false, "children": [
              {{"name": "Mark", "components": [{{"type": "UiRect", "size": [4, 4]}}]}},
              {{"name": "End", "components": [{{"type": "UiRect", "size": [8, 8]}}]}}]}},
          {{"name": "Slider", "components": [{{"type": "UiRect", "size": [400, 20]}}, {{"type": "Slider", {}}},
             {{"type": "SliderSteps", "stepsBlueprint": "../Blueprints/Mark", "stepsLimitBlueprint": "../Blueprints/End"{}}}],
           "children": [{{"name": "Rail", "components": [{{"type": "UiRect"}}]}}]}}])",
                           slider,
                           slider.find("max") == std::string_view::npos ? R"(, "layerModel": "../Model")" : ""));
        return ComponentAt<SliderSteps>("/UI/Slider");
    }

    static std::vector<std::string> Marks(const SliderSteps& steps) {
        std::vector<std::string> marks;
        for (const Ref<Object>& mark : steps.stepSceneObjects)
            marks.push_back(
                fmt::format("{} {} {}", mark->Name(), UiRect::Of(*mark).AnchorMin().x, UiRect::Of(*mark).Size().x));
        return marks;
    }
};

TEST_F(SliderStepsTest, MarksEachWholeValueBehindTheSlider) {
    SliderSteps& steps = Load(R"("max": 4)");
    EXPECT_THAT(Marks(steps),
                ElementsAre("Step_0 0 8", "Step_1 0.25 4", "Step_2 0.5 4", "Step_3 0.75 4", "Step_4 1 8"));
    EXPECT_EQ(ObjectAt("/UI/Slider").Child(0).Name(), "Step_4") << "each made the first child in turn";
    EXPECT_EQ(ObjectAt("/UI/Slider").Child(5).Name(), "Rail");
    EXPECT_THAT(TakeInfos(),
                ElementsAre("[SliderSteps] Slider : slider size 400 x 20", "[SliderSteps] Slider : 5 steps"));

    ComponentAt<Slider>("/UI/Slider").SetMax(1);
    steps.BuildSteps();
    EXPECT_THAT(Marks(steps), ElementsAre("Step_0 0 8", "Step_1 1 8"));
    EXPECT_EQ(ObjectAt("/UI/Slider").ChildCount(), 3) << "the old marks are gone";
}

TEST_F(SliderStepsTest, ASingleFloorHasOneMarkInTheMiddle) {
    SliderSteps& steps = Load(R"("value": 0)");
    EXPECT_THAT(Marks(steps), ElementsAre("Step_0 0.5 8"));
    EXPECT_EQ(ComponentAt<Slider>("/UI/Slider").Max(), 0);
}

} // namespace
