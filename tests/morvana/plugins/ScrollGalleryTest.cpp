/*
 * Drives a picture gallery in a scene built from JSON: a test writes picture files, opens the
 * scene, shows a folder through the facade, lets it settle and then reads the pages, the current
 * index and the title. One scene template serves two kinds of view, a plain scroll view with a
 * fitted strip and a page-snap view with its own swipe. The viewer starts inactive, and tests that
 * show it again switch it off first.
 */
#include "morvana/plugins/gallery/ScrollGallery.h"
#include "engine/device/Device.h"
#include "engine/ui/text/Label.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/plugins/gallery/VornGalleryBehaviour.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;

namespace {

/// The scene's own full-screen gallery, opened through the gallery facade as a gallery item does.
struct ScrollGalleryTest : Testing::DataFolderTest {
    // The first fragment becomes the view component of the viewer, the second the layout of its
    // content, which makes the strip as wide as its pages together.
    void Open(Platform platform = Platform::Linux) {
        Launch(platform);
        LoadUi(fmt::format(fmt::runtime(kScene),
                           R"({ "type": "ScrollView", "content": "Content", "horizontal": true, "vertical": false })",
                           R"(, { "type": "HorizontalLayout" }, { "type": "ContentFitter", "width": "preferred" })"));
    }

    /// The viewer on a page-snap view with a swipe, 1000 pixels wide.
    void OpenOnPages() {
        Launch(Platform::Linux);
        LoadUi(fmt::format(fmt::runtime(kScene), R"({ "type": "PageSnapView", "content": "Content", "horizontal": true,
                                        "hidesPagesOutOfView": false, "snapSeconds": 0.2 },
                                      { "type": "ScrollSnapSwipe" })",
                           ""));
        // The template anchors the viewer to fill its parent. Both anchors move to the middle so
        // that the size delta alone gives the size.
        UiRect& viewer = ComponentAt<UiRect>("/UI/Viewer");
        viewer.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        viewer.SetSizeDelta({1000, 100});
    }

    // Doubled braces are literal braces for fmt, and the two single pairs are the slots. The
    // second slot follows a component inside a list, so its text has to be empty or begin with a
    // comma. The page blueprint lies under an inactive parent and so never shows itself.
    static constexpr const char* kScene = R"([
          {{ "name": "Galleries", "components": [{{ "type": "VornGalleryBehaviour", "standaloneGallery": "/UI/Viewer" }}] }},
          {{ "name": "Viewer", "active": false,
            "components": [
              {{ "type": "UiRect", "anchor": "fill" }}, {{ "type": "Mask" }}, {},
              {{ "type": "ScrollGallery", "scrollItemBlueprints": "/UI/Blueprints/Page", "imgTitle": "Title" }}],
            "children": [
              {{ "name": "Content", "components": [{{ "type": "UiRect", "anchor": "leftBar" }}{}] }},
              {{ "name": "Title", "components": [{{ "type": "UiRect" }}, {{ "type": "Label" }}] }}] }},
          {{ "name": "Blueprints", "active": false, "children": [
            {{ "name": "Page", "components": [
                {{ "type": "UiRect" }}, {{ "type": "LayoutElement", "width": 200, "height": 100 }},
                {{ "type": "ScrollGalleryItem", "rImage": "Picture" }}],
              "children": [{{ "name": "Picture", "components": [{{ "type": "UiRect", "anchor": "fill" }}, {{ "type": "RawImage" }}] }}] }}] }}])";

    static VornGalleryBehaviour& Facade() { return ComponentAt<VornGalleryBehaviour>("/UI/Galleries"); }
    static ScrollGallery& Gallery() { return ComponentAt<ScrollGallery>("/UI/Viewer"); }
    static std::string Title() { return ComponentAt<Label>("/UI/Viewer/Title").Text(); }

    // File names in page order, so one expectation checks both which pictures were found and how
    // they are sorted.
    static std::vector<std::string> PageNames() {
        std::vector<std::string> names;
        for (const ScrollGalleryItemInfo& page : Gallery().itemsInfoList)
            names.push_back(Paths::FileName(page.imagePath));
        return names;
    }
};

TEST_F(ScrollGalleryTest, OnlyWholeComponentsOfAPathLieInTheDataFolder) {
    Open();
    const std::string data = Device::Current().folders.readOnlyData;
    // An empty text means the data folder itself, no value means outside it. Dots are resolved
    // before the comparison, so Pictures/../Films gives Films. The "Old" sibling begins with the
    // same characters as the data folder, and a plain prefix test would wrongly accept it.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {data, ""},
        {data + "/", ""},
        {data + "/Pictures/HD", "Pictures/HD"},
        {data + "/Pictures/../Films", "Films"},
        {data + "Old/Pictures", std::nullopt},
        {Paths::Parent(data), std::nullopt},
        {"/elsewhere/Pictures", std::nullopt},
    };
    for (const auto& [path, relative] : cases)
        EXPECT_EQ(RelativeToDataFolder(path), relative) << path;
}

TEST_F(ScrollGalleryTest, AFolderOfTheDataFolderIsListedThroughTheIndexAndASiblingIsNot) {
    for (const char* name : {"b.png", "A.png", "10.png", "2.png"})
        AddPicture(fmt::format("Pictures/{}", name));
    // The leading dots put this picture beside the data folder, in the sibling shown further down.
    AddPicture("../StreamingAssetsOld/x.png");
    Open();

    Facade().ShowGalleryFromStreamingAsset("Pictures");
    Settle();
    EXPECT_EQ(Gallery().galleryType, GalleryType::StreamingAssetFolder);
    EXPECT_EQ(Gallery().basePath, "Pictures");
    // Names are compared as text and not as numbers, so 10.png comes before 2.png.
    EXPECT_THAT(PageNames(), ElementsAre("10.png", "2.png", "A.png", "b.png"));

    Gallery().GetObject().SetActive(false);
    // Here the shared prefix is tried through the whole path from facade to list: the folder must
    // count as an absolute one and be read from disk.
    Facade().ShowGallery(Device::Current().folders.readOnlyData + "Old");
    Settle();
    EXPECT_EQ(Gallery().galleryType, GalleryType::AbsoluteFolder);
    EXPECT_THAT(PageNames(), ElementsAre("x.png"));
}

TEST_F(ScrollGalleryTest, ATitleComesFromItsCaptionElseFromThePicturesName) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
        AddPicture(fmt::format("Pictures/{}", name));
    // The captions are an English title, a title without English, JSON without a title, JSON that
    // breaks off, and plain text. English is the language in force, and the French title of b does
    // not stand in for it.
    AddFile("Pictures/a.json", R"({ "title": { "en": "Garden", "fr": "Jardin" } })");
    AddFile("Pictures/b.json", R"({ "title": { "fr": "Salon" } })");
    AddFile("Pictures/c.json", R"({ "subtitle": "none" })");
    AddFile("Pictures/d.json", R"({ "title": )");
    AddFile("Pictures/e.txt", "The pool");
    Open();
    Facade().ShowGalleryFromStreamingAsset("Pictures");
    Settle();

    // Pages 0 and 1 are visited twice, so neither a title left from the page before nor one
    // remembered for the wrong page can pass.
    const std::pair<int, const char*> pages[] = {{0, "Garden"}, {1, "b"},        {0, "Garden"}, {2, "c"},
                                                 {3, "d"},      {4, "The pool"}, {1, "b"}};
    for (const auto& [index, title] : pages) {
        Gallery().SetCurrentIndex(index);
        Settle();
        EXPECT_EQ(Title(), title) << "page " << index;
    }
    // The broken caption of d falls back to the picture's name without reporting an error.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ScrollGalleryTest, ASwipeOfTwoCentimetresTurnsOnePageAndAShorterOneSnapsBack) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        AddPicture(fmt::format("Pictures/{}", name));
    Open();
    // A page fills the viewer, as in the application: a strip shorter than the view would be pulled back into it.
    UiRect& viewer = ComponentAt<UiRect>("/UI/Viewer");
    viewer.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    viewer.SetSizeDelta({200, 100});
    Facade().ShowGalleryFromStreamingAsset("Pictures");
    Settle();
    // 2 cm at 160 dots per inch are 126 pixels.
    const Vector2 middle = PointOn("/UI/Viewer");
    UiRect& strip = *ComponentAt<ScrollView>("/UI/Viewer").content;
    // The resting place of the first page is measured, not assumed. Each further page rests 200 to
    // the left of it, so page 2 lies at first - 400.
    const float first = strip.AnchoredPosition().x;
    // Travel in pixels and the page expected afterwards. The swipes run on one gallery, so each
    // starts where the last one ended: 150 passes the limit of 126 and turns a page, 100 does not.
    const std::tuple<float, int, const char*> swipes[] = {
        {-150, 1, "leftwards: the next page"},
        {-100, 1, "too short: back to the same page"},
        {150, 0, "rightwards: the previous page"},
        {-150, 1, "the next again"},
        {-150, 2, "and the last"},
        {-150, 2, "none after the last"},
    };
    for (const auto& [travel, page, what] : swipes) {
        Swipe(middle, middle + Vector2(travel, 0));
        Lift();
        // The snap is animated, so position and index are read only after it had time to come to
        // rest.
        StepSeconds(1);
        EXPECT_EQ(Gallery().CurrentIndex(), page) << what;
        EXPECT_NEAR(strip.AnchoredPosition().x, first - 200 * float(page), 1) << what << ": at rest on it";
    }
}

// On a page-snap view the view and its swipe turn the pages, and the gallery follows: a short quick swipe turns one,
// a long drag is the view's own, and one too short to be a swipe goes back.
TEST_F(ScrollGalleryTest, OnAPageSnapViewTheGalleryFollowsTheViewsPage) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        AddPicture(fmt::format("Pictures/{}", name));
    // Gives page 1 a title that differs from its file name, for the check after the last turn.
    AddFile("Pictures/b.txt", "The pool");
    OpenOnPages();
    Facade().ShowGalleryFromStreamingAsset("Pictures");
    Settle();
    PageSnapView& view = ComponentAt<PageSnapView>("/UI/Viewer");
    const Vector2 middle = PointOn("/UI/Viewer");
    // 2 cm at 160 dots per inch are 126 pixels, and half a page is 500.
    const std::tuple<float, int, const char*> swipes[] = {
        {-150, 1, "a short swipe leftwards: the next page"},
        {-100, 1, "too short: back to the same page"},
        {150, 0, "rightwards: the previous page"},
        {-700, 1, "a long drag: the view's own snapping"},
        {-150, 2, "the last"},
        {-150, 2, "none after the last"},
    };
    // The drag of 700 starts on page 0 and passes half a page, so the view snaps to page 1. If the
    // swipe counted it as well, the result would be page 2.
    for (const auto& [travel, page, what] : swipes) {
        Swipe(middle, middle + Vector2(travel, 0));
        Lift();
        StepSeconds(1);
        EXPECT_EQ(view.CurrentPage(), page) << what;
        // View and gallery each report a page of their own, and the two have to agree after every
        // gesture, also when nothing turned.
        EXPECT_EQ(Gallery().CurrentIndex(), page) << what;
    }
    // Control runs the other way here: the gallery goes from page 2 to 1 and the view has to
    // follow.
    Gallery().Previous();
    StepSeconds(1);
    EXPECT_EQ(view.CurrentPage(), 1) << "the gallery's own buttons turn the view";
    EXPECT_EQ(Title(), "The pool");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ScrollGalleryTest, AStartIndexOutsideThePagesOpensTheNearestPage) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        AddPicture(fmt::format("Pictures/{}", name));
    Open();
    Facade().ShowGalleryFromStreamingAsset("Pictures");
    Settle();
    // Three pages allow 0 to 2, so -3 is raised to 0 and 7 lowered to 2.
    const std::pair<int, int> cases[] = {{-3, 0}, {1, 1}, {2, 2}, {7, 2}};
    for (const auto& [start, page] : cases) {
        Gallery().GetObject().SetActive(false);
        // The start index takes effect when the viewer is activated, so it is set while the viewer
        // is off.
        Gallery().startIndex = start;
        Gallery().GetObject().SetActive(true);
        Settle();
        EXPECT_EQ(Gallery().CurrentIndex(), page) << "starting at " << start;
        // These pictures have no captions, so the title is the file's stem: page 2 gives 'a' + 2,
        // which is "c".
        EXPECT_EQ(Title(), std::string(1, char('a' + page))) << "starting at " << start;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ScrollGalleryTest, TheBrowsersGalleryListsSortedPicturesForEachShowing) {
    for (const char* name : {"b.png", "A.png", "10.png", "2.png"})
        AddPicture(fmt::format("HD/{}", name));
    AddPicture("Other/z.png");
    Open(Platform::Web);

    // Another folder is shown first, so that pages left over from it would appear in the second
    // list.
    Facade().ShowGridGalleryFromStreamingAsset("Other");
    Settle();
    EXPECT_THAT(PageNames(), ElementsAre("z.png"));
    Gallery().GetObject().SetActive(false);
    Facade().ShowGridGalleryFromStreamingAsset("HD");
    Settle();
    EXPECT_EQ(Gallery().galleryType, GalleryType::StreamingAssetList);
    EXPECT_THAT(PageNames(), ElementsAre("10.png", "2.png", "A.png", "b.png"));

    Gallery().GetObject().SetActive(false);
    // A file's path shows its whole folder and opens at that file. A.png is third in the sorted
    // list, hence index 2.
    Facade().ShowGalleryAndStartAtFileFromStreamingAsset("HD/A.png");
    Settle();
    EXPECT_EQ(Gallery().CurrentIndex(), 2);
}

} // namespace
