/*
 * Checks how panels, layouts and canvases get their sizes from a scale value, an animation or a
 * target rectangle. Each test loads a small scene from text, changes a variable or calls a
 * component, and reads the resulting size. Changes of scale are expected at once, whereas
 * animations need time: the waits are chosen to outlast a run of 1 / factor seconds. The viewer
 * panel test joins the pieces, with buttons that share one variable and drive a size animation.
 */
#include "engine/device/Preferences.h"
#include "morvana/ui/panels/LocalizeToggle.h"
#include "morvana/ui/panels/ShowHideViewerPanel.h"
#include "morvana/ui/sizing/LayoutScale.h"
#include "morvana/ui/sizing/ScaleFactor.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class SizingTest : public Testing::WidgetTest {
protected:
    // The drawer is 10 wide when closed and 110 when open, times the scale. Factor 2 with a linear
    // curve makes a run last half a second, so widths in mid-run can be predicted.
    RectTransformSizeAnimation& LoadDrawer() {
        LoadUi(
            R"([{"name": "Parent", "children": [{"name": "Drawer", "components": [{"type": "RectTransformSizeAnimation", "factor": 2,
                    "scale": {"type": "FloatVariable", "defaultValue": 1}, "layoutAnimations": [{"type": "WIDTH", "min": 10, "max": 110, "curve": "linear"}]}]}]}])");
        return ComponentAt<RectTransformSizeAnimation>("/UI/Parent/Drawer");
    }

    // Looks the drawer up on each call, so it reads the scene as it stands.
    static float DrawerWidth() { return ComponentAt<UiRect>("/UI/Parent/Drawer").Size().x; }

    // The scaler list holds a null next to the real entry, so the component also has to cope with
    // a gap there.
    ScaleFactor& LoadScaleFactor() {
        LoadUi(
            R"([{"name": "Scale", "components": [{"type": "CanvasScaler"}, {"type": "ScaleFactor", "canvasScalers": [".", null],
                    "scale": {"type": "FloatVariable"}, "sizeUiVariable": {"type": "StringVariable"}, "sizeUiEnumVariable": {"type": "EnumVariable"}}]}])");
        return ComponentAt<ScaleFactor>("/UI/Scale");
    }
};

TEST_F(SizingTest, AnOpenDrawerStaysOpenWhenTheScaleChanges) {
    RectTransformSizeAnimation& drawer = LoadDrawer();
    drawer.Toggle(true);
    StepSeconds(0.25f);
    // Half of the run has passed: 10 + 100 × 0.5 = 60, with 4 allowed for whole frames.
    EXPECT_NEAR(DrawerWidth(), 60, 4);
    // A request during a run does not turn the drawer back; 0.55 s after the start it stands fully
    // open at 110.
    drawer.Toggle(false);
    StepSeconds(0.3f);
    EXPECT_EQ(DrawerWidth(), 110);
    // No step follows: the open width is rescaled at once to 110 × 2 = 220.
    drawer.scale->Set(2);
    EXPECT_EQ(DrawerWidth(), 220);
    drawer.ChangeState(true);
    StepSeconds(0.6f);
    EXPECT_EQ(DrawerWidth(), 330);
}

TEST_F(SizingTest, ADrawerStillWorksAfterARunWasCutShortOrCouldNotStart) {
    RectTransformSizeAnimation& drawer = LoadDrawer();
    Object& parent = ObjectAt("/UI/Parent");
    drawer.Toggle(true);
    Step(5);
    // Cuts the opening run short, as an inactive object can't go on animating.
    parent.SetActive(false);
    // No run can start under the inactive parent, yet the drawer has to be at its closed width of
    // 10 once the parent is back.
    drawer.Toggle(false);
    parent.SetActive(true);
    EXPECT_EQ(DrawerWidth(), 10);
    // Without an argument the state flips. Reaching 110 shows that neither the interrupted run nor
    // the blocked one left the drawer stuck.
    drawer.Toggle();
    StepSeconds(0.6f);
    EXPECT_EQ(DrawerWidth(), 110);
}

TEST_F(SizingTest, LayoutAnimationsEndOnTheirValuesWithPaddingsRoundedUp) {
    LoadUi(R"([{"name": "A", "components": [
        {"type": "LayoutElementSizeAnimation", "factor": 8, "layoutAnimations": [{"type": "PREFERRED_H", "min": 1, "max": 40}]},
        {"type": "VerticalLayoutElementSizeAnimation", "factor": 8, "layoutAnimations": [{"type": "PADDING_T", "min": 1.5, "max": 12.2}]}]}])");
    // Both components share the base type, so one loop starts the element's height and the
    // layout's padding.
    for (SizeAnimation* animation : ObjectAt("/UI/A").GetAll<SizeAnimation>())
        animation->Toggle(true);
    // Read before any step, so the message carries the starting value, 1.5. Only the padding
    // animation reports one.
    EXPECT_THAT(TakeInfos(), testing::ElementsAre("New value = 1.5 FOR PADDING_T"));
    StepSeconds(0.2f);
    EXPECT_EQ(ComponentAt<LayoutElement>("/UI/A").PreferredHeight(), 40);
    // Paddings are whole numbers, so 12.2 ends as 13, while the preferred height ends on exactly
    // 40.
    EXPECT_EQ(ComponentAt<VerticalLayout>("/UI/A").GetPadding(), (Padding{.top = 13}));
}

TEST_F(SizingTest, TheCanvasFactorFollowsDensityAndShape) {
    ScaleFactor& factor = LoadScaleFactor();
    // The expected numbers fit dpi / 160 times a factor for the shape: 320 / 160 × 1.1 = 2.2 at
    // 4:3, 1 × 0.9 at 16:10, and 1 × 1.1 for a tall screen.
    for (const auto& [dpi, ratio, expected] :
         {std::array{320.f, 2048.f / 1536, 2.2f}, {160, 2560.f / 1600, 0.9f}, {160, 0.46f, 1.1f}}) {
        factor.DP(dpi, ratio);
        EXPECT_FLOAT_EQ(ComponentAt<Canvas>("/UI/Scale").ScaleFactor(), expected);
    }
}

TEST_F(SizingTest, TheChosenSizeOutlastsTheRunAndAnUnknownOneMeansNormal) {
    LoadScaleFactor().sizeUiVariable->Set("Grande");
    Restart();
    // The scene is loaded anew after the restart, so 1.3 can only come from the stored choice.
    ScaleFactor& factor = LoadScaleFactor();
    EXPECT_EQ(factor.scale->Value(), 1.3f);
    factor.sizeUiVariable->Set("Huge");
    EXPECT_EQ(factor.scale->Value(), 1);
    // The unknown name is stored as given; just the scale falls back to 1.
    EXPECT_EQ(Preferences::GetText("UiSize"), "Huge");
}

TEST_F(SizingTest, ScalersStartFromTheAuthoredSizesEachTime) {
    LoadUi(
        R"([{"name": "A", "components": [{"type": "GridLayout", "padding": [10, 15, 0, 0], "spacing": [15, 0], "cellSize": [10, 20]},
                {"type": "MorvanaGridLayoutScale", "scale": {"type": "FloatVariable", "defaultValue": 2}}]}])");
    const GridLayout& grid = ComponentAt<GridLayout>("/UI/A");
    EXPECT_EQ(grid.CellSize(), Vector2(20, 40));
    // Scaling starts from the authored 10 and not from the 20 now in use, or the left padding
    // would be 26. The top one, 15 × 1.3 = 19.5, is cut to a whole 19, while spacing keeps its
    // fraction.
    ComponentAt<LayoutScale>("/UI/A").scale->Set(1.3f);
    EXPECT_EQ(grid.GetPadding(), (Padding{.left = 13, .top = 19}));
    EXPECT_FLOAT_EQ(grid.Spacing().x, 19.5f);
}

TEST_F(SizingTest, OneViewerButtonIsOnAtATimeAndOpensThePanel) {
    // Doubled braces are literal ones for the formatter; {0} puts the key in as both object name
    // and value.
    const auto button = [](const char* key) {
        return fmt::format(
            R"({{"name": "{0}", "components": [{{"type": "Panel"}}, {{"type": "ShowHideViewerPanelItem", "showPanel": true,
                               "data": {{"value": "{0}"}}, "graphicList": [{{"graphic": "."}}]}}]}})",
            key);
    };
    // The animation starts in state true, which is the closed panel here. Factor 4 makes a run a
    // quarter of a second, within the 0.4 s that click waits.
    LoadUi(
        R"([{"name": "Back"}, {"name": "Side", "components": [{"type": "RectTransformSizeAnimation", "initState": true, "factor": 4},
               {"type": "ShowHideViewerPanel", "enumVV": {"type": "StringVariable"}, "rectTransformSizeAnimationEnum": ".", "btnBack": "../Back"}]},)" +
        button("A") + "," + button("B") + "]");
    const ShowHideViewerPanel& panel = ComponentAt<ShowHideViewerPanel>("/UI/Side");
    const auto click = [&](const char* path) {
        ComponentAt<Button>(path).Click();
        StepSeconds(0.4f);
    };
    click("/UI/A");
    click("/UI/B");
    EXPECT_EQ(panel.enumVV->Text(), "B");
    EXPECT_FALSE(panel.rectTransformSizeAnimationEnum->CurrentState());
    EXPECT_EQ(ComponentAt<Graphic>("/UI/A").GetColor(), Colors::kBlack);
    EXPECT_EQ(ComponentAt<Graphic>("/UI/B").GetColor(), Colors::kWhite);
    // A second click on the button that is on turns it off, which empties the shared variable and
    // closes the panel.
    click("/UI/B");
    EXPECT_EQ(panel.enumVV->Text(), "");
    EXPECT_TRUE(panel.rectTransformSizeAnimationEnum->CurrentState());
    EXPECT_FALSE(ObjectAt("/UI/Back").IsActive());

    ComponentAt<Button>("/UI/A").Click();
    Step(3);
    // Arrives while the panel is still opening. The closing is held back until that run ends, and
    // 0.6 s covers both runs of 0.25 s.
    ComponentAt<Button>("/UI/A").Click();
    EXPECT_FALSE(panel.rectTransformSizeAnimationEnum->CurrentState()) << "still opening";
    StepSeconds(0.6f);
    EXPECT_TRUE(panel.rectTransformSizeAnimationEnum->CurrentState()) << "closed once it has stopped";
    EXPECT_FALSE(panel.rectTransformSizeAnimationEnum->IsPlaying());
}

TEST_F(SizingTest, ARectangleIsKeptOverItsTargetUnderAScaledParent) {
    LoadUi(R"([{"name": "Target", "components": [{"type": "UiRect", "anchor": "topLeft", "size": [30, 20]}]},
               {"name": "Big", "scale": [2, 2, 2], "children": [{"name": "Cover", "components": [{"type": "FitToTargetUi", "target": "../../Target"}]}]}])");
    // The target changes after loading, so the cover has to follow it. Under a parent scaled by 2
    // it needs half the target's size in its own units for the world corners to agree.
    ComponentAt<UiRect>("/UI/Target").SetMargins({8, 8});
    Step();
    EXPECT_EQ(ComponentAt<UiRect>("/UI/Big/Cover").WorldCorners(), ComponentAt<UiRect>("/UI/Target").WorldCorners());
}

} // namespace
