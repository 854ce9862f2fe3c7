/*
 * Drives two media bars frame by frame and checks that slider, toggle and labels agree with what
 * plays. One fixture sets a bar on a 60-second timeline, the other on a film player whose
 * two-second file has to be loaded first. Tests play the finger by raising the seek bar's down and
 * up events around a change of the slider's value, then read the player's time and state. Seeks
 * take hold at once, whereas labels and a toggle that follows the player need a frame before they
 * are read.
 */
#include "morvana/media/video/PlayerControls.h"

#include "support/DataFolderTest.h"
#include "support/Films.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;

namespace {

using Texts = std::pair<std::string, std::string>;

/// A bar under a 60 s timeline that lifts a slab by 1 m a second; its seek bar has no pointer trigger of its own.
class TimelineBar : public Testing::EngineTest {
protected:
    bool Load() {
        // Height in metres equals time in seconds, so the slab tells whether a seek was also
        // applied to the scene and not just stored: the middle of the bar means 30 s and y = 30.
        LoadObjects(R"([
            {"name": "Works", "components": [{"type": "TimelineDirector",
              "transformTracks": [{"target": "/Slab", "clip": {"curves": [
                {"path": "", "property": "localPosition.y", "curve": [[0, 0, 1, 1], [60, 60, 1, 1]]}]}}]}]},
            {"name": "Slab"},
            {"name": "Bar", "components": [{"type": "TimelineUiController", "playableDirector": "/Works",
              "playToggle": "Play", "slider": "Seek", "currentTimeText": "Now", "tmTotalTimeText": "Length"}],
             "children": [
               {"name": "Play", "components": [{"type": "Toggle"}]},
               {"name": "Seek", "components": [{"type": "UiRect"}, {"type": "Slider"}]},
               {"name": "Now", "components": [{"type": "Label"}]},
               {"name": "Length", "components": [{"type": "RichLabel"}]}]}])");
        return true;
    }

    // The lookup relies on the controller having put a trigger on the bar when the scene was
    // loaded.
    void Press() { ComponentAt<PointerTrigger>("/Bar/Seek").onDown.Raise(); }
    void Release() { ComponentAt<PointerTrigger>("/Bar/Seek").onUp.Raise(); }
    // Steps one frame first, because the controller writes the texts in its frame update. A
    // playing timeline therefore moves on by that frame. The pair holds the current time, then the
    // length.
    Texts Labels() {
        Step();
        return {ComponentAt<Label>("/Bar/Now").Text(), ComponentAt<RichLabel>("/Bar/Length").Text()};
    }

    // Members are initialised in the order of their declaration, so the scene stands before the
    // references below look up their components. Keep this line above them; the bool exists only
    // to run Load() at that point.
    bool loaded = Load();
    TimelineDirector& director = ComponentAt<TimelineDirector>("/Works");
    TimelineUiController& bar = ComponentAt<TimelineUiController>("/Bar");
    Toggle& play = ComponentAt<Toggle>("/Bar/Play");
    Slider& seek = ComponentAt<Slider>("/Bar/Seek");
    const Object& slab = ObjectAt("/Slab");
};

TEST_F(TimelineBar, TheBarFollowsAndHeldItShowsAPausedViewUnderTheFingerThenGoesOnAsBefore) {
    play.SetOn(true);
    EXPECT_TRUE(director.IsPlaying());
    StepSeconds(6);
    // 6 of 60 seconds is 0.1 of the bar; the tolerance of 0.002 allows 0.12 s either way.
    EXPECT_NEAR(seek.Value(), 0.1f, 0.002f);
    EXPECT_EQ(Labels(), Texts("00:06", "01:00"));

    Press();
    EXPECT_FALSE(director.IsPlaying());
    seek.SetValue(0.5f);
    // 0.5 of 60 s, applied without a frame in between, to the director as well as to the slab.
    EXPECT_EQ(director.Time(), 30);
    EXPECT_EQ(slab.LocalPosition().y, 30);
    // The toggle stays on although the director is paused: the pause of a held bar is not shown as
    // one.
    EXPECT_TRUE(play.IsOn());
    StepSeconds(1);
    EXPECT_EQ(director.Time(), 30);
    EXPECT_EQ(Labels().first, "00:30");
    Release();
    EXPECT_TRUE(director.IsPlaying());
    // Releasing only resumes play, so it takes a frame for the time to pass 30.
    Step();
    EXPECT_GT(director.Time(), 30);

    // Paused from the toggle, a seek leaves it paused.
    play.SetOn(false);
    EXPECT_FALSE(director.IsPlaying());
    Press();
    seek.SetValue(0.25f);
    Release();
    EXPECT_FALSE(director.IsPlaying());
    // 0.25 of 60 s: the seek moved the slab although nothing played before or after it.
    EXPECT_EQ(slab.LocalPosition().y, 15);
    // Paused by something else, the toggle follows.
    director.Play();
    // The controller notices a play that it did not start only in its frame update.
    Step();
    EXPECT_TRUE(play.IsOn());
}

TEST_F(TimelineBar, ShownTimesFollowTheSpeedButASpeedOfNoneShowsThemAsTheyAre) {
    // No graph exists until something needs it. The speed reads as 1 meanwhile, and setting a
    // speed creates the graph.
    EXPECT_FALSE(director.IsGraphValid());
    EXPECT_EQ(bar.SpeedD(), 1);
    bar.scaleWithSpeed = true;
    bar.SetSpeed(2);
    EXPECT_TRUE(director.IsGraphValid());
    director.SetTime(12);
    // Both times are divided by the speed: 12 / 2 = 6 s and 60 / 2 = 30 s.
    EXPECT_EQ(Labels(), Texts("00:06", "00:30"));
    bar.SetSpeed(0);
    // There is no dividing by 0, so the plain times are shown.
    EXPECT_EQ(Labels(), Texts("00:12", "01:00"));
    bar.SetSpeed(-4);
    // The sign is kept and leads the text: 12 / -4 = -3 s and 60 / -4 = -15 s.
    EXPECT_EQ(Labels(), Texts("-00:03", "-00:15"));
    bar.scaleWithSpeed = false;
    EXPECT_EQ(Labels(), Texts("00:12", "01:00"));
    // ScaleTime multiplies by its factor, so 0.5 gives what the labels show at a speed of 2.
    EXPECT_EQ(TimelineUiController::ScaleTime(TimeSpanFromSeconds(60), 0.5), TimeSpanFromSeconds(30));
}

TEST_F(TimelineBar, StepsStopAtTheEndsAndAWrongFormatIsReportedOnce) {
    // From 0, a step of 100 s is cut to the length of 60; below, 45 - 100 = -55 is cut to 0.
    bar.Step(100);
    EXPECT_EQ(director.Time(), 60);
    EXPECT_EQ(slab.LocalPosition().y, 60);
    bar.StepD(-15);
    EXPECT_EQ(director.Time(), 45);
    bar.Step(-100);
    EXPECT_EQ(director.Time(), 0);

    bar.timeFormat = "hhh";
    // A format that cannot be used leaves the labels with their usual one.
    EXPECT_EQ(Labels(), Texts("00:00", "01:00"));
    Step(3);
    // Four frames have tried the format by now, yet ElementsAre accepts exactly one warning.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("\"hhh\" is not a format of times")));
    // The label gets m\'ss, where the backslash makes the apostrophe plain text; a single m writes
    // the minutes without a leading zero.
    bar.timeFormat = "m\\'ss";
    EXPECT_EQ(Labels(), Texts("0'00", "1'00"));
}

TEST_F(TimelineBar, TheBarGetsATriggerAndTheControllerTakesAwayOnlyItsOwnEntries) {
    PointerTrigger& trigger = ComponentAt<PointerTrigger>("/Bar/Seek");
    int others = 0;
    // Entries are kept by owner, so this one, under another owner than the controller, has to
    // survive the controller's leaving.
    trigger.onDown.Add(&listener, [&] { ++others; });
    bar.SetEnabled(false);
    EXPECT_EQ(trigger.onDown.Count(), 1u);
    EXPECT_EQ(trigger.onUp.Count(), 0u);
    Press();
    EXPECT_EQ(others, 1);
    EXPECT_FALSE(bar.IsSliderPressed());
    bar.SetEnabled(true);
    // The foreign entry and the controller's, which was added again once and not twice.
    EXPECT_EQ(trigger.onDown.Count(), 2u);
}

TEST_F(TimelineBar, DisabledWhileHeldTheBarSeeksNoMoreAndComesBackFree) {
    director.Play();
    Press();
    bar.SetEnabled(false);
    EXPECT_FALSE(bar.IsSliderPressed());
    seek.SetValue(0.5f);
    // No frame has passed since the director started at 0, so only the slider could have moved the
    // time, to 30 s.
    EXPECT_EQ(director.Time(), 0);
    bar.SetEnabled(true);
    director.Play();
    Step();
    // A toggle that follows the director again shows that the bar no longer counts as held.
    EXPECT_TRUE(play.IsOn());
}

/// A film player with its bar, its toggle and its two labels.
struct FilmBar : Testing::DataFolderTest {
    FilmBar() {
        AddFile("Films/Intro.mp4", AsText(Testing::TwoSecondFilm()));
        Launch();
        // The player starts inactive. Showing a film switches it on and closing the film switches
        // it off, which the tests take as the sign of a closed film. A fadeTime of 0 leaves no
        // fade to wait for.
        LoadUi(R"([
          { "name": "Player", "active": false,
            "components": [
              { "type": "VideoPlayer" },
              { "type": "MorvanaVideoPlayer", "player": ".", "fadePanel": "Fade", "videoNode": "Node",
                "videoPlane": "Node/Plane", "overrideMobilePlayer": true, "fadeTime": 0 },
              { "type": "MorvanaVideoPlayerUiController", "morvanaVideoPlayer": ".", "player": ".",
                "playToggle": "Node/Play", "slider": "Node/Seek", "currentTimeText": "Node/Now",
                "totalTimeText": "Node/Length" }],
            "children": [
              { "name": "Node", "children": [
                { "name": "Plane", "components": [{ "type": "RawImage" }] },
                { "name": "Play", "components": [{ "type": "Toggle" }] },
                { "name": "Seek", "components": [{ "type": "UiRect" }, { "type": "Slider" }] },
                { "name": "Now", "components": [{ "type": "Label" }] },
                { "name": "Length", "components": [{ "type": "Label" }] }] },
              { "name": "Fade", "components": [{ "type": "CanvasGroup" }] }] }])");
    }

    MorvanaVideoPlayerUiController& Bar() { return ComponentAt<MorvanaVideoPlayerUiController>("/UI/Player"); }
    VideoPlayer& Player() { return ComponentAt<VideoPlayer>("/UI/Player"); }
    Slider& Seek() { return ComponentAt<Slider>("/UI/Player/Node/Seek"); }
    void Press() { ComponentAt<PointerTrigger>("/UI/Player/Node/Seek").onDown.Raise(); }
    void Release() { ComponentAt<PointerTrigger>("/UI/Player/Node/Seek").onUp.Raise(); }

    void ShowFilm() {
        ComponentAt<MorvanaVideoPlayer>("/UI/Player").ShowFromStreamingAssets("Films/Intro.mp4");
        // Loading takes a number of frames that is not fixed, hence the wait. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return Player().IsPlaying(); }));
    }
};

TEST_F(FilmBar, BeforeTheFilmIsPreparedTheLabelsShowNoTimeOfOneSecondAndTheBarStaysPut) {
    ComponentAt<MorvanaVideoPlayer>("/UI/Player").ShowFromStreamingAssets("Films/Intro.mp4");
    Seek().SetValue(0.3f);
    Step();
    // Guards the premise: had the film been ready after one frame, the expectations below would
    // say nothing about the time before.
    ASSERT_FALSE(Player().IsPrepared());
    EXPECT_EQ(ComponentAt<Label>("/UI/Player/Node/Now").Text(), "00:00");
    EXPECT_EQ(ComponentAt<Label>("/UI/Player/Node/Length").Text(), "00:01");
    // Compared exactly, since the controller must not have written to the slider at all.
    EXPECT_EQ(Seek().Value(), 0.3f);

    ASSERT_TRUE(StepUntil([&] { return Player().IsPlaying(); }));
    Step(3);
    EXPECT_EQ(ComponentAt<Label>("/UI/Player/Node/Length").Text(), "00:02");
    // 0.3 would be 0.6 s into the film, further than these few frames lead, so the bar now follows
    // the film.
    EXPECT_LT(Seek().Value(), 0.3f);
    EXPECT_TRUE(ComponentAt<Toggle>("/UI/Player/Node/Play").IsOn());
}

TEST_F(FilmBar, ReleasedShortOfTheEndItResumesAndTheSeekEnds) {
    ShowFilm();
    Press();
    EXPECT_TRUE(Player().IsPaused());
    // Half a second short of the end: ten frames later the film still plays, however soon the seek is done.
    Seek().SetValue(0.75f);
    // A film's seek goes on after the call, unlike a timeline's, and the controller remembers that
    // it is under way.
    EXPECT_TRUE(Bar().IsSeeking());
    Release();
    EXPECT_TRUE(Player().IsPlaying());
    Step(10);
    EXPECT_TRUE(ObjectAt("/UI/Player").IsActive());
    EXPECT_TRUE(StepUntil([&] { return !Bar().IsSeeking(); }));
}

TEST_F(FilmBar, ReleasedAtTheEndItClosesTheFilmAndTheNextFindsTheBarFree) {
    ShowFilm();
    Press();
    Seek().SetValue(1);
    EXPECT_TRUE(Bar().IsSeeking());
    Release();
    // At the very end the release does not wait for the seek: it drops it at once, and the film
    // closes in the frames that follow.
    EXPECT_FALSE(Bar().IsSeeking());
    EXPECT_FALSE(Bar().IsSliderPressed());
    EXPECT_TRUE(StepUntil([&] { return !ObjectAt("/UI/Player").IsActive(); }));

    // The same controller serves the second film. A press or seek left over from the first would
    // keep the toggle from following the pause below.
    ShowFilm();
    Player().Pause();
    Step();
    EXPECT_FALSE(ComponentAt<Toggle>("/UI/Player/Node/Play").IsOn());
}

TEST_F(FilmBar, DisabledDuringASeekItForgetsTheSeek) {
    ShowFilm();
    // Seconds, not a share of the bar: a seek can also start without a press.
    Bar().SetCurrentTimeD(1.5);
    EXPECT_TRUE(Bar().IsSeeking());
    Bar().SetEnabled(false);
    EXPECT_FALSE(Bar().IsSeeking());
    Bar().SetEnabled(true);
    Player().Pause();
    Step();
    EXPECT_FALSE(ComponentAt<Toggle>("/UI/Player/Node/Play").IsOn());
}

} // namespace
