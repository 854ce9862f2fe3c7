/*
 * Plays flat films in the application's panel and checks the fades, the menu, the error path and
 * the hand-over to the system's player. The fixture loads one scene and keeps references to its
 * player, fade panel and picture plane, which the tests read between frames. A show darkens the
 * screen, switches to the film and waits for it to be prepared; the end of the film, a call to
 * Hide or a failure runs the way back and switches the player's object off. Timing is checked by
 * counting frames, so these tests depend on the test support's frame rate.
 */
#include "engine/video/FullScreenFilm.h"
#include "morvana/media/video/MorvanaVideoPlayer.h"
#include "support/DataFolderTest.h"
#include "support/Films.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;

namespace {

/// A player in the application's own panel, with a menu that it hides while a film is on screen.
struct FilmPlayerTest : Testing::DataFolderTest {
    // Load runs first because `films` is the first member declared, and members are initialised in
    // that order. The three other references can be looked up only once the scene it loads exists.
    FilmPlayerTest()
        : films(Load()), player(ComponentAt<VideoPlayer>("/UI/Player")),
          fade(ComponentAt<CanvasGroup>("/UI/Player/Fade")), plane(ComponentAt<RawImage>("/UI/Player/Node/Plane")) {}

    MorvanaVideoPlayer& Load() {
        AddFile("Films/Intro.mp4", AsText(Testing::TwoSecondFilm()));
        // Cut to 900 bytes, so that the file is found but fails to play.
        AddFile("Films/Broken.mp4", AsText(Testing::TwoSecondFilm()).substr(0, 900));
        Launch();
        LoadUi(R"([
          { "name": "Menu" },
          { "name": "Player", "active": false,
            "components": [
              { "type": "VideoPlayer" },
              { "type": "MorvanaVideoPlayer", "player": ".", "fadePanel": "Fade", "videoNode": "Node",
                "videoPlane": "Node/Plane", "videoRatio": "Node/Plane", "overrideMobilePlayer": true,
                "deactivateWhilePlaying": ["/UI/Menu"] }],
            "children": [
              { "name": "Node", "children": [{ "name": "Plane", "components": [{ "type": "RawImage" }, { "type": "AspectFitter" }] }] },
              { "name": "Fade", "components": [{ "type": "CanvasGroup" }] }] }])");
        return ComponentAt<MorvanaVideoPlayer>("/UI/Player");
    }

    // Must stay the first of these members, since its initialiser builds the scene in which the
    // others are found.
    MorvanaVideoPlayer& films;
    VideoPlayer& player;
    CanvasGroup& fade;
    RawImage& plane;

    // Asks for the whole chain of parents: the player's object starts inactive, so the node's own
    // flag would not be enough.
    bool IsOnScreen() const { return ObjectAt("/UI/Player/Node").IsActiveInHierarchy(); }
    static bool MenuIsShown() { return ObjectAt("/UI/Menu").IsActive(); }

    /// The panel's alpha and the sound's volume in each frame, until `done` holds.
    std::vector<std::pair<float, float>> Watch(const std::function<bool()>& done) {
        // Samples are taken only in frames where the panel is active, and before `done` is asked,
        // so the frame that ends the wait can still add one. If the wait fails, the test is marked
        // as failed but gets the frames gathered so far.
        std::vector<std::pair<float, float>> frames;
        EXPECT_TRUE(StepUntil([&] {
            if (fade.GetObject().IsActiveInHierarchy())
                frames.emplace_back(fade.alpha, player.volume);
            return done();
        }));
        return frames;
    }
};

// Looks for a neighbouring pair in which the first value is not below the second. Finding none
// means a strict rise: 0.1, 0.2, 0.3 passes and 0.1, 0.2, 0.2 does not. An empty list or a single
// value passes.
bool Rises(const std::vector<float>& values) {
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

// The alphas of the frames from `from` up to, but not including, `to`. A range past the end is cut
// short instead of read, so too few frames give a shorter list.
std::vector<float> Firsts(const std::vector<std::pair<float, float>>& frames, std::size_t from, std::size_t to) {
    std::vector<float> values;
    for (std::size_t i = from; i < to && i < frames.size(); ++i)
        values.push_back(frames[i].first);
    return values;
}

TEST_F(FilmPlayerTest, FadesInPlaysAndFadesOutWhenTheFilmEnds) {
    films.ShowFromStreamingAssets("Films/Intro.mp4");
    EXPECT_EQ(player.url, "file://" + home / "application/StreamingAssets/Films/Intro.mp4");
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Video Path : file://")));

    // Showing darkens the screen without touching the sound, then switches at once.
    const auto showing = Watch([&] { return IsOnScreen(); });
    ASSERT_EQ(showing.size(), 18u);
    EXPECT_TRUE(Rises(Firsts(showing, 0, showing.size())));
    // The volume stays at 1 throughout, and no sample reaches full darkness.
    EXPECT_THAT(showing, Each(Pair(Lt(1), 1)));
    // The panel is switched off by the frame after the film's node appears.
    Step();
    EXPECT_FALSE(fade.GetObject().IsActive());
    EXPECT_FALSE(MenuIsShown());

    ASSERT_TRUE(StepUntil([&] { return player.IsPlaying() && plane.IsEnabled(); }));
    EXPECT_EQ(plane.GetTexture(), player.Output());
    // The fitter takes the ratio of the film's picture, 66 by 34 or about 1.94.
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Player/Node/Plane").Ratio(), 66.0f / 34.0f);
    EXPECT_THAT(TakeInfos(), Contains("OnPrepareComplete"));

    // At its end the sound fades out with the picture, and the screen lightens again over as long.
    const auto hiding = Watch([&] { return !films.GetObject().IsActive(); });
    // Twice the 18 frames of showing: samples 0 to 17 darken the screen and samples 18 to 35
    // lighten it. Sample 17 is thus the darkest, and the sound must be nearly gone there.
    ASSERT_EQ(hiding.size(), 36u);
    EXPECT_TRUE(Rises(Firsts(hiding, 0, 18)));
    EXPECT_FALSE(Rises(Firsts(hiding, 18, 36)));
    EXPECT_LT(hiding[17].second, 0.1f);
    EXPECT_TRUE(MenuIsShown());
    EXPECT_FALSE(IsOnScreen());
    // The plane lets go of the texture and the address is emptied, so nothing of this film remains
    // for the next one.
    EXPECT_FALSE(plane.IsEnabled());
    EXPECT_FALSE(plane.GetTexture());
    EXPECT_EQ(player.url, "");
}

TEST_F(FilmPlayerTest, WithoutAFadeItSwitchesAtOnce) {
    // With no fade time the switch happens inside the calls themselves, which is why no frame is
    // stepped in this test.
    films.fadeTime = 0;
    films.ShowFromStreamingAssetsWithEnginePlayer("Films/Intro.mp4");
    EXPECT_TRUE(IsOnScreen());
    EXPECT_FALSE(MenuIsShown());
    EXPECT_FALSE(fade.GetObject().IsActive());
    films.Hide();
    EXPECT_FALSE(films.GetObject().IsActive());
    EXPECT_TRUE(MenuIsShown());
    EXPECT_EQ(fade.alpha, 0);
}

TEST_F(FilmPlayerTest, AFilmThatCannotBePlayedIsReportedAndClosedAndTheNextOnePlays) {
    films.ShowFromStreamingAssets("Films/Broken.mp4");
    ASSERT_TRUE(StepUntil([&] { return !films.GetObject().IsActive(); }));
    // Taking the errors also empties the list, so the check at the end of the test covers the
    // second film alone.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot play the film file://")));
    EXPECT_TRUE(MenuIsShown());

    films.ShowFromStreamingAssets("Films/Intro.mp4");
    ASSERT_TRUE(StepUntil([&] { return player.IsPlaying(); }));
    EXPECT_FALSE(MenuIsShown());
    // Stop releases the film but leaves the panel open; Hide is still needed to close it.
    films.Stop();
    EXPECT_FALSE(player.IsPrepared());
    films.Hide();
    ASSERT_TRUE(StepUntil([&] { return !films.GetObject().IsActive(); }));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(FilmPlayerTest, TheSystemsPlayerGetsThePathAsGivenAndItsSettings) {
    std::vector<FullScreenFilm> shown;
    // Replaces the system's player with one that records what it is asked to show. It refers to
    // the local vector, so it may be called only while this test runs.
    FullScreenFilm::SystemPlayer() = [&](const FullScreenFilm& film) { shown.push_back(film); };
    // The scene sets overrideMobilePlayer, and calls without a second argument use the engine's
    // player. Passing false sends this film to the system's player instead.
    films.ShowFromStreamingAssets("Films/Intro.mp4", false);
    films.ShowFromStreamingAssetsWithMobilePlayer("Films/Intro.mp4");
    MobileVideoPlayer& mobile =
        Spawn<MobileVideoPlayer>([](MobileVideoPlayer& m) { m.backgroundColor = Colors::kWhite; });
    mobile.Play("Films/Other.mp4");

    ASSERT_EQ(shown.size(), 3u);
    for (int i : {0, 1}) {
        // The path arrives without a scheme or the application's folder in front, unlike the
        // address given to the engine's player.
        EXPECT_EQ(shown[i].path, "Films/Intro.mp4");
        EXPECT_EQ(shown[i].controls, FilmControls::Minimal);
        EXPECT_EQ(shown[i].background, Colors::kBlack);
    }
    EXPECT_EQ(shown[2].path, "Films/Other.mp4");
    EXPECT_EQ(shown[2].controls, FilmControls::Full);
    EXPECT_EQ(shown[2].background, Colors::kWhite);
    // The system's player draws the film itself, so the panel must not open.
    EXPECT_FALSE(films.GetObject().IsActive());
    EXPECT_THAT(TakeInfos(), Contains("Playing Handheld video : Films/Intro.mp4"));
}

TEST_F(FilmPlayerTest, OnlyAPathWithoutSchemeGetsOne) {
    // The plain path only gets the scheme in front; its space and its # are not escaped. The
    // second has a file address inside it, but it already begins with a scheme of its own and must
    // stay as it is.
    for (const auto& [clip, url] :
         {std::pair{"/films/a b#1.mp4", "file:///films/a b#1.mp4"},
          {"jar:file:///data/app.apk!/assets/a.mp4", "jar:file:///data/app.apk!/assets/a.mp4"},
          {"https://example.com/a.mp4", "https://example.com/a.mp4"}}) {
        films.SetClip(clip);
        EXPECT_EQ(player.url, url);
    }
    player.Stop();
}

} // namespace
