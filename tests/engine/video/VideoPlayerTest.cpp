/*
 * Plays a short film from a temporary folder and steps the engine until a position or a number of
 * events is reached. The player's callbacks write into one list, so the tests can compare what
 * happened and in which order. Picture and sound are read from the player's output and the mixer:
 * the film is red and silent in its first second, green and loud in its second.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"
#include "support/Films.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct VideoPlayerTest : Testing::EngineTest {
    VideoPlayer& player = Spawn<VideoPlayer>();
    std::vector<std::string> events;
    std::string failure;

    VideoPlayerTest() {
        // The space, "#", "%" and "à" could each be misread in a URL; the file must be found by
        // its name as it stands.
        player.url = "file://" + home.Write("un film #1 à 100%.mp4", AsText(Testing::TwoSecondFilm()));
        player.prepared.Add(&listener, [this] { events.push_back("prepared"); });
        player.endReached.Add(&listener, [this] { events.push_back("end"); });
        player.seekCompleted.Add(&listener, [this] { events.push_back("seek"); });
        player.failed.Add(&listener, [this](const std::string& reason) {
            events.push_back("failed");
            failure = reason;
        });
    }

    bool PlayUntil(double seconds) {
        return StepUntil([&] { return player.Position() >= seconds; });
    }

    // The count is of all events since the list was last empty, not of new ones.
    bool AwaitEvents(std::size_t count) {
        return StepUntil([&] { return events.size() >= count; });
    }

    /// 'r', 'g' or 'b'.
    char HueAtRow(int y) const {
        const Color32 pixel = player.Output()->Pixels().At(65, y);
        // Film compression shifts colours a little, so a channel needs only to pass 200.
        return pixel.r > 200 ? 'r' : pixel.g > 200 ? 'g' : pixel.b > 200 ? 'b' : '?';
    }

    // Mixes the next 512 samples itself and takes the highest of them.
    static float Loudness() {
        Samples block(512);
        Mixer::Get().Mix(block);
        return std::ranges::max(block);
    }
};

TEST_F(VideoPlayerTest, PlaysUprightWithItsSoundInStepToTheEnd) {
    player.Play();
    ASSERT_TRUE(PlayUntil(0.5));
    EXPECT_NEAR(player.Length(), 2, 0.05);
    EXPECT_EQ(HueAtRow(30), 'r');
    // This row has a colour of its own, which tells an upright picture from one upside down.
    EXPECT_EQ(HueAtRow(3), 'b');
    EXPECT_LT(Loudness(), 0.01);

    ASSERT_TRUE(PlayUntil(1.4));
    EXPECT_EQ(HueAtRow(30), 'g');
    EXPECT_NEAR(Loudness(), 0.5, 0.1);

    // "prepared" is already in the list, so the second event is the end.
    ASSERT_TRUE(AwaitEvents(2));
    EXPECT_THAT(events, ElementsAre("prepared", "end"));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, PausesSeeksBothWaysAndLoops) {
    player.loop = true;
    player.Play();
    ASSERT_TRUE(PlayUntil(0.1));
    player.Pause();
    player.Seek(1.55);
    ASSERT_TRUE(AwaitEvents(2));
    // Ten more steps must not move a paused film from the place it was sent to.
    Step(10);
    EXPECT_EQ(player.Position(), 1.55);
    EXPECT_EQ(HueAtRow(30), 'g');
    EXPECT_EQ(Loudness(), 0);

    player.Play();
    // Going back to the start in a loop is a seek as well, so "end" is followed by another "seek".
    ASSERT_TRUE(AwaitEvents(4));
    EXPECT_THAT(events, ElementsAre("prepared", "seek", "end", "seek"));
    EXPECT_EQ(HueAtRow(30), 'r');
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, SaysWhenItStartsAndStopsPlaying) {
    std::vector<bool> changes;
    player.onPlayingChanged.Add(&listener, [&](bool playing) { changes.push_back(playing); });
    player.Play();
    Step();
    // Play is only a request until the film is prepared, and the change is told when playing
    // really starts.
    EXPECT_THAT(changes, ElementsAre()) << "not yet prepared";
    ASSERT_TRUE(PlayUntil(0.2));
    player.Pause();
    Step();
    // Pausing again changes nothing and so must add nothing to the list.
    player.Pause();
    Step();
    player.Play();
    ASSERT_TRUE(AwaitEvents(2));
    Step();
    EXPECT_THAT(events, ElementsAre("prepared", "end"));
    EXPECT_THAT(changes, ElementsAre(true, false, true, false));
}

TEST_F(VideoPlayerTest, PreparesWhileInactiveAndStopsWhenDeactivated) {
    player.GetObject().SetActive(false);
    // Preparing may be asked for while the object is inactive, and the request must still be met
    // after it is switched on.
    player.Prepare();
    player.GetObject().SetActive(true);
    ASSERT_TRUE(AwaitEvents(1));
    EXPECT_TRUE(player.IsPrepared());
    player.GetObject().SetActive(false);
    // No step lies between, so the film is let go at once when the object is switched off.
    EXPECT_FALSE(player.IsPrepared());
}

TEST_F(VideoPlayerTest, ReportsWhatIsNoFilm) {
    const std::string_view film = AsText(Testing::TwoSecondFilm());
    for (const std::string& url :
         {home / "missing.mp4", home.Write("cut.mp4", film.substr(0, film.size() / 2)), home.Write("empty.mp4", ""),
          home.Write("list.mp4", "ffconcat version 1.0\nfile other.mp4\n")}) {
        // The file named in the list is a real film, so the list fails because it is refused and
        // not because its entry is missing.
        home.Write("other.mp4", film);
        events.clear();
        player.url = url;
        player.Play();
        ASSERT_TRUE(AwaitEvents(1));
        EXPECT_THAT(events, ElementsAre("failed")) << url;
    }
    // A container that FFmpeg knows but that is not among those played says so, rather than "Invalid argument".
    using namespace std::string_literals;
    events.clear();
    // The suffix makes a string of the literal's full length; as a plain C string it would end at
    // the first zero byte.
    player.url = home.Write("old.avi", "RIFF\x24\x10\0\0AVI LIST\x18\0\0\0hdrlavih"s + std::string(64, '\0'));
    player.Play();
    ASSERT_TRUE(AwaitEvents(1));
    EXPECT_THAT(failure, testing::HasSubstr("Not a film or sound of a kind that is played here: MP4"));
}

} // namespace
