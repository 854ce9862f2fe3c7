/*
 * Drives an animator through helper components and checks the animator, the sound and the switched
 * objects after simulated time. Each fixture loads a small scene from JSON and then binds
 * references to its components, so the scene has to exist before the lookups run. Scrubbing sends
 * pointer and slider events through a control that keeps a 10 s animation, its sound and a slider
 * in step. BooleanHelper exchanges booleans between a variable asset and animator parameters.
 * Closing watches a state start and end, and switches objects off once an animation has had its
 * time.
 */
#include "morvana/motion/AnimatorHelpers.h"
#include "morvana/data/Variables.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// A 10 s flight with a 5 s sound track, and a slider to scrub it.
class Scrubbing : public Testing::EngineTest {
protected:
    bool Load() {
        LoadObjects(R"([
            {"name": "Film", "components": [
                {"type": "Animator", "states": [{"name": "Flight", "clip": {"curves": [
                    {"path": "", "property": "localPosition.x", "curve": [[0, 0, 1, 1], [10, 10, 1, 1]]}]}}]},
                {"type": "AudioSource"},
                {"type": "ControlAnimation", "myAnimator": ".", "source": ".", "slider": "/Slider"}]},
            {"name": "Slider", "components": [{"type": "UiRect"}, {"type": "Slider"}, {"type": "PointerTrigger"}]}])");
        // Samples are interleaved, so seconds × rate × channels gives 5 s. Half the flight's
        // length is deliberate here: a progress above 0.5 asks for a sound position that does not
        // exist.
        ComponentAt<AudioSource>("/Film").clip =
            MakeAsset<AudioClip>(Samples(std::size_t(5 * kSampleRate * kSoundChannels), 0.1f));
        return true;
    }

    void Press() { trigger.onDown.Raise(); }
    void Release() { trigger.onUp.Raise(); }

    // Members are initialised in the order of their declaration. Load() has to stay above the
    // references, because ComponentAt() can find the objects only once they are loaded.
    bool loaded = Load();
    Animator& animator = ComponentAt<Animator>("/Film");
    AudioSource& sound = ComponentAt<AudioSource>("/Film");
    ControlAnimation& control = ComponentAt<ControlAnimation>("/Film");
    Slider& slider = ComponentAt<Slider>("/Slider");
    PointerTrigger& trigger = ComponentAt<PointerTrigger>("/Slider");
};

TEST_F(Scrubbing, TheSliderFollowsAndAnEqualProgressWritesNothingUnlessForced) {
    StepSeconds(2);
    // The flight lasts 10 s, so 2 s of play is a progress of 0.2; the tolerance covers the frame
    // in which the slider is written.
    EXPECT_NEAR(slider.Value(), 0.2f, 0.01f);

    control.ForceProgress(0.5f);
    EXPECT_EQ(animator.NormalizedTime(), 0.5f);
    EXPECT_EQ(animator.GetObject().LocalPosition().x, 5);
    // Moving the slider silently leaves the control unaware of it, so the slider's value shows
    // whether the next call writes anything. 0.5 + 1e-7 is a different float from 0.5 but counts
    // as equal, and 0.3 stays; the forced call skips that comparison and writes 0.5.
    slider.SetValueSilently(0.3f);
    control.SetProgress(0.5f + 1e-7f);
    EXPECT_EQ(slider.Value(), 0.3f);
    control.ForceProgress(0.5f);
    EXPECT_EQ(slider.Value(), 0.5f);
}

TEST_F(Scrubbing, HoldingPausesAndMutesAndTheSoundStopsShortOfItsEnd) {
    sound.Play();
    Press();
    EXPECT_TRUE(control.IsPressed());
    EXPECT_TRUE(control.Pause());
    EXPECT_EQ(animator.speed, 0);
    EXPECT_TRUE(sound.mute);
    EXPECT_TRUE(sound.IsPaused());

    // 0.8 of 10 s is 8 s, past the 5 s sound: it waits 0.1 s before its end.
    slider.SetValue(0.8f);
    EXPECT_EQ(animator.NormalizedTime(), 0.8f);
    EXPECT_NEAR(sound.Time(), 4.9f, 1e-4);
    // The pause has to hold over real steps: half a second of play would otherwise have carried
    // the progress from 0.8 to 0.85.
    StepSeconds(0.5f);
    EXPECT_EQ(animator.NormalizedTime(), 0.8f);
    // A progress of -0.2 would put the sound at -2 s, so its position is bounded at the start as
    // well as near the end.
    control.ForceProgress(-0.2f);
    EXPECT_EQ(sound.Time(), 0);

    Release();
    EXPECT_FALSE(control.Pause());
    EXPECT_EQ(animator.speed, 1);
    EXPECT_FALSE(sound.mute);
    EXPECT_EQ(sound.pitch, 1);
    // After the release the slider shows the progress and no longer sets it, so a value written to
    // it does not reach the animator.
    slider.SetValue(0.9f);
    EXPECT_NE(animator.NormalizedTime(), 0.9f);
}

TEST_F(Scrubbing, AnAnimationPausedBeforeThePressStaysPausedAndResumesAtItsOwnPitch) {
    // The speed of 0.5 must be remembered when the pause sets it to 0. The press that follows
    // finds a speed of 0 already, and storing that one would leave the animation standing still
    // after the final SetPause(false).
    animator.speed = 0.5f;
    control.SetPause(true);
    Press();
    Release();
    EXPECT_TRUE(control.Pause());
    EXPECT_EQ(animator.speed, 0);

    control.SetPause(false);
    EXPECT_EQ(animator.speed, 0.5f);
    EXPECT_TRUE(sound.IsPlaying());
    // The pitch follows the restored speed, so that a flight at half speed is heard at half speed
    // too.
    EXPECT_EQ(sound.pitch, 0.5f);
}

TEST_F(Scrubbing, ASecondFingerOrADisableWhileHeldLeavesNothingBehind) {
    Press();
    Press();
    // Presses are not counted: after two of them a single release ends the hold. The second
    // release then arrives with nothing held.
    Release();
    EXPECT_FALSE(control.Pause());
    Release();

    Press();
    // Disabling while held has to undo the hold itself, since the release that would normally do
    // it no longer reaches a disabled control. Without that the animator would stay at speed 0.
    control.SetEnabled(false);
    EXPECT_FALSE(control.IsPressed());
    EXPECT_FALSE(control.Pause());
    EXPECT_EQ(animator.speed, 1);
    slider.SetValue(0.7f);
    EXPECT_NE(animator.NormalizedTime(), 0.7f);
    // Disabled, the slider's events no longer reach it.
    Press();
    EXPECT_FALSE(control.IsPressed());
}

TEST_F(Scrubbing, EnabledToTheSlidersValueTheAnimationPlaysOnFromThere) {
    // The action is read on enabling, so the component goes off first, the action and the slider's
    // value are set, and it comes back on.
    control.SetEnabled(false);
    control.doOnEnable = ControlAnimation::EnabledAction::SetAnimeToSliderValue;
    slider.SetValue(0.3f);
    control.SetEnabled(true);
    EXPECT_EQ(animator.NormalizedTime(), 0.3f);
    EXPECT_EQ(control.Progress(), 0.3f);
    // One more second adds 0.1 to the 0.3 taken from the slider, which also shows that enabling
    // did not leave the animation paused.
    StepSeconds(1);
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 0.01f);
}

class BooleanHelper : public Testing::EngineTest {
protected:
    bool Load() {
        // The variable's file is written before the objects are loaded, because the second
        // parameter refers to it by name.
        WriteContent("lights.json", R"({"type": "BooleanVariable"})");
        LoadObjects(R"([{"name": "Door", "components": [
            {"type": "Animator", "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Lit", "type": "Bool"}]},
            {"type": "AnimatorBooleanHelper", "parameterList": [
                {"parameterName": "Open", "invert": true, "state": false},
                {"parameterName": "Lit", "state": {"Variable": "lights.json"}}]}]}])");
        return true;
    }

    bool loaded = Load();
    Animator& animator = ComponentAt<Animator>("/Door");
    AnimatorBooleanHelper& helper = ComponentAt<AnimatorBooleanHelper>("/Door");
};

TEST_F(BooleanHelper, AnInvertedConstantReadsTheAnimatorBackSoThatARestoreChangesNothing) {
    EXPECT_FALSE(animator.GetBool("Open"));
    // Pushed through the inversion, the configured state of false would turn Open to true. The
    // constant is instead taken from the animator, where Open is false, so enabling again writes
    // back the same value.
    helper.SetEnabled(false);
    helper.SetEnabled(true);
    EXPECT_FALSE(animator.GetBool("Open"));
    helper.parameterList[0].Toggle();
    EXPECT_TRUE(animator.GetBool("Open"));
}

TEST_F(BooleanHelper, AVariablePushesItsChangesWhileEnabledAndADirectChangeLastsUntilTheNextRefresh) {
    // The handle is the variable the helper itself listens to. The assertion ends the test if the
    // reference did not resolve, before it is dereferenced.
    const auto lights = helper.parameterList[1].state.Variable;
    ASSERT_TRUE(lights);
    lights->Set(true);
    EXPECT_TRUE(animator.GetBool("Lit"));

    // The toggle goes to the animator alone and leaves the variable at true. Restoring pushes the
    // variable again, which overwrites the direct change.
    helper.ToggleAnimeParam("Lit");
    EXPECT_FALSE(animator.GetBool("Lit"));
    EXPECT_TRUE(lights->Value());
    helper.RestoreAnimationsState();
    EXPECT_TRUE(animator.GetBool("Lit"));

    // While the helper is disabled the variable's change to false goes unheard; enabling refreshes
    // the parameter and catches up.
    helper.SetEnabled(false);
    lights->Set(false);
    EXPECT_TRUE(animator.GetBool("Lit"));
    helper.SetEnabled(true);
    EXPECT_FALSE(animator.GetBool("Lit"));

    // One value is given to both parameters and each applies its own inversion: Lit becomes true
    // through the variable, Open becomes !true = false.
    helper.SetAnimatorParameters(true);
    EXPECT_TRUE(lights->Value());
    EXPECT_FALSE(animator.GetBool("Open"));
    EXPECT_TRUE(helper.GetAnimeParam("Lit"));
}

class Closing : public Testing::EngineTest {
protected:
    bool Load() {
        // Fold's curve ends at 1.5 s and its speed is 2, so it takes 0.75 s; both tests below
        // place their checks around that moment. The object to disable is a child, so the
        // components on Menu keep running after it is gone.
        LoadObjects(R"([{"name": "Menu", "components": [
            {"type": "Animator", "states": [{"name": "Shown", "loop": true, "tracks": [{"curve": "linear"}]},
                                            {"name": "Fold", "speed": 2, "tracks": [{"curve": [[0, 0, 0, 0], [1.5, 1, 0, 0]]}]}]},
            {"type": "CheckAnimationState", "myAnimator": ".", "stateName": "Fold",
             "onAnimationStateChange": [{"target": "/Watch", "call": "Object.active"}]},
            {"type": "DisableWithAnimation", "animator": ".", "objectToDisable": "/Menu/Items", "animState": "Fold"}],
            "children": [{"name": "Items"}]},
            {"name": "Watch"}, {"name": "Plain"}])");
        return true;
    }

    bool loaded = Load();
    Animator& animator = ComponentAt<Animator>("/Menu");
};

TEST_F(Closing, AStateWatchReportsOnceAtFirstThenEachChange) {
    // Its first report says false, which switched the watched object off.
    EXPECT_FALSE(ObjectAt("/Watch").IsActive());
    CheckAnimationState& check = ComponentAt<CheckAnimationState>("/Menu");
    animator.Play("Fold");
    Step();
    EXPECT_TRUE(ObjectAt("/Watch").IsActive());
    // 1.5 s at twice the speed: over after 0.75 s.
    StepSeconds(0.8f);
    EXPECT_FALSE(ObjectAt("/Watch").IsActive());
    // Active and playing differ once a state has run out: the animator still stands in Fold, but
    // its motion is over, and the event reports the latter.
    EXPECT_TRUE(check.IsStateActive());

    check.stateName = "Shown";
    animator.Play("Shown");
    // A looping state has no end to reach, so it counts as playing even at speed 0. No step runs
    // in between, so the query looks at the animator when it is called.
    animator.speed = 0;
    EXPECT_TRUE(check.IsStatePlaying());
}

TEST_F(Closing, DisablingWithAnAnimationWaitsForTheStatesLength) {
    DisableWithAnimation& closing = ComponentAt<DisableWithAnimation>("/Menu");
    closing.RunDisableWithAnimation();
    EXPECT_EQ(animator.CurrentState(), "Fold");
    // Checks at 0.7 s and 0.8 s enclose the 0.75 s that Fold takes. Waiting for the unscaled 1.5 s
    // would fail the second one.
    StepSeconds(0.7f);
    EXPECT_TRUE(ObjectAt("/Menu/Items").IsActive());
    StepSeconds(0.1f);
    EXPECT_FALSE(ObjectAt("/Menu/Items").IsActive());

    // Plain has no closing component and is switched off at once. Menu has one that is disabled,
    // which is not treated like a missing one: Menu stays active.
    DisableWithAnimation::TryRun(ObjectAt("/Plain"));
    EXPECT_FALSE(ObjectAt("/Plain").IsActive());
    closing.SetEnabled(false);
    DisableWithAnimation::TryRun(ObjectAt("/Menu"));
    EXPECT_TRUE(ObjectAt("/Menu").IsActive());
}

} // namespace
