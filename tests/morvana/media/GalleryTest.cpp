/*
 * Builds galleries from folders of pictures and follows their items from creation to thumbnail to
 * tap. Each test writes its files, passes one or more gallery objects to Open and steps frames
 * while the generators create items and a shared queue loads the thumbnails. An item comes from a
 * picture in the LD folder, and a tap opens the medium of the same name in the HD folder.
 * Priority, hidden parents and disabled generators all affect who may build or load next, so
 * several tests check that one gallery does not hold up another.
 */
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/text/Label.h"
#include "engine/video/FullScreenFilm.h"
#include "morvana/media/gallery/GalerieGenerator.h"
#include "morvana/media/gallery/GalerieItems.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;

namespace {

/// Galleries of films and documents, made from a blueprint that waits under an inactive object.
struct GalleryTest : Testing::DataFolderTest {
    /// `galleries` are objects, separated by commas.
    void Open(std::string_view galleries) {
        // Films go to a recorder in place of the system's player, so a tap leaves a path in
        // `films` and nothing is shown. Braces in the scene are doubled for fmt; the last single
        // pair takes the galleries.
        Launch();
        FullScreenFilm::SystemPlayer() = [this](const FullScreenFilm& film) { films.push_back(film.path); };
        LoadUi(fmt::format(R"([
          {{ "name": "Films", "active": false, "components": [{{ "type": "VideoPlayer" }},
              {{ "type": "MorvanaVideoPlayer", "player": "." }}] }},
          {{ "name": "Documents", "components": [{{ "type": "VornDocumentBehaviour" }}] }},
          {{ "name": "Blueprints", "active": false, "children": [
            {{ "name": "Film", "components": [
                {{ "type": "LayoutElement", "width": 100, "height": 100 }}, {{ "type": "RawImage" }}, {{ "type": "AspectFitter" }},
                {{ "type": "GalerieItemFilm", "rawImage": ".", "player": "/UI/Films", "drawName": true,
                  "replaceUnderscoreWithSpace": true }}],
              "children": [{{ "name": "Name", "components": [{{ "type": "Label" }}] }}] }},
            {{ "name": "Pdf", "components": [{{ "type": "Image" }}, {{ "type": "GalerieItemPdf", "image": ".", "doc": "/UI/Documents" }}] }}] }},
          {}])",
                           galleries));
    }

    /// A gallery of the blueprint BLUEPRINT, made from the folders LD and HD.
    static std::string Gallery(std::string_view name, std::string_view blueprint, int priority,
                               std::string_view more = "") {
        // The name serves both as the object's name and as the parent folder of HD and LD. `more`
        // is set right behind the priority, so it must be empty or begin with a comma. A blueprint
        // may climb out of its group: ../Kinds/Cube becomes /UI/Blueprints/../Kinds/Cube.
        return fmt::format(
            R"({{ "name": "{0}", "components": [{{ "type": "UiRect", "size": [700, 120] }}, {{ "type": "HorizontalLayout" }},
            {{ "type": "GalerieGenerator", "itemsHD": "{0}/HD", "itemsLD": "{0}/LD", "itemBlueprint": "/UI/Blueprints/{1}",
               "itemParent": ".", "priority": {2} {3} }}] }})",
            name, blueprint, priority, more);
    }

    static GalerieGenerator& Generator(std::string_view name) {
        return ComponentAt<GalerieGenerator>(fmt::format("/UI/{}", name));
    }

    static std::vector<std::string> ItemNames(std::string_view gallery) {
        std::vector<std::string> names;
        for (const Engine::Ref<Object>& item : Generator(gallery).Items())
            names.push_back(item->Name());
        return names;
    }

    /// Which items have their thumbnails, in the order in which they came.
    std::vector<std::string> LoadThumbnails(const std::vector<std::string>& galleries) {
        std::vector<std::string> order;
        EXPECT_TRUE(StepUntil([&] {
            std::size_t waiting = 0;
            for (const std::string& gallery : galleries)
                for (const Engine::Ref<Object>& item : Generator(gallery).Items()) {
                    const bool loaded = item->Get<AGalerieItem>()->IsRefreshed();
                    const std::string name = gallery + "/" + item->Name();
                    if (loaded && std::ranges::find(order, name) == order.end())
                        order.push_back(name);
                    // An item also counts as waiting while its gallery is still building, because
                    // more items may follow it.
                    waiting += !loaded || !Generator(gallery).IsInit();
                }
            // Before any item exists nothing is waiting, so the second condition keeps the first
            // frames from ending the wait. A list of galleries that never get an item would
            // therefore run until the wait gives up.
            return waiting == 0 && !order.empty();
        }));
        return order;
    }

    // The paths handed to the system's player, in the order of the taps.
    std::vector<std::string> films;
};

TEST_F(GalleryTest, ItemsAreThePicturesInTheCulturesOrderSpreadOverFrames) {
    // Each file holds a picture, even a.txt, so it is the extension that leaves that one out. The
    // capitals of thumb.JPG must not matter.
    for (const char* name : {"b.jpg", "A.png", "a.txt", "thumb.JPG", "10.jpg", "2.jpg", "x.tif"})
        AddPicture(fmt::format("Tour/LD/{}", name));
    Open(Gallery("Tour", "Film", 0));

    std::vector<std::size_t> counts;
    ASSERT_TRUE(StepUntil([&] {
        counts.push_back(Generator("Tour").Items().size());
        return Generator("Tour").IsInit();
    }));
    // Six of the seven files become items. 10 comes before 2 because names are compared as text
    // and not as numbers, and A comes before b whatever their case.
    EXPECT_THAT(ItemNames("Tour"), ElementsAre("Item_0_10.jpg", "Item_1_2.jpg", "Item_2_A.png", "Item_3_b.jpg",
                                               "Item_4_thumb.JPG", "Item_5_x.tif"));
    // At 30 frames a second, a 60th of a second for each item makes three in a frame.
    EXPECT_THAT(counts, IsSupersetOf({3u, 6u}));
    // Six items take two batches, 3 and then 6. Any count in between would mean that a batch was
    // split over frames.
    EXPECT_THAT(counts, Not(Contains(AnyOf(1u, 2u, 4u, 5u))));

    // The label shows the file's name without its extension, while the object keeps it.
    EXPECT_EQ(ComponentAt<Label>("/UI/Tour/Item_0_10.jpg/Name").Text(), "10");
    EXPECT_EQ(ComponentAt<AGalerieItem>("/UI/Tour/Item_3_b.jpg").Index(), 3);
}

TEST_F(GalleryTest, TheHigherPriorityBuildsFirstAndThumbnailsLoadOneAtATimeInThatOrder) {
    for (const char* gallery : {"Low", "High", "Same"})
        for (const char* name : {"1.png", "2.png"})
            AddPicture(fmt::format("{}/LD/{}", gallery, name), Bitmap(6, 3, {0, 0, 0, 255}));
    // It has a picture's extension, so it becomes an item, but its thumbnail cannot be read.
    AddFile("High/LD/3.png", "not a picture");
    Open(fmt::format("{}, {}, {}", Gallery("Low", "Film", 1), Gallery("High", "Film", 5), Gallery("Same", "Film", 1)));

    // High comes first although it stands second in the scene. Low and Same share priority 1, so
    // their place in the scene decides. The unreadable 3.png is in the list too: a failure counts
    // as refreshed, so the queue moves on.
    EXPECT_THAT(LoadThumbnails({"Low", "High", "Same"}),
                ElementsAre("High/Item_0_1.png", "High/Item_1_2.png", "High/Item_2_3.png", "Low/Item_0_1.png",
                            "Low/Item_1_2.png", "Same/Item_0_1.png", "Same/Item_1_2.png"));
    EXPECT_THAT(ItemNames("High"), SizeIs(3));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot show the thumbnail")));
    // 6 by 3 pixels give a ratio of 2.
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Low/Item_1_2.png").Ratio(), 2);
    EXPECT_FALSE(ComponentAt<RawImage>("/UI/High/Item_2_3.png").GetTexture());
    // Both lists are shared by all galleries, so anything left in them would hold up those that
    // come later.
    EXPECT_THAT(GalerieGenerator::PriorityGalleries(), IsEmpty());
    EXPECT_THAT(AGalerieItem::Queue(), IsEmpty());
}

TEST_F(GalleryTest, AGalleryWithoutPicturesLetsTheNextOneGoOn) {
    AddPicture("Full/LD/1.png");
    Open(fmt::format("{}, {}", Gallery("Missing", "Film", 9), Gallery("Full", "Film", 0)));
    // The gallery without a folder has the highest priority and takes its turn first. It must end
    // its turn with no items for Full to build. It is not passed to LoadThumbnails, which looks at
    // items.
    EXPECT_THAT(LoadThumbnails({"Full"}), ElementsAre("Full/Item_0_1.png"));
    EXPECT_TRUE(Generator("Missing").IsInit());
    EXPECT_THAT(ItemNames("Missing"), IsEmpty());
}

TEST_F(GalleryTest, ATapOpensTheMediaOfTheSameName) {
    AddPicture("Intro/LD/Intro_fr.jpg");
    AddPicture("Docs/LD/Plan.png");
    AddFile("Docs/HD/Plan.pdf", "%PDF");
    Open(fmt::format("{}, {}", Gallery("Intro", "Film", 0), Gallery("Docs", "Pdf", 0)));
    LoadThumbnails({"Intro", "Docs"});

    // Underscores become spaces in the label only; the path of the film below keeps them.
    EXPECT_EQ(ComponentAt<Label>("/UI/Intro/Item_0_Intro_fr.jpg/Name").Text(), "Intro fr");
    Tap("/UI/Intro/Item_0_Intro_fr.jpg");
    // No such film was written: the path is made from the HD folder and the picture's name, and
    // goes to the player as it is.
    EXPECT_THAT(films, ElementsAre("Intro/HD/Intro_fr.mp4"));
    ComponentAt<AGalerieItem>("/UI/Docs/Item_0_Plan.png").ItemClick();
    // The document is not opened within the click itself, so the test lets the application come to
    // rest before it looks.
    Settle();
    ASSERT_THAT(openedUrls, SizeIs(1));
    EXPECT_THAT(openedUrls[0], EndsWith("/Plan.pdf"));
}

TEST_F(GalleryTest, AnItemHiddenBeforeItsThumbnailCameLoadsItWhenShownAndBlocksNoOther) {
    for (const char* name : {"1.png", "2.png", "3.png"})
        AddPicture(fmt::format("Tour/LD/{}", name));
    Open(Gallery("Tour", "Film", 0));
    ASSERT_TRUE(StepUntil([&] { return Generator("Tour").IsInit(); }));
    Object& first = ObjectAt("/UI/Tour/Item_0_1.png");
    // The test means something only if the thumbnail is still missing here, so it stops if the
    // queue has been faster.
    ASSERT_FALSE(first.Get<AGalerieItem>()->IsRefreshed());
    first.SetActive(false);

    // The third item can load only once the queue has passed the hidden first one.
    ASSERT_TRUE(StepUntil([&] { return ObjectAt("/UI/Tour/Item_2_3.png").Get<AGalerieItem>()->IsRefreshed(); }));
    EXPECT_FALSE(first.Get<AGalerieItem>()->IsRefreshed());
    // Showing the item again must be enough to put its thumbnail back in line.
    first.SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return first.Get<AGalerieItem>()->IsRefreshed(); }));
    EXPECT_TRUE(first.Get<RawImage>()->GetTexture());
}

TEST_F(GalleryTest, ItemsMadeUnderAHiddenParentWaitForItWithoutHoldingTheQueue) {
    AddPicture("Hidden/LD/1.png");
    AddPicture("Shown/LD/1.png");
    // The gallery's JSON now has itemParent twice, and the test relies on the later one, which
    // places the items under the inactive object.
    Open(fmt::format(R"({}, {{ "name": "Closed", "active": false }}, {})",
                     Gallery("Hidden", "Film", 1, R"(, "itemParent": "/UI/Closed")"), Gallery("Shown", "Film", 0)));
    EXPECT_THAT(LoadThumbnails({"Shown"}), ElementsAre("Shown/Item_0_1.png"));
    // The hidden item still has no thumbnail, yet it must not sit in the queue. It joins when its
    // parent is shown.
    EXPECT_THAT(AGalerieItem::Queue(), IsEmpty());
    ObjectAt("/UI/Closed").SetActive(true);
    EXPECT_THAT(LoadThumbnails({"Hidden"}), ElementsAre("Hidden/Item_0_1.png"));
}

TEST_F(GalleryTest, OnlyAGalleryThatClearsOnDisableIsBuiltAgain) {
    AddPicture("Kept/LD/1.png");
    AddPicture("Cleared/LD/1.png");
    Open(fmt::format("{}, {}", Gallery("Kept", "Film", 0),
                     Gallery("Cleared", "Film", 0, R"(, "clearOnDisable": true)")));
    LoadThumbnails({"Kept", "Cleared"});
    // These references follow the objects and do not keep them alive: once an object is destroyed,
    // its reference tests as false.
    const Engine::Ref<Object> kept = Generator("Kept").Items().at(0);
    const Engine::Ref<Object> cleared = Generator("Cleared").Items().at(0);

    // Disabled and enabled within one frame, so the clearing must happen on disabling and not wait
    // for a later frame.
    for (const char* name : {"Kept", "Cleared"}) {
        Generator(name).SetEnabled(false);
        Generator(name).SetEnabled(true);
    }
    Step();
    EXPECT_EQ(Generator("Kept").Items().at(0), kept);
    EXPECT_FALSE(cleared);
    // The rebuilt gallery has a new item, whose thumbnail has to load afresh.
    LoadThumbnails({"Cleared"});
    EXPECT_THAT(ItemNames("Cleared"), ElementsAre("Item_0_1.png"));
}

} // namespace

namespace {

/// Panorama items: one that opens a cube viewer, one whose viewer listens to a variable, one with no viewer at all.
TEST_F(GalleryTest, APanoramaItemOpensItsFolderAndPublishesItsCaption) {
    WriteContent("panoramas.json", R"({ "assets": { "Shown": { "type": "StringVariable" },
        "Heard": { "type": "StringVariable" }, "Legend": { "type": "StringVariable" } } })");
    for (const char* gallery : {"Cubes", "Heard", "Spheres"})
        for (const char* name : {"Hall.png", "Salon.png"})
            AddPicture(fmt::format("{}/LD/{}", gallery, name));
    // The caption is looked up by the item's full object name, index included, so only the second
    // picture has one. The text begins with a comma because it is set behind other keys.
    const std::string info = R"(, "info": [{ "keyName": "Item_1_Salon.png", "displayName": "Living room" }],
                                  "legend360": "panoramas.json#Legend")";
    // The captions go into each of the three blueprints through {0}, and the galleries follow as
    // {1} to {3}. The blueprints stand in an inactive group of their own, which the galleries
    // reach by going up one level.
    Open(
        fmt::format(R"(
        {{ "name": "Opened", "active": false }},
        {{ "name": "Viewer", "components": [{{ "type": "App360Loader" }}], "children": [{{ "name": "Camera", "components": [{{ "type": "Camera" }}] }}] }},
        {{ "name": "Listener", "components": [{{ "type": "App360Loader", "stringVariable": "panoramas.json#Heard" }}],
           "children": [{{ "name": "Camera", "components": [{{ "type": "Camera" }}] }}] }},
        {{ "name": "Kinds", "active": false, "children": [
          {{ "name": "Cube", "components": [{{ "type": "GalerieItem360", "gallery360": "/UI/Viewer" {0} }}] }},
          {{ "name": "Heard", "components": [{{ "type": "GalerieItem360", "gallery360": "/UI/Listener" {0} }}] }},
          {{ "name": "Sphere", "components": [{{ "type": "GalerieItem360Equirectangulaire", "current360Variable": "panoramas.json#Shown" {0} }}] }}] }},
        {1}, {2}, {3})",
                    info,
                    Gallery("Cubes", "../Kinds/Cube", 0,
                            R"(, "onItemClick": [{ "target": "/UI/Opened", "call": "Object.active", "value": true }])"),
                    Gallery("Heard", "../Kinds/Heard", 0), Gallery("Spheres", "../Kinds/Sphere", 0)));
    LoadThumbnails({"Cubes", "Heard", "Spheres"});
    // Loads the variable by name again at each call; this relies on getting the same object that
    // the scene's items and viewers use.
    const auto variable = [this](std::string_view name) {
        return TestContent().Load<StringVariable>(fmt::format("panoramas.json#{}", name))->Text();
    };

    ComponentAt<AGalerieItem>("/UI/Cubes/Item_1_Salon.png").ItemClick();
    // The gallery's own action runs along with the item's click.
    EXPECT_TRUE(ObjectAt("/UI/Opened").IsActive());
    EXPECT_EQ(ComponentAt<App360Loader>("/UI/Viewer").Current360(), "Cubes/HD/Salon");
    EXPECT_EQ(variable("Legend"), "Living room");
    ComponentAt<AGalerieItem>("/UI/Heard/Item_0_Hall.png").ItemClick();
    EXPECT_EQ(variable("Heard"), "Heard/HD/Hall");
    // Hall has no caption, so the legend is emptied; otherwise Living room would stay on from the
    // item before.
    EXPECT_EQ(variable("Legend"), "");
    ComponentAt<AGalerieItem>("/UI/Spheres/Item_1_Salon.png").ItemClick();
    // No viewer belongs to this item: it only writes the folder to its variable, so it adds no
    // error to the list below.
    EXPECT_EQ(variable("Shown"), "Spheres/HD/Salon");
    EXPECT_EQ(variable("Legend"), "Living room");
    EXPECT_THAT(TakeInfos(), IsSupersetOf({"DisplayInfo => Living room", "dInfo NULL"}));
    // The galleries have thumbnails only: the viewers say so.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Cubes/HD/Salon\" has no folder in the index"),
                                          HasSubstr("\"Heard/HD/Hall\" has no folder in the index")));
}

} // namespace
