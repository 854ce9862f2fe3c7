/*
 * Plays clicks and toggles against the feedback components and checks the colours, alphas, texts
 * and sounds that result. The tests load a small tree from JSON or spawn a component, act on it
 * through a tap, a toggle or a direct call, and step time where an animation has to run. Recorders
 * are attached before the action, as they hold what is raised after that. A pulse and a skin share
 * the colour of one Graphic, so the return of the skin's colour marks the end of the pulse.
 */
#include "morvana/bindings/skins/Skins.h"
#include "morvana/ui/feedback/ClickAnimations.h"
#include "morvana/ui/feedback/InverseGraphicColor.h"
#include "morvana/ui/feedback/PlaySoundOnClick.h"
#include "morvana/ui/panels/LocalizeToggle.h"
#include "morvana/ui/toggles/EnumToggleSwitcherMenu.h"
#include "morvana/ui/toggles/ToggleHelpers.h"
#include "morvana/ui/toggles/ToggleVisuals.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class FeedbackTest : public Testing::WidgetTest {
protected:
    // The pulse paints red for one second over a skin that paints blue, so the colour tells which
    // of the two is in charge. The first item is empty, and the pulse has to pass over it.
    ColorGraphicClickAnimation& LoadPulse() {
        LoadUi(
            R"([{"name": "A", "components": [{"type": "UiRect", "size": [50, 50]}, {"type": "Panel"}, {"type": "Button"},
            {"type": "ColorGraphicClickAnimation", "duration": 1, "items": [{}, {"mBindingTarget": ".", "mBindingData": {"type": "ColorVariable", "defaultValue": "#F00"}}]},
            {"type": "SkinUiGraphics", "mBindingData": {"type": "ColorVariable", "defaultValue": "#00F"}}]}])");
        return ComponentAt<ColorGraphicClickAnimation>("/UI/A");
    }

    static Color ColorOfA() { return ComponentAt<Graphic>("/UI/A").GetColor(); }
};

TEST_F(FeedbackTest, APulsePausesTheSkinAndIsNotRestartedByASecondClick) {
    ColorGraphicClickAnimation& pulse = LoadPulse();
    const auto states = Record(pulse.onStateChange);
    Tap("/UI/A");
    StepSeconds(0.4f);
    // This tap falls inside the pulse. Had it restarted the clock, the pulse would still be
    // running 0.65 seconds later, so the end recorded below belongs to the first tap.
    Tap("/UI/A");
    EXPECT_GT(ColorOfA().r, 0.8f);
    EXPECT_EQ(ColorOfA().g, 0);
    StepSeconds(0.65f);
    EXPECT_THAT(*states, ElementsAre(true, false));
    EXPECT_EQ(ColorOfA(), Colors::kBlue);

    ComponentAt<Button>("/UI/A").SetInteractable(false);
    Tap("/UI/A");
    EXPECT_FALSE(pulse.State());
}

TEST_F(FeedbackTest, ARetriggerRestartsTheClockAndNoDurationEndsAtOnce) {
    ColorGraphicClickAnimation& pulse = LoadPulse();
    pulse.allowRetrigger = true;
    pulse.OnSubmit();
    StepSeconds(0.8f);
    // The two waits add up to 1.6 seconds, more than the duration of 1, so the pulse can still be
    // running afterwards only if this second submit restarted its clock.
    pulse.OnSubmit();
    StepSeconds(0.8f);
    EXPECT_TRUE(pulse.State());
    pulse.duration.Set(0);
    Step(2);
    EXPECT_FALSE(pulse.State());
    EXPECT_EQ(ColorOfA(), Colors::kBlue);
}

TEST_F(FeedbackTest, AGradientThatIsCutShortEndsOnItsLastColour) {
    LoadUi(
        R"([{"name": "A", "components": [{"type": "Panel"}, {"type": "GradientGraphicClickAnimation", "mBindingData": {"type": "GradientVariable"}}]}])");
    auto& animation = ComponentAt<GradientGraphicClickAnimation>("/UI/A");
    animation.mBindingData->Set({.colorKeys = {{Colors::kRed, 0}, {Colors::kGreen, 1}}});
    EXPECT_EQ(ColorOfA(), Colors::kRed);
    const auto states = Record(animation.onStateChange);
    animation.OnSubmit();
    Step(3);
    // Deactivating the object cuts the animation off after three frames. The colour jumps to the
    // key at 1 and the end is still reported, so nothing is left half-way.
    animation.GetObject().SetActive(false);
    EXPECT_EQ(ColorOfA(), Colors::kGreen);
    EXPECT_THAT(*states, ElementsAre(true, false));
}

TEST_F(FeedbackTest, InverseColoursFollowTheirMode) {
    using enum InverseGraphicColor::InverseMode;
    InverseGraphicColor& inverse = Spawn<InverseGraphicColor>();
    inverse.customColor1.Set(Colors::kRed);
    // The input 0.6 inverts to 0.4, which is 66 in hex, and alpha 0.302 becomes 4D. Inverse and
    // Gray agree because the input is grey already. BackAndWhite gives opaque black,
    // FixCustomColors the first custom colour, and LerpCustomColors a colour 0.4 of the way from
    // red to white.
    for (const auto& [mode, expected] : {std::pair{Inverse, "#6666664D"},
                                         {Gray, "#6666664D"},
                                         {BackAndWhite, "#000000FF"},
                                         {FixCustomColors, "#FF0000FF"},
                                         {LerpCustomColors, "#FF6666FF"}}) {
        inverse.mode = mode;
        EXPECT_EQ(inverse.Derive({0.6f, 0.6f, 0.6f, 0.302f}).ToHex(), expected);
    }
}

TEST_F(FeedbackTest, AQuickOnAndOffLeavesThePanelHidden) {
    LoadUi(R"([{"name": "Panel", "components": [{"type": "CanvasGroup", "alpha": 0}]},
               {"name": "A", "components": [{"type": "UiToggleCanvasAlpha", "canvasGroupList": [{"canvasGroup": "../Panel", "curve": "linear"}]}]}])");
    const CanvasGroup& panel = ComponentAt<CanvasGroup>("/UI/Panel");
    Toggle& toggle = ComponentAt<Toggle>("/UI/A");
    toggle.SetOn(true);
    StepSeconds(0.2f);
    toggle.SetOn(false);
    // After 0.2 seconds the linear fade has reached an alpha near 0.2. The fade out must take over
    // from there, so that the panel ends at 0 and not interactable.
    EXPECT_NEAR(panel.alpha, 0.2f, 0.05f);
    StepSeconds(1.2f);
    EXPECT_EQ(std::pair(panel.alpha, panel.interactable), std::pair(0.f, false));

    toggle.SetOn(true);
    Step(3);
    // The toggle goes after three frames of its fade in. The panel must jump to the shown state,
    // because nothing is left to finish the fade.
    toggle.GetObject().Destroy();
    Step();
    EXPECT_EQ(std::pair(panel.alpha, panel.interactable), std::pair(1.f, true));
}

TEST_F(FeedbackTest, GroupsTellWhetherNoneSomeOrAllAreOn) {
    LoadUi(
        R"([{"name": "All", "components": [{"type": "RichLabel"}, {"type": "ToggleGroupCheck", "toggleList": ["../A", "../B"]},
                 {"type": "LocalizeToggle", "labelBtn": ".", "textNone": "none", "textSomeChecked": "some", "textAllChecked": "all"}]},
               {"name": "A", "components": [{"type": "LocalizeToggleItem"}]}, {"name": "B", "components": [{"type": "LocalizeToggleItem"}]}])");
    const auto any = Record(ComponentAt<ToggleGroupCheck>("/UI/All").onAnyTogglesOn);
    const Label& label = ComponentAt<Label>("/UI/All");
    // One of two toggles is on, which gives some. A click then turns on the rest, and a click with
    // both on turns both off. The recorded event comes when the first goes on and when none is
    // left, but not when B joins.
    ComponentAt<Toggle>("/UI/A").SetOn(true);
    EXPECT_EQ(label.Text(), "some");
    ComponentAt<Button>("/UI/All").Click();
    EXPECT_EQ(label.Text(), "all");
    ComponentAt<Button>("/UI/All").Click();
    EXPECT_EQ(label.Text(), "none");
    EXPECT_THAT(*any, ElementsAre(true, false));
}

TEST_F(FeedbackTest, AnEnumMenuHasOneTranslatedToggleForEachKey) {
    WriteContent(
        "entry.json",
        R"({"name": "Entry", "components": [{"type": "Toggle"}, {"type": "Label"}, {"type": "ToggleEnumBinding"}]})");
    LoadUi(
        R"([{"name": "Menu", "components": [{"type": "EnumToggleSwitcherMenu", "blueprint": "entry.json", "parent": ".",
                "enumVariable": {"type": "EnumVariable", "values": ["CHANGE_LANGUAGE", "b"]}, "currentVariable": {"type": "StringVariable", "defaultValue": "b"}}]}])");
    EnumToggleSwitcherMenu& menu = ComponentAt<EnumToggleSwitcherMenu>("/UI/Menu");
    menu.Refresh();
    Step();
    EXPECT_EQ(menu.GetObject().ChildCount(), 2);
    // The label shows the translation of the key, but the variable below receives the key itself.
    // Entry[1] is the second child of that name and starts on, as its key b is the current value.
    EXPECT_EQ(ComponentAt<Label>("/UI/Menu/Entry").Text(), "Change language");
    EXPECT_TRUE(ComponentAt<Toggle>("/UI/Menu/Entry[1]").IsOn());
    ComponentAt<Toggle>("/UI/Menu/Entry").SetOn(true);
    EXPECT_EQ(menu.currentVariable->Text(), "CHANGE_LANGUAGE");
    EXPECT_FALSE(ComponentAt<Toggle>("/UI/Menu/Entry[1]").IsOn());
}

TEST_F(FeedbackTest, AToggleHelperWithoutAToggleSaysSo) {
    EXPECT_FALSE(Spawn<UiToogleHelper>().IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre("UI Toogle target not set and not find on GO : UiToogleHelper"));
}

TEST_F(FeedbackTest, AClickSoundPlaysThroughTheNearestSourceUnlessTheButtonIsDisabled) {
    LoadUi(R"([{"name": "Bar", "components": [{"type": "AudioSource"}], "children": [
                 {"name": "Play", "components": [{"type": "UiRect", "size": [50, 50]}, {"type": "Panel"}, {"type": "Button"},
                                                 {"type": "PlaySoundOnClick"}]}]},
               {"name": "Lone", "components": [{"type": "UiRect", "size": [50, 50], "position": [200, 0]}, {"type": "Panel"},
                                               {"type": "PlaySoundOnClick"}]}])");
    const auto click = MakeAsset<AudioClip>(Samples(200000, 0.5f)); // Longer than the taps.
    for (const char* path : {"/UI/Bar/Play", "/UI/Lone"})
        ComponentAt<PlaySoundOnClick>(path).sound = click;
    // Mixes a block of four samples and returns the first. A second sound mixed on top of the
    // first would raise it above 0.5.
    const auto heard = [] {
        Samples block(4, 0);
        Mixer::Get().Mix(block);
        return block[0];
    };
    Tap("/UI/Bar/Play");
    EXPECT_EQ(heard(), 0.5f);
    ComponentAt<Button>("/UI/Bar/Play").SetInteractable(false);
    Tap("/UI/Bar/Play");
    Tap("/UI/Lone");
    EXPECT_EQ(heard(), 0.5f) << "only the first click sounds";
    EXPECT_FALSE(ObjectAt("/UI/Lone").Get<AudioSource>());
}

} // namespace
