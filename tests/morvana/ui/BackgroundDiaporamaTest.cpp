/*
 * Checks a slideshow that orders its pictures in cycles, loads them through a small cache and
 * shows them by fading between two images, one of which may drift across its parent. The slideshow
 * supplies picture and size, the fader alternates between its two images, and the drifting
 * component sizes its own image from the picture's ratio. Some tests call these parts directly,
 * while the timed one runs the whole chain from pictures on disk.
 */
#include "morvana/ui/background/BackgroundDiaporama.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

using Item = BackgroundDiaporama::BackgroundDiaporamaItemInfo;

class BackgroundDiaporamaTest : public Testing::DataFolderTest {
protected:
    /// Two raw images under a 1000 x 1000 parent, the second with a drift, and the slideshow over pictures a and b.
    void LoadSlideshow() {
        // Both anchors sit at one point, so the parent is exactly 1000 x 1000 whatever the screen
        // size. The slideshow starts inactive, which lets a test prepare or time its beginning.
        // Picture paths carry no file extension.
        LoadUi(R"([{"name": "Back", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                                      "size": [1000, 1000]}],
            "children": [{"name": "One", "active": false, "components": [{"type": "RawImage"}]},
                         {"name": "Two", "active": false, "components": [{"type": "RawImage"},
                             {"type": "RandowUiSideMove", "m_AspectMode": "EnvelopeParent"}]}]},
            {"name": "Fader", "components": [{"type": "BackgroundRawImageFader",
                "background1": "/UI/Back/One", "background2": "/UI/Back/Two"}]},
            {"name": "Show", "active": false, "components": [{"type": "BackgroundDiaporama", "fader": "/UI/Fader",
                "imageList": [{"imagePath": "pics/a", "width": 1600, "height": 900},
                              {"imagePath": "pics/b", "width": 900, "height": 1600}]}]}])");
    }

    static RawImage& Image(std::string_view name) {
        // `data()` is read up to a terminating null, so callers must pass a string literal or
        // another terminated string.
        return ComponentAt<RawImage>(std::string("/UI/Back/") + name.data());
    }
};

TEST_F(BackgroundDiaporamaTest, ACycleNeverBeginsWithThePictureThatEndedTheLastOne) {
    Launch();
    BackgroundDiaporama& show = Spawn<BackgroundDiaporama>([](BackgroundDiaporama& diaporama) {
        diaporama.imageList = {{"a", 1, 1}, {"b", 1, 1}};
    });
    std::vector<std::string> shown;
    // Joining the cycles into one list puts the end of each next to the start of the following
    // one. With two pictures, a cycle of a then b has to be followed by a again, so any wrong
    // start shows up as a repeated neighbour.
    for (int cycle = 0; cycle < 40; ++cycle)
        for (const Item& item : show.NextCycle())
            shown.push_back(item.imagePath);
    for (std::size_t index = 1; index < shown.size(); ++index)
        ASSERT_NE(shown[index], shown[index - 1]) << index;
    // Without this, an empty list would pass the loop above.
    EXPECT_GT(std::ranges::count(shown, "a"), 0);
}

TEST_F(BackgroundDiaporamaTest, PicturesFadeInEveryTwoSecondsAndTheOneBeforeGoesTwoFramesAfterFullOpacity) {
    // The two pictures differ in width, 16 against 9, so the test can tell later which one was
    // shown first.
    AddPicture("../resources/pics/a.png", Bitmap(16, 9, {255, 0, 0, 255}));
    AddPicture("../resources/pics/b.png", Bitmap(9, 16, {0, 0, 255, 255}));
    Launch();
    LoadSlideshow();
    ObjectAt("/UI/Show").SetActive(true);
    RawImage& one = Image("One");
    RawImage& two = Image("Two");
    // The first picture goes to the second image of the fader, the one that drifts.
    ASSERT_TRUE(StepUntil([&] { return two.GetObject().IsActive(); }));
    const double firstFade = Time::Now();
    const Texture* first = two.GetTexture().Get();
    ASSERT_NE(first, nullptr);
    // The drifting image covers its parent at the picture's ratio.
    const Vector2 size = UiRect::Of(two.GetObject()).Size();
    // Either picture may come first, so the expected ratio depends on the loaded width. Covering a
    // 1000 x 1000 parent takes about 1778 x 1000 for the wide picture and 1000 x 1778 for the tall
    // one, so neither side is below 1000.
    EXPECT_NEAR(size.x / size.y, first->Width() == 16 ? 16 / 9.f : 9 / 16.f, 0.01);
    EXPECT_GE(size.x, 999);
    EXPECT_GE(size.y, 999);

    ASSERT_TRUE(StepUntil([&] { return two.GetColor().a == 1; }));
    EXPECT_NEAR(Time::Now() - firstFade, 1, 0.05);
    ASSERT_TRUE(StepUntil([&] { return one.GetObject().IsActive(); }));
    // The second picture waits for its load, which takes a few frames.
    EXPECT_NEAR(Time::Now() - firstFade, 2, 0.3);
    EXPECT_NE(one.GetTexture().Get(), first);
    // The old picture has to stay beneath until the new one is opaque, or the background would
    // show through. Two frames later it is switched off and lets go of its texture.
    ASSERT_TRUE(StepUntil([&] { return one.GetColor().a == 1; }));
    EXPECT_TRUE(two.GetObject().IsActive());
    Step(2);
    EXPECT_FALSE(two.GetObject().IsActive());
    EXPECT_EQ(two.GetTexture().Get(), nullptr);

    // Deactivating the slideshow also empties its cache.
    ObjectAt("/UI/Show").SetActive(false);
    EXPECT_EQ(ComponentAt<BackgroundDiaporama>("/UI/Show").CachedCount(), 0);
}

TEST_F(BackgroundDiaporamaTest, TheCacheKeepsTheLatestAndAPictureNotFoundIsShownAsNone) {
    Launch();
    BackgroundDiaporama& show = Spawn<BackgroundDiaporama>();
    // The cache holds ten entries, so the eleventh pushes out p0. A null result from Cached means
    // there is no entry; an entry that holds no picture still gives a non-null result.
    for (int index = 0; index < 11; ++index)
        show.AddToCache(fmt::format("p{}", index), nullptr);
    EXPECT_EQ(show.CachedCount(), 10);
    EXPECT_EQ(show.Cached("p0"), nullptr);
    EXPECT_NE(show.Cached("p1"), nullptr);
    // Adding p1 again makes it the latest, which leaves p2 as the oldest entry when p11 needs
    // room.
    show.AddToCache("p1", nullptr);
    show.AddToCache("p11", nullptr);
    EXPECT_NE(show.Cached("p1"), nullptr);
    EXPECT_EQ(show.Cached("p2"), nullptr);

    // This test puts no picture files in place, so the loads find nothing. The image is still
    // faded in, with no texture.
    LoadSlideshow();
    ObjectAt("/UI/Show").SetActive(true);
    Settle();
    EXPECT_TRUE(Image("Two").GetObject().IsActive());
    EXPECT_EQ(Image("Two").GetTexture().Get(), nullptr);
}

TEST_F(BackgroundDiaporamaTest, TheDriftingImageCoversOrFitsItsParentAndNeedsTwoPoints) {
    Launch();
    LoadUi(R"([{"name": "Parent", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                                    "size": [1000, 1000]}],
                "children": [{"name": "Picture", "components": [{"type": "RandowUiSideMove"}]}]}])");
    auto& drift = ComponentAt<RandowUiSideMove>("/UI/Parent/Picture");
    drift.SetAspectRatio(1600 / 900.f);
    // At a ratio of 16 to 9, covering keeps the height at 1000 and widens to 1777.78, while
    // fitting keeps the width at 1000 and lowers the height to 562.5.
    for (const auto& [mode, expected] :
         {std::pair(RandowUiSideMove::AspectMode::EnvelopeParent, Vector2(1777.78f, 1000)),
          std::pair(RandowUiSideMove::AspectMode::FitInParent, Vector2(1000, 562.5f))}) {
        drift.SetAspectMode(mode);
        const Vector2 size = UiRect::Of(drift.GetObject()).Size();
        EXPECT_NEAR(size.x, expected.x, 0.1);
        EXPECT_NEAR(size.y, expected.y, 0.1);
    }

    drift.StartRandomMove();
    // The move is over within this time and the component disables itself. It stops exactly on a
    // point that lies 25 units out on at least one axis.
    StepSeconds(5.2f);
    EXPECT_FALSE(drift.IsEnabled());
    const Vector3 end = drift.GetObject().LocalPosition();
    EXPECT_TRUE(std::abs(end.x) == 25 || std::abs(end.y) == 25);

    auto& stuck = Spawn<RandowUiSideMove>([](RandowUiSideMove& move) {
        // With one point set there is no second one to move to, so the move is refused with an
        // error and the component ends up disabled.
        move.movePoints = {false, false, false, false, true, false, false, false, false};
    });
    stuck.StartRandomMove();
    EXPECT_THAT(TakeErrors(), ElementsAre("Not enought points set"));
    EXPECT_FALSE(stuck.IsEnabled());
}

} // namespace
