/*
 * Checks sound and mixer snapshots set off by trigger volumes or by an object's activation, and an
 * equaliser that turns sound into the heights of bars. In the first fixture a visitor is moved in
 * and out of a door's volume, and physics steps deliver the enter and exit events to two
 * components that share the same kind of condition. The equaliser tests work on two levels: the
 * band filter is compared with hand-worked numbers, and the whole component is stepped with noise,
 * silence or a directly mixed block. Reference values are computed in the tests, so a change to
 * the filter's arithmetic has to be repeated there.
 */
#include "morvana/motion/AudioTriggers.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "morvana/motion/EqualizerAnimator.h"
#include "support/EngineTest.h"

#include <cmath>

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// A door's trigger volume with a sound and a snapshot, and a visitor who walks through it.
class AudioTriggers : public Testing::EngineTest {
protected:
    // The body runs after all members below are initialised, so it can use the components and the
    // snapshot. The clip lasts 2 s, long enough to be still playing when a test looks.
    AudioTriggers() {
        source.clip = MakeAsset<AudioClip>(Samples(kSampleRate * kSoundChannels * 2, 0.1f));
        snapshots.snapshot = inside;
    }

    // The door's box reaches 2 units from the origin and the visitor starts at 50, well outside,
    // so the first move to the origin is a real entry. The scene is declared first because the
    // references below are looked up in it.
    Scene& scene = LoadObjects(R"([
            { "name": "Door", "components": [{ "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
                { "type": "AudioSource" }, { "type": "AudioSoundPlayTrigger", "source": "." },
                { "type": "SnapshotTrigger" }] },
            { "name": "Visitor", "position": [50, 0, 0], "components": [
                { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] }, { "type": "RigidBody", "isKinematic": true }] }])");

    // One and a half physics steps make sure that at least one step sees the new position,
    // wherever the clock stood before.
    void MoveTo(Vector3 place) {
        ObjectAt("/Visitor").SetPosition(place);
        StepSeconds(Time::kPhysicsStep * 1.5f);
    }

    /// Silences the door and puts the mixer elsewhere.
    void Reset() {
        source.Stop();
        // Moving to another snapshot in no time makes inside not current, so a later IsCurrent()
        // can only come from a new trigger.
        away->TransitionTo(0);
    }

    AudioSource& source = ComponentAt<AudioSource>("/Door");
    AudioSoundPlayTrigger& sounds = ComponentAt<AudioSoundPlayTrigger>("/Door");
    SnapshotTrigger& snapshots = ComponentAt<SnapshotTrigger>("/Door");
    Shared<MixerSnapshot> inside = MakeAsset<MixerSnapshot>();
    Shared<MixerSnapshot> away = MakeAsset<MixerSnapshot>();
};

TEST_F(AudioTriggers, EachConditionActsOnEnteringLeavingBothOrNeither) {
    struct Case {
        ColliderTriggerCondition condition;
        bool onEnter;
        bool onExit;
    };
    for (const auto [condition, onEnter, onExit] :
         {Case{ColliderTriggerCondition::None, false, false}, Case{ColliderTriggerCondition::OnEnter, true, false},
          Case{ColliderTriggerCondition::OnExit, false, true},
          Case{ColliderTriggerCondition::OnEnterAndExit, true, true}}) {
        SCOPED_TRACE(int(condition));
        // The components take their condition at the time of the event, so it can be changed
        // between cases on the same scene. Each case ends with the visitor outside, ready for the
        // next entry.
        sounds.condition = condition;
        snapshots.condition = condition;
        Reset();
        MoveTo({0, 0, 0});
        EXPECT_EQ(source.IsPlaying(), onEnter);
        EXPECT_EQ(inside->IsCurrent(), onEnter);
        // Without this second reset, what the entry started would still be playing and current,
        // and the check after leaving would pass or fail on the entry's account.
        Reset();
        MoveTo({50, 0, 0});
        EXPECT_EQ(source.IsPlaying(), onExit);
        EXPECT_EQ(inside->IsCurrent(), onExit);
    }
}

TEST_F(AudioTriggers, TheSoundStartsAgainFromTheBeginningAndTheSnapshotTakesItsTime) {
    WriteContent("mix/groups.json", R"({ "assets": { "Garden": { "type": "MixerGroup" } } })");
    const auto garden = TestContent().Load<MixerGroup>("mix/groups.json#Garden");
    // The snapshot asks for level 0 in the group. With a transition of 1 s, the level has come
    // down halfway, to 0.5, after half a second.
    inside->levels = {{garden, 0}};
    snapshots.transitionTime = 1;
    MoveTo({0, 0, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 0.05f);
    EXPECT_NEAR(garden->Level(), 0.5f, 0.05f);
    // Leaving triggers both components again. The sound jumps back to its beginning instead of
    // carrying on past 0.5 s, while the level continues from the 0.5 it had reached and does not
    // jump.
    MoveTo({50, 0, 0});
    EXPECT_LT(source.Time(), 0.05f);
    EXPECT_NEAR(garden->Level(), 0.5f, 0.05f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(garden->Level(), 0);
}

TEST_F(AudioTriggers, AnActivatorSwitchesAsItsObjectIsSwitchedOnOrOff) {
    struct Case {
        ActiveCondition condition;
        bool onEnable;
        bool onDisable;
    };
    for (const auto [condition, onEnable, onDisable] :
         {Case{ActiveCondition::None, false, false}, Case{ActiveCondition::OnEnable, true, false},
          Case{ActiveCondition::OnDisable, false, true}, Case{ActiveCondition::OnEnableAndDisable, true, true}}) {
        SCOPED_TRACE(int(condition));
        Object& holder = Object::Create("Holder");
        // The holder is inactive before the activator is added, so the component is configured
        // without being enabled; its first enabling is the SetActive(true) below, after the reset.
        holder.SetActive(false);
        holder.Add<SnapshotActivator>([&](SnapshotActivator& activator) {
            activator.snapshot = inside;
            activator.condition = condition;
        });
        Reset();
        holder.SetActive(true);
        EXPECT_EQ(inside->IsCurrent(), onEnable);
        Reset();
        holder.SetActive(false);
        EXPECT_EQ(inside->IsCurrent(), onDisable);
        // Each case builds its own holder, so the old one goes before the next is created.
        holder.DestroyNow();
    }
}

TEST_F(AudioTriggers, AMissingSourceIsReportedAndTheSnapshotStillSwitches) {
    // Both components receive the same entry. The one without a source reports an error, and this
    // must not keep the other from switching.
    sounds.source = nullptr;
    MoveTo({0, 0, 0});
    EXPECT_TRUE(inside->IsCurrent());
    const std::vector<std::string> errors = TakeErrors();
    // The count is asserted first, because errors[0] must not be read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("AudioSoundPlayTrigger"));
}

/// An equaliser of three pairs of bars on a source.
class Equalizer : public Testing::EngineTest {
protected:
    Scene& scene = LoadObjects(R"([
            { "name": "Bars", "children": [{ "name": "Top0" }, { "name": "Top1" }, { "name": "Top2" },
                                           { "name": "Bottom0" }, { "name": "Bottom1" }, { "name": "Bottom2" }] },
            { "name": "Speaker", "components": [{ "type": "AudioSource", "loop": true },
                { "type": "EqualizerAnimator",
                  "topEqualizerColumns": ["/Bars/Top0", "/Bars/Top1", "/Bars/Top2"],
                  "bottomEqualizerColumns": ["/Bars/Bottom0", "/Bars/Bottom1", "/Bars/Bottom2"] }] }])");

    // A fixed seed gives the same noise in each run. One random number is drawn per frame and
    // repeated for the channels, so their sum is a multiple of that number and they never cancel
    // out.
    static Samples Noise(std::size_t frames, float loudness) {
        Random random(7);
        Samples samples;
        for (std::size_t frame = 0; frame < frames; ++frame)
            samples.insert(samples.end(), kSoundChannels, random.Range(-loudness, loudness));
        return samples;
    }

    EqualizerAnimator& equalizer = ComponentAt<EqualizerAnimator>("/Speaker");
    AudioSource& source = ComponentAt<AudioSource>("/Speaker");
};

TEST(EqualizerBands, FourColumnsSpreadOnACubicScale) {
    const auto bands = EqualizerAnimator::MakeBands(4, 0.003f);
    ASSERT_EQ(bands.size(), 4u);
    // The cut of band i out of n is ((i + 1) / n)³ plus the offset: for the second of four, (2 /
    // 4)³ = 0.125, then + 0.003. The width is 1 / n. Low bands lie closer together than high ones.
    const float cuts[] = {0.015625f + 0.003f, 0.125f + 0.003f, 0.421875f + 0.003f, 1 + 0.003f};
    for (std::size_t band = 0; band < 4; ++band) {
        EXPECT_FLOAT_EQ(bands[band].cut, cuts[band]);
        EXPECT_FLOAT_EQ(bands[band].bw, 0.25f);
        EXPECT_FLOAT_EQ(bands[band].falloff, 0.9998f);
        // The last band's gain is negative, and squared.
        EXPECT_FLOAT_EQ(bands[band].gain, 1 - cuts[band] - 0.25f);
        EXPECT_FLOAT_EQ(bands[band].env, 0);
    }
}

TEST(EqualizerBands, ABandFollowsItsPeakAndDecaysBetweenPeaks) {
    // The returned level is the square of bpf: 0.5² = 0.25, then 0.8125² = 0.66015625. The third
    // square is about 0.147, below the held peak, so the peak is only multiplied by the falloff.
    EqualizerAnimator::Filter band{.cut = 0.5f, .bw = 0.25f, .falloff = 0.9998f};
    // Worked by hand: lpf 0, bpf 0.5; then lpf 0.25, bpf 0.8125; then lpf 0.65625, bpf 0.3828125, below the peak.
    EXPECT_FLOAT_EQ(band.Process(1), 0.25f);
    EXPECT_FLOAT_EQ(band.Process(1), 0.66015625f);
    EXPECT_FLOAT_EQ(band.Process(0), 0.66015625f * 0.9998f);
    EXPECT_FLOAT_EQ(band.lpf, 0.65625f);
    EXPECT_FLOAT_EQ(band.bpf, 0.3828125f);
}

TEST_F(Equalizer, BarsSettleBelowTheLevelAndShrinkInSilence) {
    equalizer.envClipping = 2;
    // At 800 frames a step, 4800 frames last six steps; the source loops, so the noise goes on for
    // all 120. Its loudness puts the bands over the clipping level, which makes the settled height
    // independent of the noise.
    source.clip = MakeAsset<AudioClip>(Noise(4800, 1000));
    source.Play();
    // The formula below reduces to h = 0.5 h + 0.2, so each step halves the distance to 0.4: 1,
    // 0.7, 0.55 and so on. After 120 steps nothing measurable is left of it.
    Step(120);
    // Every band is far above 2; with k = 10 / 60, h = 0.6 (h + (2 - h) / 6) settles at 0.4.
    for (const char* bar : {"/Bars/Top0", "/Bars/Top1", "/Bars/Top2", "/Bars/Bottom0", "/Bars/Bottom2"})
        EXPECT_NEAR(ObjectAt(bar).LocalScale().y, 0.4f, 1e-4) << bar;
    EXPECT_FLOAT_EQ(ObjectAt("/Bars/Top1").LocalScale().x, 1);

    // Once the filters have stopped ringing, each band falls by 0.9998 a sample, 800 samples a frame.
    source.Stop();
    // The filters keep running on silence after the stop. In these steps their own ringing dies
    // away, so that the ratio measured next is the falloff alone: 0.9998 to the power of 800 is
    // about 0.85213.
    Step(60);
    for (int band = 0; band < 3; ++band) {
        const float before = equalizer.BandLevel(band);
        Step();
        EXPECT_NEAR(equalizer.BandLevel(band) / before, 0.85213f, 1e-3f) << band;
    }
    Step(120);
    for (const char* bar : {"/Bars/Top0", "/Bars/Top2", "/Bars/Bottom1"})
        EXPECT_FLOAT_EQ(ObjectAt(bar).LocalScale().y, equalizer.minimumHeight) << bar;
}

TEST_F(Equalizer, MonitorPlaysOneBandAloneAndBeyondTheBandsNothingChanges) {
    Step();
    const Samples input = Noise(64, 0.3f);
    source.clip = MakeAsset<AudioClip>(input);
    // The clip is shorter than one step's 800 frames. It is therefore started after the step and
    // mixed by hand, or the step would use it up before the block is taken.
    source.loop = false;
    // Monitor counts from 1: 2 selects the second band, and 4 lies beyond the three bands there
    // are.
    equalizer.advanced.Monitor = 2;
    Step();
    // The same filter, worked out here on the sum of the channels: the second of three bands.
    source.Play();
    Samples block(input.size());
    Mixer::Get().Mix(block);
    const float cut = 8.0f / 27 + 0.003f, bw = 1.0f / 3;
    // The reference starts from zero, which matches the component's filter only because nothing
    // but silence has passed through it so far.
    float lpf = 0, bpf = 0;
    for (std::size_t frame = 0; frame < 64; ++frame) {
        const float x = input[frame * 2] + input[frame * 2 + 1];
        lpf += cut * bpf;
        bpf += cut * (x - lpf - bw * bpf);
        // The monitored band replaces the sound in both channels and is limited to the range from
        // -1 to 1.
        EXPECT_NEAR(block[frame * 2], std::clamp(bpf, -1.0f, 1.0f), 1e-5f) << frame;
        EXPECT_EQ(block[frame * 2 + 1], block[frame * 2]);
    }

    equalizer.advanced.Monitor = 4;
    Step();
    source.Play();
    Mixer::Get().Mix(block);
    // The comparison is exact: beyond the bands the samples pass through untouched. The block
    // still held the previous mix, so it also has to be overwritten.
    EXPECT_EQ(block, input);
}

TEST_F(Equalizer, MismatchedOrMissingColumnsLeaveItInactiveWithTheirMessage) {
    struct Case {
        std::vector<std::string> top;
        std::vector<std::string> bottom;
        std::string message;
    };
    // The fixture's own equaliser shares these bars and would shrink them in silence. It is
    // switched off before the first step, so that Top0's height tells about the new component
    // alone.
    equalizer.SetEnabled(false);
    for (const Case& test :
         {Case{{"/Bars/Top0", "/Bars/Top1"}, {"/Bars/Bottom0"}, "Top and Bottom equalizers are not equal!"},
          Case{{}, {}, "No equalizer columns assigned"}}) {
        Object& speaker = Object::Create("Other");
        speaker.Add<AudioSource>([](AudioSource& added) { added.clip = MakeAsset<AudioClip>(Noise(800, 0.5f)); });
        // The columns are filled in while the component is being added, before the step in which
        // it looks at them. Two empty lists are equal in size, hence the separate message for that
        // case.
        auto& other = speaker.Add<EqualizerAnimator>([&](EqualizerAnimator& added) {
            for (const std::string& path : test.top)
                added.topEqualizerColumns.emplace_back(ObjectAt(path));
            for (const std::string& path : test.bottom)
                added.bottomEqualizerColumns.emplace_back(ObjectAt(path));
        });
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(test.message));
        speaker.Get<AudioSource>()->Play();
        Step(10);
        EXPECT_EQ(other.BandCount(), 0);
        EXPECT_FLOAT_EQ(ObjectAt("/Bars/Top0").LocalScale().y, 1);
        speaker.DestroyNow();
    }
}

TEST_F(Equalizer, AMissingBarSkipsOnlyItsPair) {
    // The bar is destroyed before the first step, so the equaliser never has a complete second
    // pair. It still keeps three bands, and the remaining bars stay on their own: Top1 rests at 1
    // while Top0 moves.
    ObjectAt("/Bars/Bottom1").DestroyNow();
    equalizer.envClipping = 2;
    source.clip = MakeAsset<AudioClip>(Noise(4800, 1000));
    source.Play();
    Step(30);
    EXPECT_FLOAT_EQ(ObjectAt("/Bars/Top1").LocalScale().y, 1);
    EXPECT_LT(ObjectAt("/Bars/Top0").LocalScale().y, 1);
    EXPECT_EQ(equalizer.BandCount(), 3);
}

} // namespace
