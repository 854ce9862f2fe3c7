#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Notes each state that it sees entered and left, with the time and the layer that it was given.
class StateWitness : public StateBehaviour {
public:
    std::vector<std::string> seen;

    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        seen.push_back(fmt::format("enter {} {} {:.2f}", state, layer, info.normalizedTime));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        seen.push_back(fmt::format("exit {} {} {:.2f}", state, layer, info.normalizedTime));
    }

    static void Describe(Type<StateWitness>& type) { type.Inherits<StateBehaviour>(); }
};

class StateMachine : public Testing::EngineTest {
protected:
    bool Load() {
        RegisterTypes<StateWitness>();
        // A door: closed, opening over 2 s (its leaf turns from x 0 to 1), open; a light layer above it.
        LoadObjects(R"([{"name": "Door", "components": [
            {"type": "Animator",
             "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Pace", "type": "Float", "value": 1},
                            {"name": "Count", "type": "Int", "value": 2.7}, {"name": "Lit", "type": "Bool"}],
             "states": [{"name": "Closed"},
                        {"name": "Opening", "speedParameter": "Pace", "clip": {"curves": [
                            {"path": "Leaf", "property": "localPosition.x", "curve": [[0, 0, 0.5, 0.5], [2, 1, 0.5, 0.5]]}]}},
                        {"name": "Opened", "loop": true}],
             "transitions": [{"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open"}]},
                             {"from": "Opening", "to": "Opened", "exitTime": 1}],
             "layers": [{"name": "Lights", "weight": 0.5, "states": [
                 {"name": "Glow", "clip": {"curves": [
                     {"path": "Leaf", "property": "localScale.y", "curve": [[0, 3, 0, 0]]}]}}]}]},
            {"type": "StateWitness", "state": "Opening"}, {"type": "StateWitness", "state": "Lights.Glow"}],
            "children": [{"name": "Leaf"}]}])");
        return true;
    }

    bool loaded = Load();
    Animator& animator = ComponentAt<Animator>("/Door");
    Object& leaf = ObjectAt("/Door/Leaf");
};

TEST_F(StateMachine, ParametersAnswerByNameAndHashAndKeepTheirTypes) {
    EXPECT_EQ(animator.GetInt("Count"), 2);
    animator.SetFloat(Animator::Hash("Pace"), 0.5f);
    EXPECT_EQ(animator.GetFloat("Pace"), 0.5f);
    animator.SetBool("Lit", true);
    EXPECT_TRUE(animator.GetBool(Animator::Hash("Lit")));

    // The type codes are those that saved states keep.
    ASSERT_EQ(animator.ParameterCount(), 4);
    const AnimatorParameter trigger = animator.GetParameter(0);
    EXPECT_EQ(int(trigger.type), 9);
    EXPECT_EQ(trigger.nameHash, Animator::Hash("Open"));
    EXPECT_EQ(int(animator.GetParameter(1).type), 1);
    EXPECT_EQ(int(animator.GetParameter(2).type), 3);
    EXPECT_EQ(int(animator.GetParameter(3).type), 4);

    EXPECT_FALSE(animator.GetBool("Pace"));
    animator.SetFloat("Missing", 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("no Bool parameter \"Pace\""),
                                            testing::HasSubstr("no Float parameter \"Missing\"")));
}

TEST_F(StateMachine, ATriggerStartsATransitionAndIsUsedUpByIt) {
    Step();
    EXPECT_EQ(animator.CurrentState(), "Closed");
    animator.SetTrigger("Open");
    animator.ResetTrigger("Open");
    Step();
    EXPECT_EQ(animator.CurrentState(), "Closed");

    animator.SetTrigger("Open");
    Step();
    EXPECT_EQ(animator.CurrentState(), "Opening");
    // Half speed through the parameter: 1 s of 4 is a quarter of the play, at x 0.25 on a straight curve.
    animator.SetFloat("Pace", 0.5f);
    StepSeconds(1);
    const AnimatorStateInfo info = animator.GetCurrentStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.25f, 0.01f);
    EXPECT_NEAR(leaf.LocalPosition().x, 0.25f, 0.01f);
    EXPECT_EQ(info.length, 4);
    EXPECT_EQ(info.clipLength, 2);
    EXPECT_EQ(info.speedMultiplier, 0.5f);
    EXPECT_TRUE(info.IsName("Opening"));
    EXPECT_TRUE(info.IsName("Base Layer.Opening"));
    EXPECT_FALSE(info.IsName("Opened"));
    EXPECT_EQ(info.fullPathHash, Animator::Hash("Base Layer.Opening"));

    // The exit time ends it after one whole play; the trigger was used, so it does not start again.
    StepSeconds(3.1f);
    EXPECT_EQ(animator.CurrentState(), "Opened");
    EXPECT_FALSE(animator.GetCurrentStateInfo(0).IsName("Opening"));
    EXPECT_EQ(leaf.LocalPosition().x, 1);
}

TEST_F(StateMachine, PlayShowsAtOnceEvenStandingStillAndBehavioursSeeEachChange) {
    animator.speed = 0;
    animator.Play("Opening", 0, 0.5f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f);
    EXPECT_NEAR(leaf.LocalPosition().x, 0.5f, 1e-4);
    Step(10);
    EXPECT_NEAR(leaf.LocalPosition().x, 0.5f, 1e-4);

    animator.Play(Animator::Hash("Base Layer.Closed"));
    animator.Play("Nowhere");
    EXPECT_EQ(animator.CurrentState(), "Closed");
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("no state \"Nowhere\"")));

    const auto witnesses = ObjectAt("/Door").GetAll<StateWitness>();
    EXPECT_THAT(witnesses[0]->seen, ElementsAre("enter Opening 0 0.50", "exit Opening 0 0.50"));
    EXPECT_THAT(witnesses[1]->seen, ElementsAre("enter Lights.Glow 1 0.00"));
}

TEST_F(StateMachine, ALayerBlendsItsClipByItsWeight) {
    // Scale y 1 under a layer of weight 0.5 that holds it at 3.
    Step();
    EXPECT_NEAR(leaf.LocalScale().y, 2, 1e-4);
    animator.SetLayerWeight(1, 0);
    leaf.SetLocalScale({1, 1, 1});
    Step();
    EXPECT_EQ(leaf.LocalScale().y, 1);
    EXPECT_EQ(animator.LayerIndex("Lights"), 1);
    EXPECT_EQ(animator.GetCurrentStateInfo(1).shortNameHash, Animator::Hash("Glow"));
}

TEST_F(StateMachine, SwitchedOffAndOnItStartsOverButCanBeReadInBetween) {
    animator.Play("Opened");
    animator.SetBool("Lit", true);
    animator.SetEnabled(false);
    EXPECT_EQ(animator.CurrentState(), "Opened");
    EXPECT_TRUE(animator.GetBool("Lit"));
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState(), "Closed");
    EXPECT_FALSE(animator.GetBool("Lit"));

    // A change made while it is off comes after the start over, and stays.
    animator.SetEnabled(false);
    animator.Play("Opened");
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState(), "Opened");

    animator.keepStateOnDisable = true;
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState(), "Opened");
}

TEST(AnimationClip, IsBuiltFromCurvesAndReportsWhatItCannotBind) {
    AnimationClip clip;
    clip.SetCurve("A", "localPosition.x", Curve({{0, 1}}));
    clip.SetCurve("A", "localPosition.x", Curve({{0, 2}, {3, 2}}));
    clip.SetCurve("", "localScale.z", Curve({{0, 4}}));
    ASSERT_EQ(clip.curves.size(), 2u);
    EXPECT_EQ(clip.Length(), 3);
    EXPECT_EQ(clip.FindCurve("A", "localPosition.x")->Evaluate(1), 2);
    EXPECT_EQ(clip.FindCurve("A", "localPosition.y"), nullptr);
    EXPECT_TRUE(AnimationClip::IsKnownProperty("localRotation.w"));
    EXPECT_FALSE(AnimationClip::IsKnownProperty("color.r"));
}

using ClipPlayerTest = Testing::EngineTest;

TEST_F(ClipPlayerTest, PlaysItsDefaultClipFromTheStartAndTellsTimeAndLength) {
    LoadObjects(R"([{"name": "Fan", "components": [{"type": "ClipPlayer", "clip": "Rise", "clips": [
        {"name": "Rise", "curves": [{"path": "Blade", "property": "localPosition.y", "curve": "linear"},
                                    {"path": "Gone", "property": "localPosition.y", "curve": "linear"},
                                    {"path": "Blade", "property": "colour", "curve": "linear"}]}]}],
        "children": [{"name": "Blade"}]}])");
    EXPECT_EQ(TakeWarnings().size(), 2u);
    ClipPlayer& player = ComponentAt<ClipPlayer>("/Fan");
    const Object& blade = ObjectAt("/Fan/Blade");
    EXPECT_TRUE(player.IsPlaying("Rise"));
    Step(30);
    EXPECT_NEAR(player.GetStateTime("Rise"), 0.5f, 1e-4);
    EXPECT_NEAR(blade.LocalPosition().y, 0.5f, 1e-3);
    EXPECT_EQ(player.GetStateLength("Rise"), 1);
    player.SetStateTime("Rise", 0.25f);
    EXPECT_NEAR(blade.LocalPosition().y, 0.25f, 1e-3);
    Step(60);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(blade.LocalPosition().y, 1);
    EXPECT_FALSE(player.Play("Fall"));
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

struct LiveSound : Testing::EngineTest {
    AudioSource& source = Spawn<AudioSource>([](AudioSource& source) {
        source.clip = MakeAsset<AudioClip>(Samples(std::size_t(kSampleRate) * kSoundChannels, 0.5f));
    });

    float Level() {
        Samples block(8);
        Mixer::Get().Mix(block);
        return block[0];
    }
};

TEST_F(LiveSound, VolumeMutePauseAndTimeActOnAPlayingSound) {
    source.Play();
    EXPECT_EQ(Level(), 0.5f);
    source.SetVolume(0.5f);
    EXPECT_EQ(Level(), 0.25f);
    source.SetMute(true);
    EXPECT_EQ(Level(), 0);
    source.mute = false;
    Step();
    EXPECT_EQ(Level(), 0.25f);

    source.SetTime(0.5f);
    EXPECT_EQ(source.Time(), 0.5f);
    Level();
    EXPECT_NEAR(source.Time(), 0.5f + 4.0f / kSampleRate, 1e-6);
    source.Pause();
    EXPECT_EQ(Level(), 0);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    source.UnPause();
    StepSeconds(0.6f);
    EXPECT_FALSE(source.IsPlaying());

    // Set while nothing plays, the time is where the next play starts.
    source.SetTime(0.75f);
    source.Play();
    Level();
    EXPECT_NEAR(source.Time(), 0.75f + 4.0f / kSampleRate, 1e-6);
}

} // namespace
