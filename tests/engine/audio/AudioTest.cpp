#include "engine/audio/AudioLevelMeter.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct AudioTest : Testing::EngineTest {
    AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioTest, SumsSoundsByVolumeAndPitchAndClipsTheSum) {
    source.pitch = 0.5f;
    source.PlayOneShot(MakeAsset<AudioClip>(Samples{0.5f, 0.5f, 1, -1}));
    source.pitch = 1;
    source.volume = 0.5f;
    source.PlayOneShot(MakeAsset<AudioClip>(Samples{1, 0, 1, 0}));

    Samples block(10, 9);
    Mixer::Get().Mix(block);
    EXPECT_THAT(block, ElementsAre(1, 0.5f, 1, -0.25f, 1, -1, 1, -1, 0, 0));
}

TEST_F(AudioTest, WithoutADeviceASoundStillEndsOnTime) {
    source.clip = Content::Application().Load<AudioClip>("sounds/click.json");
    source.Play();
    Step();
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoadsASoundFileAndRefusesABrokenOne) {
    using namespace std::string_literals;
    // A second of 8-bit mono at 8 kHz.
    WriteContent("beep.wav",
                 "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s +
                     std::string(8000, '\xC0'));
    WriteContent("broken.wav", "RIFF");
    const auto beep = TestContent().Load<AudioClip>("beep.wav");
    // To the sample: the resampler's last few milliseconds are not left behind.
    EXPECT_NEAR(beep->Length(), 1, 1.5 / kSampleRate);
    EXPECT_GT(beep->GetSamples()->at(kSampleRate), 0.3f);
    EXPECT_THROW(TestContent().Load<AudioClip>("broken.wav"), ContentError);
}

} // namespace

namespace {

/// Records what a source sends into the mix, and silences its right channel.
struct Tap : SoundHook {
    void OnSound(std::span<float> block, int channels) override {
        heard.insert(heard.end(), block.begin(), block.end());
        EXPECT_EQ(channels, kSoundChannels);
        for (std::size_t right = 1; right < block.size(); right += kSoundChannels)
            block[right] = 0;
    }

    Samples heard;
};

/// A garden group and one for the rooms at half volume, and a snapshot that turns the garden down.
struct MixerTest : Testing::EngineTest {
    MixerTest() {
        WriteContent("mix/groups.json", R"({ "assets": {
            "Garden": { "type": "MixerGroup" }, "Rooms": { "type": "MixerGroup", "volume": 0.5 } } })");
        WriteContent("mix/inside.json", R"({ "type": "MixerSnapshot",
            "levels": [{ "group": "mix/groups.json#Garden", "volume": 0.2 }] })");
        garden = TestContent().Load<MixerGroup>("mix/groups.json#Garden");
        rooms = TestContent().Load<MixerGroup>("mix/groups.json#Rooms");
        inside = TestContent().Load<MixerSnapshot>("mix/inside.json");
        source.SetGroup(garden);
    }

    static Samples Mixed(std::size_t frames) {
        Samples block(frames * kSoundChannels, 9);
        Mixer::Get().Mix(block);
        return block;
    }

    Shared<MixerGroup> garden;
    Shared<MixerGroup> rooms;
    Shared<MixerSnapshot> inside;
    AudioSource& source = Spawn<AudioSource>();
    /// Half a unit, for as long as the tests need.
    Shared<AudioClip> steady = MakeAsset<AudioClip>(Samples(200, 0.5f));
};

TEST_F(MixerTest, ASnapshotMovesEveryKnownGroupInAStraightLineOverItsTime) {
    rooms->SetLevel(1);
    Mixer::Get().Know(*rooms);
    EXPECT_FALSE(inside->IsCurrent());
    inside->TransitionTo(0.5f);
    EXPECT_TRUE(inside->IsCurrent());
    EXPECT_FLOAT_EQ(garden->Level(), 1);
    StepSeconds(0.25f);
    // Halfway from 1 to 0.2, and from 1 to the unnamed group's own 0.5.
    EXPECT_NEAR(garden->Level(), 0.6f, 0.02f);
    EXPECT_NEAR(rooms->Level(), 0.75f, 0.02f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(garden->Level(), 0.2f);
    EXPECT_FLOAT_EQ(rooms->Level(), 0.5f);

    // No time is at once, and a snapshot that names nothing gives each group its own volume.
    const auto outside = MakeAsset<MixerSnapshot>();
    outside->TransitionTo(0);
    EXPECT_FLOAT_EQ(garden->Level(), 1);
    EXPECT_TRUE(outside->IsCurrent());
    EXPECT_FALSE(inside->IsCurrent());
}

TEST_F(MixerTest, ASourceSoundsAtItsGroupsLevelWhichSlidesAcrossABlock) {
    garden->SetLevel(0.2f);
    source.clip = steady;
    source.Play();
    EXPECT_THAT(Mixed(2), ElementsAre(0.1f, 0.1f, 0.1f, 0.1f));
    garden->SetLevel(0.6f);
    // From 0.2 to 0.6 in four frames: 0.3, 0.4, 0.5 and 0.6 times a half.
    const Samples ramp = Mixed(4);
    EXPECT_THAT(ramp, testing::Pointwise(testing::FloatNear(1e-6f),
                                         Samples{0.15f, 0.15f, 0.2f, 0.2f, 0.25f, 0.25f, 0.3f, 0.3f}));
    // Out of the group, straight to the output.
    source.SetGroup(nullptr);
    EXPECT_THAT(Mixed(1), ElementsAre(0.5f, 0.5f));
}

TEST_F(MixerTest, AHookHearsItsSourceAfterTheGroupAndMayRewriteIt) {
    const auto tap = std::make_shared<Tap>();
    source.AddHook(tap);
    garden->SetLevel(0.5f);
    // In silence too.
    EXPECT_THAT(Mixed(1), ElementsAre(0, 0));
    EXPECT_THAT(tap->heard, ElementsAre(0, 0));

    source.PlayOneShot(MakeAsset<AudioClip>(Samples{0.8f, 0.4f, -0.8f, -0.4f}));
    AudioSource& other = Spawn<AudioSource>();
    other.PlayOneShot(MakeAsset<AudioClip>(Samples{0.1f, 0.1f, 0.1f, 0.1f}));
    tap->heard.clear();
    EXPECT_THAT(Mixed(2), ElementsAre(0.5f, 0.1f, -0.3f, 0.1f));
    EXPECT_THAT(tap->heard, ElementsAre(0.4f, 0.2f, -0.4f, -0.2f));

    // Neither a disabled source nor a removed hook is heard.
    tap->heard.clear();
    source.SetEnabled(false);
    Mixed(1);
    source.SetEnabled(true);
    source.RemoveHook(tap);
    Mixed(1);
    EXPECT_THAT(tap->heard, testing::IsEmpty());
}

TEST_F(MixerTest, AMeterReadsTheLevelAsHeardEvenWithoutADevice) {
    auto& meter = source.GetObject().Add<AudioLevelMeter>();
    source.clip = MakeAsset<AudioClip>(Samples(kSampleRate * kSoundChannels, 0.5f));
    source.Play();
    Step();
    EXPECT_FLOAT_EQ(meter.Level(), 0.5f);
    inside->TransitionTo(0);
    Step(2);
    EXPECT_FLOAT_EQ(meter.Level(), 0.1f);
    source.Stop();
    Step();
    EXPECT_FLOAT_EQ(meter.Level(), 0);
}

TEST_F(MixerTest, ALoopReadsOnIntoItsBeginningUntilStopped) {
    source.SetGroup(nullptr);
    source.clip = MakeAsset<AudioClip>(Samples{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f});
    source.loop = true;
    source.Play();
    EXPECT_THAT(Mixed(4), ElementsAre(0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.1f, 0.1f));
    StepSeconds(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    Mixed(3);
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
