/*
 * Fills picture, film and panorama lists from templates in a small interface and checks their rows
 * and clicks. Open loads the interface with the lists inactive, a test then gives a generator its
 * sprites or textures, and Fill activates it and waits until it is filled. Clicks are called
 * directly on the rows; the films they start end up in the fixture's own list. The last test
 * drives a single row without its generator, to follow a thumbnail that comes from a file.
 */
#include "morvana/media/gallery/ListGalleries.h"

#include "engine/video/FullScreenFilm.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

// The height is always 2, so the width sets the ratio: 4 gives 2, and 8 gives 4.
Shared<Sprite> Named(std::string name, int width = 4) {
    const Shared<Sprite> sprite = Sprite::Of(MakeAsset<Texture>(Bitmap(width, 2, {0, 0, 0, 255})));
    sprite->SetName(name);
    return sprite;
}

Shared<Texture> NamedTexture(std::string name) {
    const auto texture = MakeAsset<Texture>(Bitmap(4, 2, {0, 0, 0, 255}));
    texture->SetName(std::move(name));
    return texture;
}

struct ListGalleriesTest : Testing::DataFolderTest {
    void Open() {
        Launch();
        // Replaces the system player by one that notes the path, so a click can be checked without
        // playing a film.
        FullScreenFilm::SystemPlayer() = [this](const FullScreenFilm& film) { films.push_back(film.path); };
        LoadUi(R"([
          { "name": "Films", "active": false, "components": [{ "type": "VideoPlayer" }, { "type": "MorvanaVideoPlayer", "player": "." }] },
          { "name": "Models", "active": false, "children": [
            { "name": "Picture", "components": [{ "type": "UiRect" }, { "type": "Image" }, { "type": "AspectFitter" },
                { "type": "GalerieListItem", "image": "." }] },
            { "name": "Film", "components": [{ "type": "UiRect" }, { "type": "Image" }, { "type": "GalerieVideoListItem", "image": "." }] },
            { "name": "Pano", "components": [{ "type": "UiRect" }, { "type": "RawImage" }, { "type": "Galerie360ListItem", "image": ".", "title": "Title" }],
              "children": [{ "name": "Title", "components": [{ "type": "UiRect" }, { "type": "RichLabel" }] }] }] },
          { "name": "Caption", "components": [{ "type": "UiRect" }, { "type": "RichLabel" }] },
          { "name": "Viewer", "components": [{ "type": "App360Loader" }] },
          { "name": "Pictures", "active": false, "components": [{ "type": "GalerieListGenerator", "model": "../Models/Picture", "parentNode": "." }] },
          { "name": "FilmList", "active": false, "components": [{ "type": "GalerieVideoListGenerator", "model": "../Models/Film",
              "parentNode": ".", "galleryPath": "Films", "player": "../Films" }] },
          { "name": "Panos", "active": false, "components": [{ "type": "Galerie360ListGenerator", "model": "../Models/Pano",
              "parentNode": ".", "gallery360Path": "Panos", "gallery360": "../Viewer", "gallery360Text": "../Caption" }] }])");
    }

    // Activating the list is what starts the filling, so its content has to be assigned before
    // this call. Assert the result: the rows can be read only once the generator reports that it
    // is done.
    template <class T>
    bool Fill(std::string_view path) {
        ObjectAt(path).SetActive(true);
        return StepUntil([&] { return ComponentAt<T>(path).IsInit(); });
    }

    // Gives "row name:sprite name" in child order. Each child must already have an image with a
    // sprite, as neither is checked for null.
    static std::vector<std::string> Shown(std::string_view path) {
        std::vector<std::string> names;
        const Object& list = ObjectAt(path);
        for (int i = 0; i < list.ChildCount(); ++i)
            names.push_back(list.Child(i).Name() + ":" + list.Child(i).Get<Image>()->GetSprite()->Name());
        return names;
    }

    std::vector<std::string> films;
};

TEST_F(ListGalleriesTest, PicturesAndFilmsAreListedByNameAndAFilmPlaysItsNamesake) {
    Open();
    // Given out of order on purpose. Names compare as text, not as numbers, so Room10 comes before
    // Room2.
    ComponentAt<GalerieListGenerator>("/UI/Pictures").sprites = {Named("Room10", 8), Named("Room2"), Named("Hall")};
    ASSERT_TRUE(Fill<GalerieListGenerator>("/UI/Pictures"));
    EXPECT_THAT(Shown("/UI/Pictures"), ElementsAre("Item 0:Hall", "Item 1:Room10", "Item 2:Room2"));
    Step();
    // Item 1 is Room10, the only sprite 8 pixels wide: 8 / 2 = 4, where the others would give 2.
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Pictures/Item 1").Ratio(), 4);

    ComponentAt<GalerieVideoListGenerator>("/UI/FilmList").sprites = {Named("Intro")};
    ASSERT_TRUE(Fill<GalerieVideoListGenerator>("/UI/FilmList"));
    PointerEvent tap;
    ComponentAt<GalerieVideoListItem>("/UI/FilmList/Item 0").OnClick(tap);
    ASSERT_THAT(films, testing::SizeIs(1));
    EXPECT_THAT(films[0], testing::EndsWith("Films/Intro.mp4"));
}

TEST_F(ListGalleriesTest, PanoramasShowTheirCaptionsAndOpenTheirFolder) {
    Open();
    auto& panos = ComponentAt<Galerie360ListGenerator>("/UI/Panos");
    panos.textures = {NamedTexture("Pano_Living_Room"), NamedTexture("Terrace")};
    // Makes one entry per texture: "Pano_Living_Room" loses its prefix and its underscore becomes
    // a space, while "Terrace" has neither and stays as it is.
    panos.BuildDisplayName();
    ASSERT_EQ(panos.info.size(), 2u);
    EXPECT_EQ(panos.info[0].keyName, "Pano_Living_Room");
    EXPECT_EQ(panos.info[0].displayName, "Living Room");
    EXPECT_EQ(panos.info[1].displayName, "Terrace");
    panos.info.pop_back(); // The terrace has no caption.
    int clicks = 0;
    panos.onItemClick.Add(&listener, [&] { ++clicks; });
    ASSERT_TRUE(Fill<Galerie360ListGenerator>("/UI/Panos"));

    EXPECT_EQ(ComponentAt<RichLabel>("/UI/Panos/Item 0/Title").Text(), "Living Room");
    EXPECT_FALSE(ObjectAt("/UI/Panos/Item 1/Title").IsActive());

    PointerEvent tap;
    ComponentAt<Galerie360ListItem>("/UI/Panos/Item 0").OnClick(tap);
    // The folder is built from the texture's name, not from the caption shown.
    EXPECT_EQ(ComponentAt<App360Loader>("/UI/Viewer").Current360(), "Panos/Pano_Living_Room");
    EXPECT_TRUE(ObjectAt("/UI/Caption").IsActive());
    ComponentAt<Galerie360ListItem>("/UI/Panos/Item 1").OnClick(tap);
    // The first click left the caption visible, so this one shows that a row without a caption
    // hides it again.
    EXPECT_FALSE(ObjectAt("/UI/Caption").IsActive());
    EXPECT_EQ(clicks, 2);

    // A generator fills once: it is not rebuilt when enabled again.
    const Object* first = &ObjectAt("/UI/Panos/Item 0");
    // The address is compared rather than the name, because a rebuilt row would be called Item 0
    // too.
    ObjectAt("/UI/Panos").SetActive(false);
    ObjectAt("/UI/Panos").SetActive(true);
    Step(3);
    EXPECT_EQ(&ObjectAt("/UI/Panos/Item 0"), first);
    TakeErrors();
    TakeWarnings();
}

TEST_F(ListGalleriesTest, AThumbnailFromAFileIsLoadedAgainAfterBeingDisabled) {
    const std::string file = AddPicture("Thumbs/plan.png", Bitmap(6, 2, {0, 0, 0, 255}));
    Open();
    // The row is made from the generator's template by hand; the generator itself stays inactive
    // and adds no rows.
    Object& row = ComponentAt<GalerieListGenerator>("/UI/Pictures").model.Instantiate(&ObjectAt("/UI"));
    auto& item = *row.Get<GalerieListItem>();
    item.Init(file, 0, "", {});
    Settle();
    ASSERT_TRUE(item.image->GetSprite());
    EXPECT_EQ(item.image->GetSprite()->texture->Width(), 6);
    row.SetActive(false);
    // Disabling lets go of the sprite, so enabling has to read the file again, and Settle gives
    // that load time to finish.
    EXPECT_FALSE(item.image->GetSprite());
    row.SetActive(true);
    Settle();
    EXPECT_TRUE(item.image->GetSprite());

    item.Init(std::string("missing.png"), 0, "", {});
    // Disabled before the load could settle, then enabled again: a missing file must log no error
    // on either path.
    row.SetActive(false);
    row.SetActive(true);
    Settle();
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
