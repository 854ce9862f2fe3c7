/*
 * Pins a row of buttons that take a TimelineDirector to the start of a phase, with toggles that
 * show the phase it is in. A click goes from the button through the controller to the director.
 * The toggles go the other way: a routine of the controller reads the director's time, so a test
 * has to step a frame before it looks at them. The slab, which the director shows from 10 s on,
 * tells whether the timeline was evaluated at its new time.
 */
#include "morvana/motion/TimelinePhaseButtons.h"

#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

/// A 30 s timeline that shows a slab from 10 s on, with four phases: two by range, two by duration, one of which
/// lasts nothing and one of which has no toggle.
class Phases : public Testing::EngineTest {
protected:
    bool Load() {
        // Dig has its toggle on a child and Build on the button's own object, so both places are
        // covered.
        LoadObjects(R"([
            {"name": "Works", "components": [{"type": "TimelineDirector", "duration": 30,
              "activationTracks": [{"target": "/Slab", "spans": [{"start": 10, "end": 30}]}]}]},
            {"name": "Slab", "active": false},
            {"name": "Row", "components": [{"type": "TimelineUiPhaseBtnController", "playableDirector": "/Works",
              "rangePhaseBtns": [{"uiTarget": "Dig", "startTime": 0, "endTime": 10},
                                 {"uiTarget": "Build", "startTime": 10, "endTime": 20}],
              "durationPhaseBtns": [{"uiTarget": "Blink", "startTime": 5, "duration": 0},
                                    {"uiTarget": "Plain", "startTime": 20, "duration": 10}]}],
             "children": [
               {"name": "Dig", "components": [{"type": "Button"}], "children": [{"name": "Mark", "components": [{"type": "Toggle"}]}]},
               {"name": "Build", "components": [{"type": "Button"}, {"type": "Toggle"}]},
               {"name": "Blink", "components": [{"type": "Button"}, {"type": "Toggle"}]},
               {"name": "Plain", "components": [{"type": "Button"}]}]}])");
        return true;
    }

    /// The phases shown as under way, once the routine has looked.
    std::vector<bool> Shown() {
        Step();
        return {dig.IsOn(), build.IsOn(), blink.IsOn()};
    }

    // Loads the scene before the references below are initialised, which look their components up
    // in it.
    bool loaded = Load();
    TimelineDirector& director = ComponentAt<TimelineDirector>("/Works");
    TimelineUiPhaseBtnController& row = ComponentAt<TimelineUiPhaseBtnController>("/Row");
    Toggle& dig = ComponentAt<Toggle>("/Row/Dig/Mark");
    Toggle& build = ComponentAt<Toggle>("/Row/Build");
    Toggle& blink = ComponentAt<Toggle>("/Row/Blink");
    Object& slab = ObjectAt("/Slab");
};

TEST_F(Phases, TheToggleOfThePhaseUnderWayIsOnAndSpansAreOpenAtTheirEnd) {
    using V = std::vector<bool>;
    struct Case {
        double time;
        V shown;
    };
    // At 5 s Blink would start and end at once, so it stays off. At 10 s Dig has ended and Build
    // begun. From 20 s on only Plain is under way, which has no toggle to show it.
    for (const Case& each :
         {Case{0, V{true, false, false}}, Case{5, V{true, false, false}}, Case{9.99, V{true, false, false}},
          Case{10, V{false, true, false}}, Case{19.99, V{false, true, false}}, Case{20, V{false, false, false}},
          Case{30, V{false, false, false}}}) {
        director.SetTime(each.time);
        EXPECT_EQ(Shown(), each.shown) << each.time;
    }
    // The toggles follow a playing timeline too.
    director.SetTime(9.9);
    director.Play();
    // 9.9 + 0.2 = 10.1 s, past the border between Dig and Build.
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), (V{false, true, false}));
}

TEST_F(Phases, AClickTakesAPausedTimelineToThePhaseAndShowsItThereStillPaused) {
    ComponentAt<Button>("/Row/Build").Click();
    EXPECT_EQ(director.Time(), 10);
    EXPECT_FALSE(director.IsPlaying());
    // A paused director would not show the slab by itself, so this proves that the click evaluated
    // the timeline at 10 s.
    EXPECT_TRUE(slab.IsActive());
    StepSeconds(0.5f);
    EXPECT_EQ(director.Time(), 10);

    // Playing, it goes on from the phase's start.
    director.Play();
    ComponentAt<Button>("/Row/Dig").Click();
    EXPECT_TRUE(director.IsPlaying());
    StepSeconds(0.5f);
    EXPECT_NEAR(director.Time(), 0.5, 0.02);
    // Half a second is before the slab's span, so going back hides it again.
    EXPECT_FALSE(slab.IsActive());
}

TEST_F(Phases, TheTimeItAlreadyShowsIsNotEvaluatedAgain) {
    row.SetCurrentTimeD(12);
    EXPECT_TRUE(slab.IsActive());
    // Hidden by hand behind the director's back, so only a fresh evaluation can bring it back.
    slab.SetActive(false);
    row.SetCurrentTimeD(12);
    EXPECT_FALSE(slab.IsActive());
    // Half a second on is a different time, so the timeline is evaluated and the slab returns.
    row.SetCurrentTime(12.5f);
    EXPECT_TRUE(slab.IsActive());
}

TEST_F(Phases, PlayAndPauseAreTwoViewsOfOneState) {
    row.SetPause(false);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_TRUE(row.Play());
    EXPECT_FALSE(row.Pause());
    row.SetPlay(false);
    EXPECT_FALSE(director.IsPlaying());
    row.SetPlay(true);
    EXPECT_TRUE(director.IsPlaying());
    row.SetPause(true);
    EXPECT_TRUE(row.Pause());
}

TEST_F(Phases, DisabledItHearsNoClickAndEnabledAgainItListensOnce) {
    row.SetEnabled(false);
    ComponentAt<Button>("/Row/Build").Click();
    EXPECT_EQ(director.Time(), 0);
    director.SetTime(15);
    Step();
    // 15 s belongs to Build, yet the toggles keep what they showed at 0 s: the routine stops with
    // the component.
    EXPECT_TRUE(dig.IsOn());
    EXPECT_FALSE(build.IsOn());

    row.SetEnabled(true);
    row.SetEnabled(false);
    row.SetEnabled(true);
    // The row has been enabled three times by now; handlers left behind by each disabling would
    // make this 3.
    EXPECT_EQ(ComponentAt<Button>("/Row/Dig").onClick.Count(), 1u);
    ComponentAt<Button>("/Row/Dig").Click();
    // The time was 15, so reaching 0 shows that the one remaining handler works.
    EXPECT_EQ(director.Time(), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

} // namespace
