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
    EXPECT_NEAR(beep->Length(), 1, 0.01);
    EXPECT_GT(beep->GetSamples()->at(kSampleRate), 0.3f);
    EXPECT_THROW(TestContent().Load<AudioClip>("broken.wav"), ContentError);
}

} // namespace
