/*
 * Plays a film made of timed sequences over one animator state and checks what is shown, how the
 * page fades and what is heard. The animator's time is the film's clock: on a step the film finds
 * the sequence for that time, switches the scene objects and sets the page's alpha. Enabling the
 * component starts the film, and stopping shows as the component disabling itself. Most tests
 * therefore change settings first, enable the film, and then place the animator at chosen times.
 */
#include "morvana/motion/CameraAnimation.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// A 20 s flight: the hall from 0 to 5 s, the terrace from 4 to 10 s, nothing until the roof from 12 to 20 s, and a
/// sequence without length. Fades of 1 s at the edges of the first two.
class Film : public Testing::EngineTest {
protected:
    bool Load() {
        // The film is loaded disabled, so that a test can change its settings before it starts.
        // Idle is a state without motion, used to show what happens when the animator gives no
        // time.
        LoadObjects(R"([
            {"name": "Film", "components": [
                {"type": "Animator", "states": [{"name": "Idle"}, {"name": "Flight", "clip": {"curves": [
                    {"path": "", "property": "localPosition.z", "curve": [[0, 0, 1, 1], [20, 20, 1, 1]]}]}}]},
                {"type": "CameraAnimation", "enabled": false, "animationName": "Flight", "source": "/Music",
                 "volume": 0.8, "uiTransitionPage": "/Page",
                 "onAnimationStartEvent": [{"target": "/Started", "call": "Object.active", "value": true}],
                 "onAnimationStop": [{"actionType": "DisableObject", "targetTransform": "/Started"}],
                 "seq": [
                    {"name": "Hall", "startTime": 0, "duration": 5, "sceneobjectList": ["/Hall"],
                     "inTransition": {"transition": "FadeIn", "duration": 1},
                     "outTransition": {"transition": "FadeOut", "duration": 1},
                     "actionsOnSequenceEnable": [{"actionType": "EnableObject", "targetTransform": "/Caption"}],
                     "actionsOnSequenceDisable": [{"actionType": "DisableObject", "targetTransform": "/Caption"}]},
                    {"name": "Terrace", "startTime": 4, "duration": 6, "sceneobjectList": ["/Terrace"],
                     "inTransition": {"transition": "FadeIn", "duration": 1},
                     "outTransition": {"transition": "FadeOut", "duration": 1}},
                    {"name": "Roof", "startTime": 12, "duration": 8, "sceneobjectList": ["/Roof"]},
                    {"name": "Never", "sceneobjectList": ["/Never"]}]}]},
            {"name": "Music", "components": [{"type": "AudioSource"}]},
            {"name": "Page", "active": false, "components": [{"type": "UiRect"}, {"type": "CanvasGroup"}]},
            {"name": "Hall"}, {"name": "Terrace"}, {"name": "Roof"}, {"name": "Never"},
            {"name": "Caption", "active": false}, {"name": "Started", "active": false}])");
        // The music lasts 30 s, longer than the 20 s flight, so it does not run out by itself
        // while its fades are checked.
        ComponentAt<AudioSource>("/Music").clip =
            MakeAsset<AudioClip>(Samples(std::size_t(30 * kSampleRate * kSoundChannels), 0.1f));
        return true;
    }

    /// Stands the film still at a time of its clip, and lets it see that.
    void At(float seconds) {
        // With speed 0 the step that follows does not move the time on, so the film sees the exact
        // moment asked for. Play() takes a share of the clip, hence the division by its 20 s.
        animator.speed = 0;
        animator.Play("Flight", 0, seconds / 20);
        Step();
    }

    float Alpha() const { return ComponentAt<CanvasGroup>("/Page").alpha; }
    bool Shows(std::string_view name) const { return ObjectAt(fmt::format("/{}", name)).IsActive(); }

    bool loaded = Load();
    Animator& animator = ComponentAt<Animator>("/Film");
    CameraAnimation& film = ComponentAt<CameraAnimation>("/Film");
    AudioSource& music = ComponentAt<AudioSource>("/Music");
};

TEST_F(Film, ThePageFadesAtTheEdgesAndTheEarlierSequenceWinsAnOverlap) {
    film.SetEnabled(true);
    EXPECT_TRUE(Shows("Page"));
    // Hall is loaded active, but enabling hides it; it returns with the first step that finds its
    // sequence. The page and the start event act at once.
    EXPECT_FALSE(Shows("Hall"));
    EXPECT_TRUE(Shows("Started"));
    EXPECT_EQ(Device::Current().sleepTimeout, kSleepNever);

    // alpha = 1 - d / 1 s within an edge, with d the time past the start (fading in) or left before the end (out).
    const std::pair<float, float> times[] = {{0, 1}, {0.5f, 0.5f}, {2.5f, 0}, {4.5f, 0.5f}, {4.75f, 0.75f}};
    // At 4.5 s both overlapping sequences would give 0.5. At 4.75 s they differ: Hall, fading out,
    // gives 1 - 0.25 = 0.75, and Terrace, fading in, would give 0.25.
    for (const auto& [time, alpha] : times) {
        At(time);
        EXPECT_NEAR(Alpha(), alpha, 1e-4) << time;
        EXPECT_TRUE(Shows("Hall")) << time;
        EXPECT_TRUE(Shows("Caption")) << time;
        EXPECT_FALSE(Shows("Terrace")) << time;
    }
    // Hall ended at 5 s, so its objects go and its disabling action hides the caption. 7 s lies
    // outside both of Terrace's edges, where the page is fully clear.
    At(7);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(Shows("Terrace"));
    EXPECT_FALSE(Shows("Hall"));
    EXPECT_FALSE(Shows("Caption"));
    At(9.75f);
    EXPECT_NEAR(Alpha(), 0.75f, 1e-4);
    EXPECT_EQ(film.CurrentSequence()->name, "Terrace");

    // The gap ends the film.
    At(11);
    // Stopping undoes what starting did: the last sequence and the page are hidden, the stop
    // action switches Started off, and the device may sleep again.
    EXPECT_FALSE(film.IsEnabled());
    EXPECT_FALSE(Shows("Terrace"));
    EXPECT_FALSE(Shows("Page"));
    EXPECT_FALSE(Shows("Started"));
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_EQ(Device::Current().sleepTimeout, kSleepSystem);
}

TEST_F(Film, AnEdgeWithoutLengthGivesAClearPageRatherThanNothingANumber) {
    // A length of 0 would make the fade 0 / 0 at the very start. The result has to be a plain 0,
    // because a value that is not a number would end up in the page's alpha.
    film.seq[0].inTransition.duration = 0;
    film.SetEnabled(true);
    At(0);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(film.seq[0].inTransition.GetTransitionValue(0, 0), 0);
    // One second before the start, 1 - (3 - 4) / 1 would be 2 and is held at 1. Past the edge the
    // value runs on below zero: 1 - (6 - 4) / 1 = -1.
    EXPECT_EQ(film.seq[1].inTransition.GetTransitionValue(4, 3), 1);
    EXPECT_EQ(film.seq[1].inTransition.GetTransitionValue(4, 6), -1);
    EXPECT_TRUE(film.seq[0].isInTransition(4.5f));
    EXPECT_FALSE(film.seq[0].isInTransition(2));
}

TEST_F(Film, WithoutAutoStopAGapKeepsThePreviousSequenceAndTheEndStopsItInASequence) {
    film.SetAutoStopAnimation(false);
    film.SetEnabled(true);
    // Terrace is half faded out at 9.5 s. In the gap at 11 s nothing is recalculated, so both its
    // objects and the alpha of 0.5 stay until Roof takes over.
    At(9.5f);
    At(11);
    EXPECT_TRUE(film.IsEnabled());
    EXPECT_TRUE(Shows("Terrace"));
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    At(15);
    EXPECT_TRUE(Shows("Roof"));
    EXPECT_FALSE(Shows("Terrace"));

    // The setting takes effect on a running film. Roof extends to the end of the clip, so it is
    // reaching 20 s that stops the film here, not a gap.
    film.SetAutoStopAnimation(true);
    At(19.9f);
    EXPECT_TRUE(film.IsEnabled());
    At(20);
    EXPECT_FALSE(film.IsEnabled());
    EXPECT_FALSE(Shows("Never"));
}

TEST_F(Film, TheSoundFadesInOverHalfASecondAndOutOverTwoWithoutStopping) {
    film.SetEnabled(true);
    EXPECT_TRUE(music.IsPlaying());
    // 0.8 × t / 0.5 s.
    StepSeconds(0.25f);
    EXPECT_NEAR(music.volume, 0.4f, 0.04f);
    StepSeconds(0.3f);
    EXPECT_NEAR(music.volume, 0.8f, 1e-6);

    // From 0.8 down to 0 over 2 s: 0.4 after 1 s.
    film.SetEnabled(false);
    StepSeconds(1);
    EXPECT_NEAR(music.volume, 0.4f, 0.02f);
    EXPECT_TRUE(music.IsPlaying());

    // Enabling in the middle of the fade out starts over: volume, music and animation return to 0.
    // The old fade must be dropped, or it would pull against the new one and 0.8 would not be
    // reached after 0.55 s.
    film.SetEnabled(true);
    EXPECT_EQ(music.volume, 0);
    EXPECT_NEAR(music.Time(), 0, 1e-3);
    EXPECT_EQ(animator.NormalizedTime(), 0);
    StepSeconds(0.55f);
    EXPECT_NEAR(music.volume, 0.8f, 1e-6);
}

TEST_F(Film, AStateWithoutMotionGivesNoTimeAndChangesNothing) {
    film.SetEnabled(true);
    At(7);
    // Idle has no length to measure a time by. The film must not take this for a gap, which would
    // stop it, so it stays with Terrace.
    animator.Play("Idle");
    Step(3);
    EXPECT_TRUE(film.IsEnabled());
    EXPECT_TRUE(Shows("Terrace"));
    EXPECT_EQ(film.CurrentSequence()->name, "Terrace");
}

TEST_F(Film, SequencesAreBuiltFromTheNamesOfTheChildren) {
    Object& flight = ObjectAt("/Film");
    // A name holds a title, a dash, and the first and last frame joined by an underscore. Hall_12
    // has no dash and Pool-25_end has no readable last frame, so the two show what is kept of
    // incomplete names.
    for (const char* name : {"Terrace-0100_0250", "Hall_12", "Pool-25_end"})
        Object::Create(name, &flight);
    film.BuildSequenceFromHierachie();
    // The list is replaced, not extended: three children give three sequences, and the four loaded
    // ones are gone.
    ASSERT_EQ(film.seq.size(), 3u);
    // Frames 100 to 250 at 25 per second: from 4 s, for 6 s.
    EXPECT_EQ(film.seq[0].startTime, 4);
    EXPECT_EQ(film.seq[0].duration, 6);
    EXPECT_EQ(film.seq[0].inTransition.transition, AnimTransition::TransitionMode::FadeIn);
    EXPECT_EQ(film.seq[0].outTransition.duration, 1);
    EXPECT_EQ(film.seq[0].sceneobjectList.at(0).Get(), flight.FindChild("Terrace-0100_0250"));
    // A duration of -1 marks a sequence without a usable end. It gets no fades and does not
    // contain even its own start, so it is never shown.
    EXPECT_EQ(film.seq[1].duration, -1);
    EXPECT_EQ(film.seq[1].inTransition.transition, AnimTransition::TransitionMode::None);
    // The start is still read when the end is not: frame 25 at 25 per second is 1 s.
    EXPECT_EQ(film.seq[2].startTime, 1);
    EXPECT_EQ(film.seq[2].duration, -1);
    EXPECT_FALSE(film.seq[1].isInSequence(0));

    // The same frames at 30 per second: 100 / 30 is about 3.33 s, and 150 / 30 = 5 s.
    film.BuildSequenceFromHierachie30();
    EXPECT_NEAR(film.seq[0].startTime, 100.0f / 30, 1e-5);
    EXPECT_NEAR(film.seq[0].duration, 5, 1e-5);
}

} // namespace
